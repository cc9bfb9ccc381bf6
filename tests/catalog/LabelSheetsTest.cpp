// The ready-made label sheets and the label types they give, worked by hand.
#include "catalog/LabelSheetChoices.h"
#include "catalog/StandardLabelSheets.h"

#include <gtest/gtest.h>

namespace {

const LabelSheet* Find(const QString& code) {
    for (const LabelSheet& sheet : LabelSheets::Standard()) {
        if (sheet.Code == code) {
            return &sheet;
        }
    }
    return nullptr;
}

struct HandCase {
    const char* code;
    qint16 columns, rows;
    float topMargin, leftMargin, height, width;
};

// Margins: the sheet's margin plus the text inset (1/8 in; 1/16 in on the 1/2 in high
// labels, an eighth of their height). Height and Width: the row and column pitch.
//   5160  top .5 + .125 = .625; left 3/16 + 1/8 = .3125; pitch 1 down, 2 3/4 across
//   5162  top 5/6 + 1/8 = .958333; left 5/32 + 1/8 = .28125; pitch 1 1/3, 4 3/16
//   5167  top .5 + 1/16 = .5625; left 9/32 + 1/16 = .34375; pitch 1/2, 2 1/16
//   L7160 top 15.15 mm = .596457 + .125; left 7.25 mm = .285433 + .125; 38.1 mm = 1.5,
//         66 mm = 2.598425
//   L7163 top as L7160; left 4.65 mm = .183071 + .125; 38.1 mm = 1.5, 101.6 mm = 4
//   J8160 the same sheet as L7160
class SheetByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(SheetByHand, LabelTypeUsesPitchAndInsetMargins) {
    const HandCase& c = GetParam();
    const LabelSheet* sheet = Find(QString::fromUtf8(c.code));
    ASSERT_NE(sheet, nullptr) << c.code;
    const LabelType type = LabelSheets::TypeFromSheet(*sheet);
    EXPECT_EQ(type.Name, LabelSheets::EntryText(*sheet));
    EXPECT_TRUE(type.Name.startsWith(QString::fromUtf8(c.code) + u' '));
    EXPECT_EQ(type.Columns, c.columns);
    EXPECT_EQ(type.Rows, c.rows);
    EXPECT_FLOAT_EQ(type.TopMargin, c.topMargin);
    EXPECT_FLOAT_EQ(type.LeftMargin, c.leftMargin);
    EXPECT_FLOAT_EQ(type.Height, c.height);
    EXPECT_FLOAT_EQ(type.Width, c.width);
    EXPECT_EQ(type.StartColumn, 1);
    EXPECT_EQ(type.StartRow, 1);
    EXPECT_EQ(type.ID, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetByHand,
    ::testing::Values(HandCase{"5160", 3, 10, 0.625f, 0.3125f, 1.0f, 2.75f},
                      HandCase{"5162", 2, 7, 0.9583333f, 0.28125f, 1.3333333f, 4.1875f},
                      HandCase{"5167", 4, 20, 0.5625f, 0.34375f, 0.5f, 2.0625f},
                      HandCase{"L7160", 3, 7, 0.7214567f, 0.4104331f, 1.5f, 2.5984252f},
                      HandCase{"L7163", 2, 7, 0.7214567f, 0.3080709f, 1.5f, 4.0f},
                      HandCase{"J8160", 3, 7, 0.7214567f, 0.4104331f, 1.5f, 2.5984252f}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(LabelSheets, CommonSheetsHaveTheirMakersSizes) {
    struct Example {
        const char* code;
        qint16 columns, rows;
        double height, width; // inches
    };
    const double mm = 1 / 25.4;
    for (const Example& e :
         {Example{"5160", 3, 10, 1, 2.625}, Example{"5161", 2, 10, 1, 4},
          Example{"5162", 2, 7, 4.0 / 3, 4}, Example{"5163", 2, 5, 2, 4},
          Example{"5167", 4, 20, 0.5, 1.75}, Example{"L7160", 3, 7, 38.1 * mm, 63.5 * mm},
          Example{"L7163", 2, 7, 38.1 * mm, 99.1 * mm},
          Example{"L7159", 3, 8, 33.9 * mm, 63.5 * mm}}) {
        SCOPED_TRACE(e.code);
        const LabelSheet* sheet = Find(QString::fromUtf8(e.code));
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->Columns, e.columns);
        EXPECT_EQ(sheet->Rows, e.rows);
        EXPECT_NEAR(sheet->LabelHeight, e.height, 1e-9);
        EXPECT_NEAR(sheet->LabelWidth, e.width, 1e-9);
    }
}

// Every published figure against its paper: the grid fits the sheet with the same margin
// at both sides (a mistyped margin or pitch shows here), labels do not overlap, and the
// text starts inside the label.
TEST(LabelSheets, EveryGridFitsItsPaperEvenly) {
    ASSERT_GE(LabelSheets::Standard().size(), 20);
    for (const LabelSheet& s : LabelSheets::Standard()) {
        SCOPED_TRACE(LabelSheets::EntryText(s).toStdString());
        const bool a4 = s.Paper == QStringLiteral("A4");
        ASSERT_TRUE(a4 || s.Paper == QStringLiteral("Letter"));
        const double paperWidth = a4 ? 210 / 25.4 : 8.5;
        const double paperHeight = a4 ? 297 / 25.4 : 11;
        const double right = s.LeftMargin + (s.Columns - 1) * s.ColumnPitch + s.LabelWidth;
        const double bottom = s.TopMargin + (s.Rows - 1) * s.RowPitch + s.LabelHeight;
        EXPECT_NEAR(paperWidth - right, s.LeftMargin, 0.1 / 25.4);
        EXPECT_NEAR(paperHeight - bottom, s.TopMargin, 0.1 / 25.4);
        EXPECT_GE(s.ColumnPitch, s.LabelWidth);
        EXPECT_GE(s.RowPitch, s.LabelHeight);
        const double inset = LabelSheets::TextInset(s);
        EXPECT_GT(inset, 0);
        EXPECT_LE(inset, s.LabelHeight / 8);
        EXPECT_LE(inset, 0.125);
        EXPECT_TRUE(LabelSheets::EntryText(s).startsWith(s.Code + u' '));
    }
}

LabelSheet Installed(const char* maker, const char* code) {
    LabelSheet s = *Find(QStringLiteral("5160"));
    s.Maker = QString::fromUtf8(maker);
    s.Code = QString::fromUtf8(code);
    s.Description = QStringLiteral("installed");
    return s;
}

TEST(LabelSheets, ChoicesMergeInstalledByCodeAndKeepTheBuiltInOnes) {
    const QList<LabelSheet> choices = LabelSheets::Choices(
        {Installed("avery", "5160"), Installed("Other", "5160"), Installed("Avery", "0100")});
    ASSERT_EQ(choices.size(), LabelSheets::Standard().size() + 2);
    EXPECT_EQ(choices.first().Code, QStringLiteral("0100"));
    for (qsizetype i = 1; i < choices.size(); ++i) {
        EXPECT_LE(choices[i - 1].Code.compare(choices[i].Code, Qt::CaseInsensitive), 0);
    }
    // The built-in 5160 comes first: typing its code selects the checked figures.
    qsizetype first = 0;
    while (!choices[first].Code.startsWith(QStringLiteral("5160"))) {
        ++first;
    }
    EXPECT_EQ(choices[first].Maker, QStringLiteral("Avery"));
    EXPECT_NE(choices[first].Description, QStringLiteral("installed"));
    EXPECT_EQ(choices[first + 1].Maker, QStringLiteral("Other"));
}

} // namespace
