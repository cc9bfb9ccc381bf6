#pragma once

#include "print/cups/CanberraSoundPlayer.h"
#include "print/cups/CupsPrinterCollection.h"
#include "ui/DesktopNotifier.h"
#include "ui/QtPrintConfirmation.h"
#include "ui/QtShell.h"
#include "ui/QtUserPrompts.h"
#include "ui/frmMain.h"

#include <memory>

namespace basGlobal {

// The running program: the services the main window talks through, and the window (last,
// so it goes first and its unload still has every service).
class Program {
public:
    QtUserPrompts prompts;
    QtPrintConfirmation confirmation;
    QtShell shell;
    // Says where "Save as PDF" put each document; the list commands print it instead.
    DesktopNotifier notifier{shell};
    // Read on a worker once the window shows.
    CupsPrinterCollection printers{PdfFolderSink::DefaultFolder(),
                                   CupsPrinterCollection::CupsAccess::Later};
    CanberraSoundPlayer sound;
    std::unique_ptr<frmMain> window;
};

// Computes the data paths, makes sure the data folder exists and shows the main window.
// Null when start-up failed (the failure has been shown to the user).
std::unique_ptr<Program> StartUp();

} // namespace basGlobal
