// What will not print as drawn: marks off the paper, the printer's printable area, the
// envelope or their label; envelopes and sheets larger than the paper. The line that says so
// and the areas drawn red.
#include "print/CutWarnings.h"

#include "QtPrinting.h"
#include "print/PrintableArea.h"
#include "print/Printer.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const QRectF kLetter(0, 0, 12240, 15840);
// A4, 210 x 297 mm.
const QRectF kA4(0, 0, 11906, 16838);

cutwarnings::CutLimits OnLetter(const std::optional<QRectF>& envelope = std::nullopt) {
    cutwarnings::CutLimits limits;
    limits.Paper = kLetter;
    limits.Envelope = envelope;
    return limits;
}

struct CutCase {
    const char* label;
    DrawnBoxes drawn;
    std::optional<QRectF> envelope;
    QString warning;
    double cutArea; // square twips drawn red
};

class CutWarningTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutWarningTest, NamesEachCutPartWithItsWidestOverhang) {
    const CutCase& c = GetParam();
    EXPECT_EQ(cutwarnings::CutWarning(c.drawn, OnLetter(c.envelope)), c.warning) << c.label;
    EXPECT_EQ(cutwarnings::IsCut(c.drawn, OnLetter(c.envelope)), !c.warning.isEmpty()) << c.label;
    double area = 0;
    for (const QRectF& piece : cutwarnings::CutAreas(c.drawn, OnLetter(c.envelope))) {
        area += piece.width() * piece.height();
    }
    EXPECT_DOUBLE_EQ(area, c.cutArea) << c.label;
}

// A #10 envelope (13680 x 5940) centred on portrait Letter hangs 720 twips off each side.
const QRectF kNo10Centred(-720, 0, 13680, 5940);

INSTANTIATE_TEST_SUITE_P(
    Cases, CutWarningTest,
    ::testing::Values(
        CutCase{"everything fits",
                {{PrintPart::ReturnAddress, {360, 360, 2000, 230}},
                 {PrintPart::DeliveryAddress, {5000, 3000, 3000, 276}}},
                QRectF(0, 0, 9360, 5220),
                {},
                0},
        CutCase{"a return address left of the paper, inside the envelope",
                {{PrintPart::ReturnAddress, {-360, 360, 2000, 230}},
                 {PrintPart::ReturnAddress, {-360, 590, 1000, 230}},
                 {PrintPart::DeliveryAddress, {5400, 2880, 3000, 276}}},
                kNo10Centred,
                "Will be cut: the return address (0.25 in past the left edge of the paper).",
                360.0 * 230 * 2},
        CutCase{"past the envelope's right edge, on the paper",
                {{PrintPart::DeliveryAddress, {8000, 3000, 2080, 276}}},
                QRectF(0, 0, 9360, 5220),
                "Will be cut: the delivery address (0.50 in past the right edge of the "
                "envelope).",
                720.0 * 276},
        CutCase{"two parts, in the order drawn; the widest overhang counts",
                {{PrintPart::Barcode, {100, 15800, 20, 120}},
                 {PrintPart::Labels, {11000, 100, 1600, 200}},
                 {PrintPart::Labels, {11000, 300, 1960, 200}}},
                std::nullopt,
                "Will be cut: the barcode (0.06 in past the bottom edge of the paper), the labels "
                "(0.50 in past the right edge of the paper).",
                20.0 * 80 + 360 * 200 + 720 * 200},
        CutCase{"a mark wholly off the paper is cut whole",
                {{PrintPart::ReturnAddress, {-3000, 100, 1000, 200}}},
                std::nullopt,
                "Will be cut: the return address (2.08 in past the left edge of the paper).",
                1000.0 * 200},
        CutCase{"less than a twip is rounding",
                {{PrintPart::DeliveryAddress, {-0.5, 0, 100, 100}}},
                std::nullopt,
                {},
                0}));

