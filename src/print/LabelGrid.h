#pragma once

#include "FeedMethod.h"
#include "PrintParts.h"
#include "store/LabelType.h"

#include <QtGlobal>

// Where labels lie on a sheet and how a run moves from one label to the next.
namespace labelgrid {

// The top-left corner, in twips, of the label at row and column (both from 1). Labels
// touch: Width and Height are the label's size and the step to the next one.
feed::PageOrigin LabelOrigin(const LabelType& type, int row, int column);

// Where the text of the label at row and column may go: to where the next label starts.
LabelRoom RoomOf(const LabelType& type, int row, int column);

// The whole grid of labels, twips; none for a type without rows or columns.
std::optional<QRectF> GridOf(const LabelType& type);

// Moves to the next place, row by row, left to right. Returns true when that left the
// sheet, in which case row is 1 again and the caller starts a new page.
bool AdvanceLabel(const LabelType& type, int& row, int& column);

// What a run of labels takes: the labels on its first sheet, its sheets, and where the
// label after the run goes.
struct RunExtent {
    int onFirstSheet = 0;
    int sheets = 0;
    int nextRow = 1;
    int nextColumn = 1;
};

// The extent of count labels from row and column on, walked as the jobs walk them.
RunExtent ExtentOf(const LabelType& type, int count, int row, int column);

// A start value to the nearest whole number, halves to the even neighbour.
double NearestWhole(double value);

// A start value to the nearest whole number, halves to the even neighbour, as a 16-bit
// number. Throws PrintError("Overflow") when the result does not fit.
qint16 RoundStartValue(double value);

} // namespace labelgrid
