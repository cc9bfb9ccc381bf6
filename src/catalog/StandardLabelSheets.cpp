#include "catalog/StandardLabelSheets.h"

#include "core/Units.h"

#include <QStringList>
#include <algorithm>

namespace {

// One published layout and the product codes that share it.
struct Layout {
    const char* codes; // space-separated, the maker's main code first
    const char* maker;
    const char* description; // English, marked for the drop-down's translation
    bool metric;             // lengths below in millimetres, else inches
    qint16 columns, rows;
    double topMargin, leftMargin, labelHeight, labelWidth, rowPitch, columnPitch;
};

// US Letter sheets: margins and pitches as the makers publish them (8 1/2 x 11 in).
// A4 sheets: the makers' millimetre figures (210 x 297 mm), the margins centring the grid.
constexpr double kThird = 1.0 / 3.0;
//: A ready-made label sheet's description: the kind of labels, their size (height x width
//: in inches, width x height in millimetres), then labels across x down.
const Layout kLayouts[] = {
    {"5160 5260 5960 8160 18160", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 1 x 2 5/8 in, 3 x 10"), false, 3, 10, 0.5,
     0.1875, 1, 2.625, 1, 2.75},
    {"5161 5261 8161", "Avery", QT_TRANSLATE_NOOP("LabelSheets", "address labels 1 x 4 in, 2 x 10"),
     false, 2, 10, 0.5, 0.15625, 1, 4, 1, 4.1875},
    {"5162 5262 8162", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 1 1/3 x 4 in, 2 x 7"), false, 2, 7,
     0.5 + kThird, 0.15625, 1 + kThird, 4, 1 + kThird, 4.1875},
    {"5163 5263 8163", "Avery", QT_TRANSLATE_NOOP("LabelSheets", "shipping labels 2 x 4 in, 2 x 5"),
     false, 2, 5, 0.5, 0.15625, 2, 4, 2, 4.1875},
    {"5164 5264 8164", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "shipping labels 3 1/3 x 4 in, 2 x 3"), false, 2, 3, 0.5,
     0.15625, 3 + kThird, 4, 3 + kThird, 4.1875},
    {"5167 5267 8167", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "return address labels 1/2 x 1 3/4 in, 4 x 20"), false, 4, 20,
     0.5, 0.28125, 0.5, 1.75, 0.5, 2.0625},
    {"L7159 J8159", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 63.5 x 33.9 mm, 3 x 8"), true, 3, 8, 12.9,
     7.25, 33.9, 63.5, 33.9, 66.0},
    {"L7160 J8160", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 63.5 x 38.1 mm, 3 x 7"), true, 3, 7, 15.15,
     7.25, 38.1, 63.5, 38.1, 66.0},
    {"L7161 J8161", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 63.5 x 46.6 mm, 3 x 6"), true, 3, 6, 8.7,
     7.25, 46.6, 63.5, 46.6, 66.0},
    {"L7162 J8162", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 99.1 x 33.9 mm, 2 x 8"), true, 2, 8, 12.9,
     4.65, 33.9, 99.1, 33.9, 101.6},
    {"L7163 J8163", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "address labels 99.1 x 38.1 mm, 2 x 7"), true, 2, 7, 15.15,
     4.65, 38.1, 99.1, 38.1, 101.6},
    {"L7165 J8165", "Avery",
     QT_TRANSLATE_NOOP("LabelSheets", "parcel labels 99.1 x 67.7 mm, 2 x 4"), true, 2, 4, 13.1,
     4.65, 67.7, 99.1, 67.7, 101.6},
    {"3475", "Avery Zweckform", QT_TRANSLATE_NOOP("LabelSheets", "labels 70 x 36 mm, 3 x 8"), true,
     3, 8, 4.5, 0, 36, 70, 36, 70},
};

LabelSheet SheetOf(const Layout& layout, const QString& code) {
    const auto inches = [&](double length) {
        return layout.metric ? units::MillimetresToInches(length) : length;
    };
    LabelSheet sheet;
    sheet.Code = code;
    sheet.Maker = QString::fromUtf8(layout.maker);
    sheet.Description = QString::fromUtf8(layout.description);
    sheet.Paper = layout.metric ? QStringLiteral("A4") : QStringLiteral("Letter");
    sheet.Columns = layout.columns;
    sheet.Rows = layout.rows;
    sheet.TopMargin = inches(layout.topMargin);
    sheet.LeftMargin = inches(layout.leftMargin);
    sheet.LabelHeight = inches(layout.labelHeight);
    sheet.LabelWidth = inches(layout.labelWidth);
    sheet.RowPitch = inches(layout.rowPitch);
    sheet.ColumnPitch = inches(layout.columnPitch);
    return sheet;
}

QList<LabelSheet> Expand() {
    QList<LabelSheet> sheets;
    for (const Layout& layout : kLayouts) {
        const QStringList codes = QString::fromUtf8(layout.codes).split(u' ');
        for (const QString& code : codes) {
            sheets.append(SheetOf(layout, code));
        }
    }
    std::sort(sheets.begin(), sheets.end(), [](const LabelSheet& a, const LabelSheet& b) {
        return a.Code.compare(b.Code, Qt::CaseInsensitive) < 0;
    });
    return sheets;
}

} // namespace

namespace LabelSheets {

const QList<LabelSheet>& Standard() {
    static const QList<LabelSheet> sheets = Expand();
    return sheets;
}

} // namespace LabelSheets
