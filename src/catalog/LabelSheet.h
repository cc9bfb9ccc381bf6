#pragma once

#include "store/LabelType.h"

#include <QList>
#include <QString>

// A product as a maker names it.
struct ProductName {
    QString Maker;
    QString Code;
};

// A sheet of labels as its maker publishes it, lengths in inches: the margins are from the
// sheet's edges to the first label's edges, the pitches the step from one label's edge to
// the next one's (the label's size plus the gap).
struct LabelSheet {
    QString Code;  // the product code, "5160", "L7160"
    QString Maker; // "Avery"
    QString Description;
    QString Paper; // "Letter", "A4"
    qint16 Columns = 0;
    qint16 Rows = 0;
    double TopMargin = 0;
    double LeftMargin = 0;
    double LabelHeight = 0;
    double LabelWidth = 0;
    double RowPitch = 0;
    double ColumnPitch = 0;
    // For an alias or equivalent read from a template file: the products whose figures it
    // took, nearest first (its template, that one's own, ...). Empty for a product with
    // figures of its own.
    QList<ProductName> FiguresOf;
};

namespace LabelSheets {

// The widest the text is set in from the label's top and left edges, in inches.
inline constexpr double kMaxTextInset = 0.125;

// The drop-down entry: the product code first, so typing it selects the entry. A description
// from the built-in catalogue is translated.
QString EntryText(const LabelSheet& sheet);

// How far the text starts inside the label, the same from the top and from the left:
// an eighth of an inch, less on labels under an inch high or wide (an eighth of their
// smaller side), so it stays small against the label.
double TextInset(const LabelSheet& sheet);

// The label type that prints on the sheet. A label type's Width and Height are also the
// step to the next column and row and its text starts at the label's corner, so they take
// the pitches, and the margins take the sheet's margins plus the text inset. Named by the
// entry text in English (a stored name); starts at column 1, row 1.
LabelType TypeFromSheet(const LabelSheet& sheet);

} // namespace LabelSheets
