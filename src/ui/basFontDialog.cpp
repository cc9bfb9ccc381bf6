/*
 * Opens the font chooser on a FontSpec and copies the user's choice back into it. The three-step
 * path through the logic functions is: PrepareChooserFlags settles the device context and the
 * flags, MakeLogFont and MakeChooseFont build the records the chooser starts from, and TakeChoice
 * copies the answer back. The second overload runs the same path with a DialogFontChooser.
 */
#include "basFontDialog.h"

#include "FontChooserDialog.h"
#include "core/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace basFontDialog {

namespace {

// The vertical ratio comes from the owner's logical DPI; without an owner it comes from the
// primary screen, and without a screen from the default DPI.
double VerticalTwipsPerPixel(const QWidget* owner) {
    if (owner != nullptr) {
        return units::TwipsPerPixel(owner->logicalDpiY());
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return units::TwipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchY()
                                                  : units::kDefaultLogicalDpi);
}

} // namespace

bool ShowFontDialog(FontSpec& spec, qintptr& dc, QWidget* owner, int minSize, int maxSize,
                    int& flags, FontChooser& chooser) {
    // The printer's device context is asked for only when none was given and printer fonts are
    // wanted.
    const qintptr printerDc =
        (dc == kNoHandle && (flags & CF_PRINTERFONTS)) ? chooser.PrinterDeviceContext() : 0;
    PrepareChooserFlags(dc, flags, minSize, maxSize, printerDc);

    LogFontRecord logFont = MakeLogFont(spec, VerticalTwipsPerPixel(owner));
    ChooseFontRecord chooseFont = MakeChooseFont(spec, &logFont, dc, flags, minSize, maxSize);

    // On cancel, spec and flags are untouched, but dc keeps whatever PrepareChooserFlags set.
    if (!chooser.Choose(logFont, chooseFont, owner)) {
        return false;
    }
    // The caller gets back the flags as the chooser left them.
    flags = chooseFont.Flags;
    TakeChoice(spec, logFont, chooseFont);
    return true;
}

bool ShowFontDialog(FontSpec& spec, qintptr& dc, QWidget* owner, int minSize, int maxSize,
                    int& flags) {
    DialogFontChooser chooser;
    return ShowFontDialog(spec, dc, owner, minSize, maxSize, flags, chooser);
}

} // namespace basFontDialog
