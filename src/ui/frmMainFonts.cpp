// The Font buttons, the font preview and the address boxes' fonts.
#include "basFontDialog.h"
#include "controls/ZEPMultiLineBox.h"
#include "frmMain.h"
#include "settings/ValueForms.h"

void frmMain::FontClick(FontSpec& font, ZEPMultiLineBox* box) {
    FontSpec choice = font;
    qintptr dc = basFontDialog::kNoHandle;
    int flags = 0;
    const bool chosen =
        services_.fontChooser
            ? basFontDialog::ShowFontDialog(choice, dc, this, 0, 0, flags, *services_.fontChooser)
            : basFontDialog::ShowFontDialog(choice, dc, this, 0, 0, flags);
    if (!chosen) {
        return;
    }
    font = choice;
    ApplyFont(box, font);
}

// Each of the seven settings on its own: one the box refuses leaves the others applied.
void frmMain::ApplyFont(ZEPMultiLineBox* box, const FontSpec& font) {
    const FontSpec& shown = state_.PreviewFonts ? font : state_.DefaultFont;
    ZEPFont boxFont = box->Font();
    if (!shown.Name.isEmpty()) {
        boxFont.SetName(shown.Name);
    }
    boxFont.SetBold(shown.Bold != 0);
    boxFont.SetItalic(shown.Italic != 0);
    if (shown.Size > 0) {
        boxFont.SetSize(shown.Size);
    }
    boxFont.SetStrikethrough(shown.Strikethru != 0);
    boxFont.SetUnderline(shown.Underline != 0);
    box->SetForecolor(shown.Forecolor);
}

FontSpec frmMain::GetBoxFont(ZEPMultiLineBox* box) const {
    const ZEPFont boxFont = box->Font();
    FontSpec spec;
    spec.Name = boxFont.Name();
    spec.Bold = boxFont.Bold() ? -1 : 0;
    spec.Italic = boxFont.Italic() ? -1 : 0;
    spec.Size = qint16(basINI::RoundHalfEven(boxFont.Size()));
    spec.Strikethru = boxFont.Strikethrough() ? -1 : 0;
    spec.Underline = boxFont.Underline() ? -1 : 0;
    spec.Forecolor = box->Forecolor();
    return spec;
}
