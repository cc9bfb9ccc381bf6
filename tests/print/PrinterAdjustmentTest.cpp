// A printer adjustment is measured on the upright sheet. These tests follow each printed line
// of a job onto the sheet the way a printer takes the page: portrait pages as they are,
// landscape pages turned a quarter to the left, or to the right by a printer that turns them
// the other way; and check that the adjustment moved it there by its offsets and scales.
#include "PrintJobFixture.h"
#include "print/FeedMethod.h"
#include "print/PageAdjustment.h"
#include "print/TestPage.h"
#include "support/TempAppData.h"

#include <ostream>

namespace {

using pageadjustment::MappingFor;
using pageadjustment::PageMapping;

// Where a point of a page of pageSize lands on the upright sheet when the printer turns a
// landscape page a quarter to the left, or to the right.
QPointF OnSheet(const QPointF& point, int orientation, QSize pageSize, bool turnsRight) {
    if (orientation != Printer::kLandscape) {
        return point;
    }
    if (turnsRight) {
        return {pageSize.height() - point.y(), point.x()};
    }
    return {point.y(), pageSize.width() - point.x()};
}

PrinterAdjustment Adjustment(double offsetX, double offsetY, double scaleX, double scaleY,
                             bool turn) {
    return {offsetX, offsetY, scaleX, scaleY, turn};
}

struct AdjustmentCase {
    const char* name;
    PrinterAdjustment adjustment;
};

void PrintTo(const AdjustmentCase& c, std::ostream* os) {
    *os << c.name;
}

const QList<AdjustmentCase> kAdjustments{
    {"none", {}},
    {"offsets", Adjustment(0.0625, -0.125, 100, 100, false)},
    {"scales", Adjustment(0, 0, 101.5, 98.5, false)},
    {"offsets and scales", Adjustment(-0.05, 0.08, 99.2, 100.7, false)},
    {"turned", Adjustment(0, 0, 100, 100, true)},
    {"everything", Adjustment(0.03, 0.04, 100.4, 99.6, true)},
};

class AdjustedEnvelopeTest : public PrintJobFixture,
                             public testing::WithParamInterface<AdjustmentCase> {
protected:
    TempAppData appData;
};

TEST_P(AdjustedEnvelopeTest, EveryFeedMethodLandsWhereTheAdjustmentMovesIt) {
    const PrinterAdjustment& adjustment = GetParam().adjustment;
    basINI::WritePrinterAdjustment(QStringLiteral("Office Laser"), adjustment);
    for (qint16 method = 0; method < feed::kMethodCount; ++method) {
        SCOPED_TRACE(method);
        FakePrinterCollection local;
        RecordingPrinter& printer = local.Add(QStringLiteral("Office Laser"));
        local.Add(QStringLiteral("Label Writer"));
        MainWindowState one = state;
        one.FeedMethod = method;
        PrintJobs job(one, local, prompts, host, {});
        job.EnvelopePrint();
        ASSERT_TRUE(printer.ended);
        ASSERT_FALSE(printer.adjustments.isEmpty());
        EXPECT_EQ(printer.adjustments.last(), adjustment);

        const int orientation = printer.orientation;
        const QSize page(printer.Width(), printer.Height());
        const PageMapping mapping = MappingFor(adjustment, orientation, page);
        if (adjustment.IsNone()) {
            EXPECT_TRUE(mapping.IsIdentity());
        }
        // The page turned half round comes out the way an upright printer puts it.
        const bool turnsRight = adjustment.TurnLandscape;
        ASSERT_EQ(printer.Lines().size(), 6);
        for (const PrintedLine& line : printer.Lines()) {
            const QPointF intended = OnSheet({line.x, line.y}, orientation, page, false);
            const QPointF landed =
                OnSheet(mapping.Map({line.x, line.y}), orientation, page, turnsRight);
            const QPointF expected(1440 * adjustment.HorizontalOffset +
                                       adjustment.HorizontalScale / 100 * intended.x(),
                                   1440 * adjustment.VerticalOffset +
                                       adjustment.VerticalScale / 100 * intended.y());
            EXPECT_NEAR(landed.x(), expected.x(), 1e-6) << line.text.toStdString();
            EXPECT_NEAR(landed.y(), expected.y(), 1e-6) << line.text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Adjustments, AdjustedEnvelopeTest, testing::ValuesIn(kAdjustments));

using AdjustedLabelsTest = AdjustedEnvelopeTest;

TEST_P(AdjustedLabelsTest, BothOrientationsLandWhereTheAdjustmentMovesThem) {
    const PrinterAdjustment& adjustment = GetParam().adjustment;
    basINI::WritePrinterAdjustment(QStringLiteral("Label Writer"), adjustment);
    for (const qint16 landscape : {qint16(0), qint16(1)}) {
        SCOPED_TRACE(landscape);
        FakePrinterCollection local;
        local.Add(QStringLiteral("Office Laser"));
        RecordingPrinter& printer = local.Add(QStringLiteral("Label Writer"));
        MainWindowState one = state;
        one.LabelOrientation = landscape;
        one.LabelNbrPrint = 4;
        PrintJobs job(one, local, prompts, host, {});
        ASSERT_TRUE(job.LabelsPrint());
        ASSERT_EQ(printer.adjustments, QList<PrinterAdjustment>{adjustment});
        const int orientation = printer.orientation;
        EXPECT_EQ(orientation, landscape != 0 ? Printer::kLandscape : Printer::kPortrait);
        const QSize page(printer.Width(), printer.Height());
        const PageMapping mapping = MappingFor(adjustment, orientation, page);
        ASSERT_EQ(printer.Lines().size(), 8);
        for (const PrintedLine& line : printer.Lines()) {
            const QPointF intended = OnSheet({line.x, line.y}, orientation, page, false);
            const QPointF landed =
                OnSheet(mapping.Map({line.x, line.y}), orientation, page, adjustment.TurnLandscape);
            EXPECT_NEAR(landed.x(),
                        1440 * adjustment.HorizontalOffset +
                            adjustment.HorizontalScale / 100 * intended.x(),
                        1e-6);
            EXPECT_NEAR(landed.y(),
                        1440 * adjustment.VerticalOffset +
                            adjustment.VerticalScale / 100 * intended.y(),
                        1e-6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Adjustments, AdjustedLabelsTest, testing::ValuesIn(kAdjustments));

// Worked out by hand on a US Letter sheet (12240 x 15840 twips).
TEST(PageMappingTest, HandWorkedPlaces) {
    struct Case {
        const char* name;
        PrinterAdjustment adjustment;
        int orientation;
        QPointF point;
        QPointF expected;
    };
    const QSize portrait(12240, 15840);
    const QList<Case> cases{
        {"portrait offsets",
         Adjustment(0.1, -0.05, 100, 100, false),
         Printer::kPortrait,
         {1440, 1440},
         {1584, 1368}},
        {"portrait scales",
         Adjustment(0, 0, 101, 99, false),
         Printer::kPortrait,
         {1000, 2000},
         {1010, 1980}},
        {"portrait ignores the turn",
         Adjustment(0, 0, 100, 100, true),
         Printer::kPortrait,
         {100, 200},
         {100, 200}},
        // Landscape 15840 wide: the sheet's right is the page's down, the sheet's down the
        // page's left.
        {"landscape offsets",
         Adjustment(0.1, 0.05, 100, 100, false),
         Printer::kLandscape,
         {1440, 1440},
         {1368, 1584}},
        {"landscape scales",
         Adjustment(0, 0, 102, 98, false),
         Printer::kLandscape,
         {15840, 0},
         {15840, 0}},
        {"landscape scales from the sheet's corner",
         Adjustment(0, 0, 102, 98, false),
         Printer::kLandscape,
         {0, 1000},
         {316.8, 1020}},
        {"landscape turned",
         Adjustment(0, 0, 100, 100, true),
         Printer::kLandscape,
         {100, 200},
         {15740, 12040}},
        {"landscape turned and offset",
         Adjustment(0.1, 0.05, 100, 100, true),
         Printer::kLandscape,
         {100, 200},
         {15740 + 72, 12040 - 144}},
    };
    for (const Case& c : cases) {
        const QSize page = c.orientation == Printer::kLandscape ? portrait.transposed() : portrait;
        const QPointF mapped = MappingFor(c.adjustment, c.orientation, page).Map(c.point);
        EXPECT_NEAR(mapped.x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(mapped.y(), c.expected.y(), 1e-9) << c.name;
    }
}

class PrinterAdjustmentJobTest : public PrintJobFixture {
protected:
    TempAppData appData;
};

TEST_F(PrinterAdjustmentJobTest, EachJobTakesTheAdjustmentOfItsOwnPrinter) {
    const PrinterAdjustment envelopes = Adjustment(0.05, 0, 100, 100, true);
    const PrinterAdjustment labels = Adjustment(0, -0.02, 100, 101, false);
    basINI::WritePrinterAdjustment(QStringLiteral("Office Laser"), envelopes);
    basINI::WritePrinterAdjustment(QStringLiteral("Label Writer"), labels);

    jobs.EnvelopePrint();
    ASSERT_TRUE(Envelopes().ended);
    EXPECT_EQ(Envelopes().adjustments, QList<PrinterAdjustment>{envelopes});
    ASSERT_TRUE(jobs.LabelsPrint());
    EXPECT_EQ(Labels().adjustments, QList<PrinterAdjustment>{labels});
    // Set before anything was drawn: the adjustment is in place for the first page.
    EXPECT_FALSE(Labels().calls.isEmpty());

    // The preview selects nothing, so its picture keeps the intended places.
    const int selects = int(printers.selected.size());
    (void)jobs.EnvelopePreview();
    (void)jobs.LabelsPreview();
    EXPECT_EQ(printers.selected.size(), selects);
}

TEST_F(PrinterAdjustmentJobTest, APrinterWithoutAnAdjustmentGetsNone) {
    basINI::WritePrinterAdjustment(QStringLiteral("Another Queue"),
                                   Adjustment(0.05, 0.05, 101, 101, true));
    jobs.EnvelopePrint();
    ASSERT_TRUE(Envelopes().ended);
    ASSERT_EQ(Envelopes().adjustments.size(), 1);
    EXPECT_TRUE(Envelopes().adjustments.first().IsNone());
}

QStringList Texts(const RecordingPrinter& printer) {
    QStringList texts;
    for (const PrintedLine& line : printer.Lines()) {
        texts.append(line.text);
    }
    return texts;
}

// The page to measure shows the printer as it feeds; the page to confirm, as adjusted.
TEST_F(PrinterAdjustmentJobTest, TheTestPageIsMeasuredPlainAndConfirmedAdjusted) {
    const PrinterAdjustment stored = Adjustment(0.05, 0.05, 101, 101, false);
    basINI::WritePrinterAdjustment(QStringLiteral("Office Laser"), stored);

    testpage::PrintTestPage(printers, 0, std::nullopt);
    EXPECT_TRUE(Envelopes().ended);
    ASSERT_FALSE(Envelopes().adjustments.isEmpty());
    EXPECT_TRUE(Envelopes().adjustments.last().IsNone());
    EXPECT_EQ(Envelopes().orientation, Printer::kPortrait);
    EXPECT_TRUE(Texts(Envelopes()).contains(QStringLiteral("Adjustment: none")));
    EXPECT_TRUE(Texts(Envelopes()).contains(QStringLiteral("Printer: Office Laser")));
    EXPECT_TRUE(Texts(Envelopes()).contains(QStringLiteral("1 in from the left edge,")));

    Envelopes().calls.clear();
    const PrinterAdjustment shown = Adjustment(-0.02, 0.01, 99.5, 100.25, true);
    testpage::PrintTestPage(printers, 0, shown);
    EXPECT_EQ(Envelopes().adjustments.last(), shown);
    EXPECT_TRUE(Texts(Envelopes())
                    .contains(QStringLiteral(
                        "Adjustment: -0.02 in across, 0.01 in down, 99.50 % wide, 100.25 % high, "
                        "landscape pages turned")));
}

TEST(TestPageUnitsTest, MillimetrePaperGetsMillimetreMarks) {
    FakePrinterCollection printers;
    printers.Add(QStringLiteral("Letter")).portraitSize = QSize(12240, 15840);
    printers.Add(QStringLiteral("A4")).portraitSize = QSize(11906, 16838);
    EXPECT_FALSE(testpage::IsMetric(printers, 0));
    EXPECT_TRUE(testpage::IsMetric(printers, 1));
    EXPECT_DOUBLE_EQ(testpage::MarkInches(false), 1.0);
    EXPECT_DOUBLE_EQ(testpage::MarkInches(true), 25 / 25.4);
    testpage::PrintTestPage(printers, 1, std::nullopt);
    const QStringList texts = Texts(printers.PrinterAt(1));
    EXPECT_TRUE(texts.contains(QStringLiteral("25 mm from the bottom edge")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Paper: 210.0 mm x 297.0 mm")));
}

} // namespace
