#pragma once

#include "print/MainWindowState.h"

#include <QString>

// The values the print jobs read, from the settings file, with the window's defaults:
// addresses, flags, type names, printers (defaultPrinter when none is saved), feed method,
// face, tray, label orientation, the three fonts and the barcode settings.
namespace savedprintstate {

MainWindowState Load(const QString& defaultPrinter);

} // namespace savedprintstate
