#include "catalog/LabelSheet.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The entry with the description as given, or translated where the catalogue marked it.
QString Entry(const LabelSheet& sheet, bool shown) {
    QString text = sheet.Code;
    if (!sheet.Maker.isEmpty()) {
        text += u' ' + sheet.Maker;
    }
    if (!sheet.Description.isEmpty()) {
        text += u' ' + (shown ? QCoreApplication::translate("LabelSheets",
                                                            sheet.Description.toUtf8().constData())
                              : sheet.Description);
    }
    if (!sheet.Paper.isEmpty()) {
        text += QStringLiteral(" (") + sheet.Paper + u')';
    }
    return text;
}

} // namespace

namespace LabelSheets {

QString EntryText(const LabelSheet& sheet) {
    return Entry(sheet, true);
}

double TextInset(const LabelSheet& sheet) {
    return std::min({kMaxTextInset, sheet.LabelHeight / 8, sheet.LabelWidth / 8});
}

LabelType TypeFromSheet(const LabelSheet& sheet) {
    const double inset = TextInset(sheet);
    LabelType type;
    // The name is stored: it keeps the catalogue's English, whatever the language shown.
    type.Name = Entry(sheet, false);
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
