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

QStringList PageLines(const AddressLines& lines) {
    QStringList pageLines;
    for (const QString& line : lines.Lines()) {
        // CR LF pairs are gone already; every CR or LF left is a break of its own.
        qsizetype start = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == u'\r' || line[i] == u'\n') {
                pageLines.append(line.mid(start, i - start));
                start = i + 1;
            }
        }
        pageLines.append(line.mid(start));
    }
    return pageLines;
}

QRectF TextBox(Printer& printer, const QString& text, double x, double y) {
    return {x, y, printer.TextWidth(text), printer.TextHeight(text)};
}

QList<QRectF> LineBoxes(Printer& printer, const AddressLines& lines, double x, double y) {
    QList<QRectF> boxes;
    for (const QString& line : PageLines(lines)) {
        boxes.append(TextBox(printer, line, x, y));
        y += boxes.last().height();
    }
    return boxes;
}

double PrintLines(Printer& printer, const AddressLines& lines, double x, double y) {
    for (const QString& line : PageLines(lines)) {
        printer.SetCurrentX(float(x));
        printer.SetCurrentY(float(y));
        printer.Print(line);
        y += printer.TextHeight(line);
    }
    return y;
}

} // namespace printsteps
