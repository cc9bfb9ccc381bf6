#pragma once

#include "Printer.h"
#include "core/TextUtil.h"
#include "settings/FontSpec.h"

#include <QList>
#include <QRectF>

// Steps that both print jobs take on the printer.
namespace printsteps {

// The seven font properties, in the printer's order: name, bold, italic, strikethrough,
// underline, size, colour.
void ApplyFont(Printer& printer, const FontSpec& font);

// The lines as the page shows them: a CR or LF left on its own inside a line (pasted text,
// a hand-edited file) breaks the line too, rather than running two lines together.
QStringList PageLines(const AddressLines& lines);

// The box a text takes when printed at x, y: its width and one line's height.
QRectF TextBox(Printer& printer, const QString& text, double x, double y);

// The boxes PrintLines would draw the lines in, measured without drawing.
QList<QRectF> LineBoxes(Printer& printer, const AddressLines& lines, double x, double y);

// Prints each page line at x, starting at y and moving down by each line's own height (an
// empty line moves down too). Returns the y below the last line.
double PrintLines(Printer& printer, const AddressLines& lines, double x, double y);

} // namespace printsteps