// Label text and the printer's printable area. Labels of a 5167-like sheet, 1 3/4 x 1/2 in:
// each label's text may run to where the next label starts.
const LabelRoom kInnerLabel{QRectF(432, 720, 2520, 720), true, true};
const LabelRoom kBottomLabel{QRectF(432, 14400, 2520, 720), true, false};
const LabelRoom kLastColumn{QRectF(9720, 720, 2520, 720), false, true};
// The first column of a 3475 sheet on A4: 1/8 in from the paper's left edge.
const LabelRoom kEdgeLabel{QRectF(180, 720, 3969, 2041), true, true};
// Margins of 0.25 in all round on Letter; 4.23 mm (a driverless printer's usual) on A4.
const QRectF kLetterPrintable(360, 360, 11520, 15120);
const QRectF kA4Printable(240, 240, 11426, 16358);

DrawnBox LabelLine(const LabelRoom& room, int line, double width, double height,
                   double lineHeight) {
    return {PrintPart::Labels,
            QRectF(room.Box.left(), room.Box.top() + (line - 1) * lineHeight, width, height), line,
            room};
}

// Three lines of 297.6 twips in a label 720 twips high: the third ends 172.8 twips (0.12 in)
// below it.
DrawnBoxes ThreeLines(const LabelRoom& room) {
    return {LabelLine(room, 1, 1500, 297.6, 297.6), LabelLine(room, 2, 1500, 297.6, 297.6),
            LabelLine(room, 3, 1500, 297.6, 297.6)};
}

struct EdgeCase {
    const char* label;
    DrawnBoxes drawn;
    QRectF paper;
    std::optional<QRectF> printable;
    QString warning;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.label;
}

class LabelEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LabelEdgeTest, NamesTheLineAndTheFirstLimitItCrosses) {
    const EdgeCase& c = GetParam();
    cutwarnings::CutLimits limits;
    limits.Paper = c.paper;
    limits.Printable = c.printable;
    limits.Metric = cutwarnings::IsMetricPaper(c.paper.size().toSize());
    EXPECT_EQ(cutwarnings::CutWarning(c.drawn, limits), c.warning) << c.label;
    EXPECT_EQ(cutwarnings::IsCut(c.drawn, limits), !c.warning.isEmpty()) << c.label;
    // Red shows exactly when there is something to say.
    EXPECT_EQ(cutwarnings::CutAreas(c.drawn, limits).isEmpty(), c.warning.isEmpty()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelEdgeTest,
    ::testing::Values(
        EdgeCase{"two lines fit a label half an inch high",
                 {LabelLine(kInnerLabel, 1, 1500, 297.6, 297.6),
                  LabelLine(kInnerLabel, 2, 1500, 297.6, 297.6)},
                 kLetter,
                 kLetterPrintable,
                 {}},
        EdgeCase{"the third line prints on the label below", ThreeLines(kInnerLabel), kLetter,
                 kLetterPrintable,
                 "Will be cut: line 3 of the label runs 0.12 in into the label below."},
        EdgeCase{"a long line runs into the label to the right",
                 {LabelLine(kInnerLabel, 1, 2880, 276, 276)},
                 kLetter,
                 std::nullopt,
                 "Will be cut: line 1 of the label runs 0.25 in into the label to the right."},
        EdgeCase{"the bottom row has no label below: past its own edge", ThreeLines(kBottomLabel),
                 kLetter, std::nullopt,
                 "Will be cut: line 3 of the label runs 0.12 in past the bottom edge of the "
                 "label."},
        EdgeCase{"the last column's long line runs off the paper: the paper is named",
                 {LabelLine(kLastColumn, 1, 2880, 276, 276)},
                 kLetter,
                 std::nullopt,
                 "Will be cut: line 1 of the label runs 0.25 in past the right edge of the "
                 "paper."},
        EdgeCase{"on the paper but beyond the printer's reach: the printable area is named",
                 {LabelLine(kLastColumn, 1, 2500, 276, 276)},
                 kLetter,
                 kLetterPrintable,
                 "Will be cut: line 1 of the label runs 0.24 in past the right edge of the "
                 "printable area."},
        EdgeCase{
            "a 3475's first column on A4 starts in the unprintable margin, in mm",
            {LabelLine(kEdgeLabel, 1, 2000, 276, 276), LabelLine(kEdgeLabel, 2, 2000, 276, 276)},
            kA4,
            kA4Printable,
            "Will be cut: line 1 of the label runs 1.1 mm past the left edge of the printable "
            "area, line 2 of the label runs 1.1 mm past the left edge of the printable "
            "area."},
        EdgeCase{"one line in many labels: the worse limit wins, then the widest",
                 {LabelLine(kInnerLabel, 1, 2880, 276, 276),
                  LabelLine(kInnerLabel, 1, 3000, 276, 276),
                  LabelLine(kLastColumn, 1, 2300, 276, 276)},
                 kLetter,
                 kLetterPrintable,
                 "Will be cut: line 1 of the label runs 0.10 in past the right edge of the "
                 "printable area."},
        EdgeCase{"lines are named in order, whichever label showed them first",
                 {LabelLine(kInnerLabel, 3, 1500, 297.6, 297.6),
                  LabelLine(kLastColumn, 1, 2880, 276, 276)},
                 kLetter,
                 std::nullopt,
                 "Will be cut: line 1 of the label runs 0.25 in past the right edge of the paper, "
                 "line 3 of the label runs 0.12 in into the label below."},
        EdgeCase{"an envelope's return address outside the printable area",
                 {{PrintPart::ReturnAddress, QRectF(200, 400, 2000, 230), 1, std::nullopt}},
                 kLetter,
                 kLetterPrintable,
                 "Will be cut: the return address (0.11 in past the left edge of the printable "
                 "area)."},
        EdgeCase{"an empty line marks nothing, wherever it is",
                 {LabelLine(kBottomLabel, 9, 0, 276, 276)},
                 kLetter,
                 kLetterPrintable,
                 {}}));

struct SheetCase {
    const char* label;
    cutwarnings::CutLimits limits;
    QString warning;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.label;
}

cutwarnings::CutLimits Sheet(const QRectF& paper, std::optional<QRectF> envelope,
                             std::optional<QRectF> grid, bool landscape) {
    cutwarnings::CutLimits limits;
    limits.Paper = paper;
    limits.Envelope = envelope;
    limits.Grid = grid;
    limits.Landscape = landscape;
    limits.Metric =
        cutwarnings::IsMetricPaper((landscape ? paper.size().transposed() : paper.size()).toSize());
    return limits;
}

class SheetWarningTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetWarningTest, SaysWhenTheEnvelopeOrTheSheetIsLargerThanThePaper) {
    const SheetCase& c = GetParam();
    EXPECT_EQ(cutwarnings::SheetWarning(c.limits), c.warning) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetWarningTest,
    ::testing::Values(
        SheetCase{"a #10 fed wide on Letter",
                  Sheet(kLetter, QRectF(0, 0, 13680, 5940), std::nullopt, false),
                  "The envelope is wider than the printer's paper: 9.50 in on 8.50 in paper."},
        SheetCase{
            "a #10 fed long on Letter fits",
            Sheet(QRectF(0, 0, 15840, 12240), QRectF(2160, 0, 13680, 5940), std::nullopt, true),
            {}},
        SheetCase{"a C4 fed long on A4 paper is longer than it",
                  Sheet(QRectF(0, 0, 16838, 11906), QRectF(0, 0, 18369, 12983), std::nullopt, true),
                  "The envelope is wider than the printer's paper: 229.0 mm on 210.0 mm paper. "
                  "The envelope is longer than the printer's paper: 324.0 mm on 297.0 mm paper."},
        SheetCase{"a Letter sheet's grid on A4 runs off its bottom",
                  Sheet(kA4, std::nullopt, QRectF(270, 720, 11340, 15120 + 1440), false),
                  "The sheet's labels run 7.8 mm past the bottom edge of the paper."},
        SheetCase{"a grid that fits",
                  Sheet(kLetter, std::nullopt, QRectF(270, 720, 11340, 14400), false),
                  {}}));

