#pragma once

#include "basFontDialogLogic.h"
#include "settings/FontSpec.h"

#include <QtGlobal>

class QWidget;

namespace basFontDialog {

// A modal font chooser. Choose opens on logFont and chooseFont (its point size, colour,
// flags and size bounds), owned by owner (may be null); on OK it fills in the chosen face,
// weight, effects, point size in tenths and colour and returns true; Cancel returns false.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    virtual bool Choose(LogFontRecord& logFont, ChooseFontRecord& chooseFont, QWidget* owner) = 0;
    // The current printer's device context, asked for only when printer fonts are wanted and
    // no device context was given. Printing here uses the same fonts as the screen.
    virtual qintptr PrinterDeviceContext() { return 0; }
};

// Lets the user pick a font for spec. dc: kNoHandle for none (in and out); owner may be
// null; minSize and maxSize in points, 0 for no limit; flags in and out. True when the user
// pressed OK and spec holds the choice; false leaves spec unchanged.
bool ShowFontDialog(FontSpec& spec, qintptr& dc, QWidget* owner, int minSize, int maxSize,
                    int& flags, FontChooser& chooser);

// The same with the program's own chooser, FontChooserDialog.
bool ShowFontDialog(FontSpec& spec, qintptr& dc, QWidget* owner, int minSize, int maxSize,
                    int& flags);

} // namespace basFontDialog
