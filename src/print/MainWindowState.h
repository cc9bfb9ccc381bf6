#pragma once

#include "settings/BarcodeSettings.h"
#include "settings/FontSpec.h"
#include "store/EnvelopeType.h"
#include "store/LabelType.h"

#include <QString>

// The main window's working state: what the settings file keeps and the print jobs read.
// Each value is named after its settings key. The window keeps the controls in step with
// it (GetControlValues / SetControlValues); everything below the window sees only this.
// A fresh state holds empty texts, zeros, flags off and all-zero records, as before the
// window loads.
struct MainWindowState {
    QString LabelAddress;     // lines separated by CR LF
    qint16 LabelNbrPrint = 0; // labels to print
    QString DeliveryAddress;  // lines separated by CR LF
    QString ReturnAddress;    // lines separated by CR LF
    bool PrintReturn = false;
    bool PrintBarcode = false;
    bool ConfirmPrint = false;
    bool PreviewFonts = false;
    qint16 LabelOrientation = 0; // 0 portrait, any other value landscape
    QString LabelPrinter;        // a printer's device name, empty when none is chosen
    QString EnvelopePrinter;     // a printer's device name, empty when none is chosen
    qint16 FeedMethod = 0;       // 0 to 11
    qint16 FaceSelection = 0;    // 0 face up, 1 face down
    QString ManualSource;        // the paper-source entry picked by hand, while the pick stands
    FontSpec DefaultFont;
    FontSpec ReturnAddressFont;
    FontSpec DeliveryAddressFont;
    FontSpec LabelAddressFont;
    LabelType CurrentLabelType;       // Name empty when no type is selected
    EnvelopeType CurrentEnvelopeType; // Name empty when no type is selected
    qint16 CurrTab = 0;               // 1 Envelopes, 2 Labels, 3 Options
    BarcodeSettings Barcode;          // what Print Barcode prints; its serial counts pieces

    friend bool operator==(const MainWindowState&, const MainWindowState&) = default;
};

// Page numbers of CurrTab.
namespace tabs {
inline constexpr qint16 kEnvelopes = 1;
inline constexpr qint16 kLabels = 2;
inline constexpr qint16 kOptions = 3;
} // namespace tabs
