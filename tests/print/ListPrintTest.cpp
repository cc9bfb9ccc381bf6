// A list run is the window's job over many addresses: a list of one address draws exactly
// what the window's job draws (the list also measures each address first), and a longer list
// repeats the same drawing; an address too large for its label is printed smaller.
#include "print/ListPrint.h"

#include "PrintJobFixture.h"

#include <ostream>

namespace {

using ListPrintTest = PrintJobFixture;

// The calls that set or draw something, leaving out the questions asked of the printer.
QList<PrinterCall> Settings(const QList<PrinterCall>& calls) {
    QList<PrinterCall> settings;
    for (const PrinterCall& call : calls) {
        if (!call.read) {
            settings.append(call);
        }
    }
    return settings;
}

TEST_F(ListPrintTest, OneLabelMakesTheWindowJobsCalls) {
    const MainWindowState before = state; // the window's run moves the start on
    printers.Select(1);
    ASSERT_TRUE(jobs.LabelsPrint());
    const QList<PrinterCall> window = Labels().calls;

    FakePrinterCollection other;
    other.Add(QStringLiteral("Label Writer"));
    RecordingPrinter& list = other.PrinterNamed(QStringLiteral("Label Writer"));
    const listprint::LabelRun run = listprint::PrintLabels(list, before, {before.LabelAddress});
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(Settings(list.calls), Settings(window));
    EXPECT_EQ(run.nextColumn, 2);
    EXPECT_EQ(run.shrunk, 0);
    EXPECT_TRUE(run.cuts.addresses.isEmpty());
    EXPECT_EQ(run.sheets, 1);
}

TEST_F(ListPrintTest, OneEnvelopeMakesTheWindowJobsCalls) {
    state.PrintBarcode = true;
    printers.Select(0); // the envelope printer is current already, as from an earlier job
    jobs.EnvelopePrint();
    const QList<PrinterCall> window = Envelopes().calls;

    FakePrinterCollection other;
    other.Add(QStringLiteral("Office Laser"));
    RecordingPrinter& list = other.PrinterNamed(QStringLiteral("Office Laser"));
    const listprint::EnvelopeRun run =
        listprint::PrintEnvelopes(list, state, {state.DeliveryAddress}, host.SelectedPaperBin());
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(Settings(list.calls), Settings(window));
    EXPECT_EQ(run.withoutBarcode, 0);
    EXPECT_TRUE(run.cuts.addresses.isEmpty());
}

// A type of no rows ends a page after every label in the window; a list does the same rather
// than refusing.
TEST_F(ListPrintTest, ATypeWithNoRowsPrintsAPagePerLabelAsTheWindowDoes) {
    state.CurrentLabelType.Rows = 0;
    FakePrinterCollection other;
    other.Add(QStringLiteral("Label Writer"));
    RecordingPrinter& list = other.PrinterNamed(QStringLiteral("Label Writer"));
    const listprint::LabelRun run =
        listprint::PrintLabels(list, state, {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(run.labels, 2);
    EXPECT_EQ(run.sheets, 2);
    EXPECT_EQ(list.CountOf(QStringLiteral("NewPage")), 2);
    EXPECT_TRUE(list.ended);
}

// The fake printer's text is 10 twips wide per point and character and 23 twips high per
// point and line; its labels are 2 5/8 x 1 in (3780 x 1440 twips).
struct ShrinkCase {
    const char* label;
    double chosen;   // the label font's size
    QString address; // printed between two short ones
    double printed;  // the size it is printed at
    bool cut;        // still too large: printed as it is and named
};

void PrintTo(const ShrinkCase& c, std::ostream* os) {
    *os << c.label;
}

class ListShrinkTest : public PrintJobFixture, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(ListShrinkTest, AnAddressTooLargeForItsLabelIsPrintedJustSmallEnough) {
    const ShrinkCase& c = GetParam();
    state.LabelAddressFont.Size = c.chosen;
    FakePrinterCollection other;
    RecordingPrinter& printer = other.Add(QStringLiteral("Label Writer"));
    const QString shortOne = QStringLiteral("A Short\r\nName");
    const listprint::LabelRun run =
        listprint::PrintLabels(printer, state, {shortOne, c.address, shortOne});

    QList<double> sizes; // of each address's first line
    for (const PrintedLine& line : printer.Lines()) {
        if (line.text == QLatin1String("A Short") || line.text == c.address.section(u'\r', 0, 0)) {
            sizes.append(line.fontSize);
        }
    }
    EXPECT_EQ(sizes, QList<double>({c.chosen, c.printed, c.chosen})) << c.label;
    EXPECT_EQ(run.shrunk, c.printed < c.chosen ? 1 : 0) << c.label;
    EXPECT_EQ(run.cuts.addresses, c.cut ? QList<int>{1} : QList<int>{}) << c.label;
    EXPECT_EQ(run.cuts.warning.isEmpty(), !c.cut) << c.label;
    EXPECT_EQ(printer.fontSize, c.chosen) << "the font after the run";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListShrinkTest,
    ::testing::Values(
        ShrinkCase{"fits as chosen", 12, QStringLiteral("Twenty characters ok\r\nSecond"), 12,
                   false},
        // 40 characters: 400 twips a point, so 9.45 pt fills the label; 9.4 is the tenth below.
        ShrinkCase{"a long line", 12,
                   QStringLiteral("Forty characters in one line, just so...\r\nTown"), 9.4, false},
        // Six lines: 138 twips a point, so 10.43 pt fills the label's height.
        ShrinkCase{"many lines", 12, QStringLiteral("One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix"),
                   10.4, false},
        // 80 characters need 4800 twips even at 6 pt.
        ShrinkCase{"too long even at the smallest size", 12, QString(80, u'x'), 12, true},
        ShrinkCase{"a font chosen below the smallest size is left alone", 5, QString(80, u'x'), 5,
                   true}));

TEST_F(ListPrintTest, CutTextIsNamedForEnvelopesToo) {
    // A delivery address of 2,001 lines runs far off the paper.
    QStringList lines;
    for (int i = 0; i < 2001; ++i) {
        lines.append(QStringLiteral("Line %1").arg(i + 1));
    }
    FakePrinterCollection other;
    RecordingPrinter& printer = other.Add(QStringLiteral("Office Laser"));
    const listprint::EnvelopeRun run = listprint::PrintEnvelopes(
        printer, state, {state.DeliveryAddress, lines.join(QStringLiteral("\r\n"))}, std::nullopt);
    EXPECT_EQ(run.envelopes, 2);
    EXPECT_EQ(run.cuts.addresses, QList<int>{1});
    EXPECT_TRUE(run.cuts.warning.startsWith(QStringLiteral("Will be cut: the delivery address (")))
        << run.cuts.warning.toStdString();
    EXPECT_TRUE(run.cuts.warning.endsWith(QStringLiteral(" past the bottom edge of the paper).")))
        << run.cuts.warning.toStdString();
}

TEST_F(ListPrintTest, ARunSaysWhenItsSheetDoesNotFitThePaper) {
    state.CurrentLabelType.Rows = 16; // 16 one-inch rows from half an inch down on Letter
    FakePrinterCollection other;
    RecordingPrinter& printer = other.Add(QStringLiteral("Label Writer"));
    const listprint::LabelRun run =
        listprint::PrintLabels(printer, state, {QStringLiteral("A\r\nB")});
    EXPECT_EQ(run.cuts.sheet,
              QStringLiteral("The sheet's labels run 5.50 in past the bottom edge of the paper."));
}

} // namespace
