#include "catalog/LabelSheet.h"

#include <algorithm>

namespace LabelSheets {

QString EntryText(const LabelSheet& sheet) {
    QString text = sheet.Code;
    if (!sheet.Maker.isEmpty()) {
        text += u' ' + sheet.Maker;
    }
    if (!sheet.Description.isEmpty()) {
        text += u' ' + sheet.Description;
    }
    if (!sheet.Paper.isEmpty()) {
        text += QStringLiteral(" (") + sheet.Paper + u')';
    }
    return text;
}

double TextInset(const LabelSheet& sheet) {
    return std::min({kMaxTextInset, sheet.LabelHeight / 8, sheet.LabelWidth / 8});
}

LabelType TypeFromSheet(const LabelSheet& sheet) {
    const double inset = TextInset(sheet);
    LabelType type;
    type.Name = EntryText(sheet);
    type.Columns = sheet.Columns;
    type.Rows = sheet.Rows;
    type.TopMargin = float(sheet.TopMargin + inset);
    type.LeftMargin = float(sheet.LeftMargin + inset);
    type.Height = float(sheet.RowPitch);
    type.Width = float(sheet.ColumnPitch);
    type.StartColumn = 1;
    type.StartRow = 1;
    return type;
}

} // namespace LabelSheets