TEST(CutWarningsTest, JobWarningPutsTheEnvelopeBeforeWhatItCuts) {
    cutwarnings::CutLimits limits = Sheet(kLetter, QRectF(0, 0, 13680, 5940), std::nullopt, false);
    const DrawnBoxes drawn{{PrintPart::DeliveryAddress, QRectF(11000, 3000, 2000, 276), 1, {}}};
    EXPECT_EQ(cutwarnings::JobWarning(drawn, limits),
              "The envelope is wider than the printer's paper: 9.50 in on 8.50 in paper. Will be "
              "cut: the delivery address (0.53 in past the right edge of the paper).");
}

TEST(CutWarningsTest, DistancesAreInInchesOnInchPaperAndMillimetresOnOther) {
    struct Paper {
        QSize twips;
        bool metric;
    };
    for (const Paper& paper :
         {Paper{{12240, 15840}, false}, Paper{{12240, 20160}, false}, Paper{{10440, 15120}, false},
          Paper{{11906, 16838}, true}, Paper{{8391, 11906}, true}, Paper{{9978, 14173}, true}}) {
        EXPECT_EQ(cutwarnings::IsMetricPaper(paper.twips), paper.metric)
            << paper.twips.width() << " x " << paper.twips.height();
    }
    EXPECT_EQ(cutwarnings::Distance(172.8, false), "0.12 in");
    EXPECT_EQ(cutwarnings::Distance(172.8, true), "3.0 mm");
    // The number in the user's locale, as the boxes show numbers.
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(cutwarnings::Distance(172.8, false), "0,12 in");
    EXPECT_EQ(cutwarnings::Distance(172.8, true), "3,0 mm");
}

struct FitCase {
    const char* label;
    QList<QRectF> lines;
    std::optional<QRectF> printable;
    bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.label;
}

class FitsLabelTest : public ::testing::TestWithParam<FitCase> {};

// Only the right and bottom edges count: a smaller font draws text back from them alone.
TEST_P(FitsLabelTest, JudgesTheEdgesASmallerFontHelps) {
    const FitCase& c = GetParam();
    cutwarnings::CutLimits limits = OnLetter();
    limits.Printable = c.printable;
    EXPECT_EQ(cutwarnings::FitsLabel(c.lines, kLastColumn, limits), c.fits) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitsLabelTest,
    ::testing::Values(
        FitCase{"inside", {QRectF(9720, 720, 2000, 276), QRectF(9720, 996, 2520, 276)}, {}, true},
        FitCase{"past the bottom",
                {QRectF(9720, 720, 100, 400), QRectF(9720, 1120, 100, 400)},
                {},
                false},
        FitCase{
            "past the label and the paper on the right", {QRectF(9720, 720, 2600, 276)}, {}, false},
        FitCase{"past the printable area on the right",
                {QRectF(9720, 720, 2200, 276)},
                kLetterPrintable,
                false},
        FitCase{"left of the printable area: no smaller font helps",
                {QRectF(180, 720, 1000, 276)},
                kLetterPrintable,
                true},
        FitCase{"an empty line below it all", {QRectF(9720, 5000, 0, 276)}, {}, true}));

TEST(PrintableAreaTest, ALandscapePageLiesOnThePaperTurnedAnticlockwise) {
    // Margins on the upright Letter sheet: left 0.1, top 0.2, right 0.3, bottom 0.4 in.
    const QRectF upright(QPointF(144, 288), QPointF(12240 - 432, 15840 - 576));
    EXPECT_EQ(printablearea::OnPage(upright, QSize(12240, 15840), Printer::kPortrait), upright);
    // The page's left edge is the paper's bottom, its top the paper's left, and so on.
    EXPECT_EQ(printablearea::OnPage(upright, QSize(12240, 15840), Printer::kLandscape),
              QRectF(QPointF(576, 144), QPointF(15840 - 288, 12240 - 432)));
    EXPECT_EQ(printablearea::OnPage(std::nullopt, QSize(12240, 15840), Printer::kLandscape),
              std::nullopt);
}

} // namespace
