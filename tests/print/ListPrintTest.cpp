// A list run is the window's job over many addresses: a list of one address makes exactly the
// printer calls of the window's job, and a longer list repeats the same drawing.
#include "print/ListPrint.h"

#include "PrintJobFixture.h"

namespace {

using ListPrintTest = PrintJobFixture;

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
    EXPECT_EQ(list.calls, window);
    EXPECT_EQ(run.nextColumn, 2);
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
    EXPECT_EQ(list.calls, window);
    EXPECT_EQ(run.withoutBarcode, 0);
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

} // namespace
