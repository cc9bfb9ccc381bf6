#include "PrintSteps.h"

namespace printsteps {

void ApplyFont(Printer& printer, const FontSpec& font) {
    printer.SetFontName(font.Name);
    // Flags are on when not zero: -1 from the settings file, 1 from the font dialog.
    printer.SetFontBold(font.Bold != 0);
    printer.SetFontItalic(font.Italic != 0);
    printer.SetFontStrikethru(font.Strikethru != 0);
    printer.SetFontUnderline(font.Underline != 0);
    printer.SetFontSize(font.Size);
    printer.SetForeColor(font.Forecolor);
}

double PrintLines(Printer& printer, const AddressLines& lines, double x, double y) {
    for (int k = 1; k <= lines.Count(); ++k) {
        printer.SetCurrentX(float(x));
        printer.SetCurrentY(float(y));
        printer.Print(lines.Line(k));
        y += printer.TextHeight(lines.Line(k));
    }
    return y;
}

} // namespace printsteps
