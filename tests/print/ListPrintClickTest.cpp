// The window's list runs over the list job: the question, the progress that may stop a run
// before anything is sent, and what is stored after.
#include "PrintJobFixture.h"

#include <optional>

namespace {

const QStringList kAddresses = {
    QStringLiteral("Ann One\r\n1 Elm St\r\nTown, IL 62701"),
    QStringLiteral("Bob Two\r\n2 Elm St\r\nTown, IL 62702"),
    QStringLiteral("Cy Three\r\n3 Elm St\r\nTown, IL 62703"),
    QStringLiteral("Di Four\r\n4 Elm St\r\nTown, IL 62704"),
};

struct ListClickCase {
    const char* label;
    qint16 tab;
    bool confirm;
    QList<int> answers;
    std::optional<int> stopAt; // the progress says stop once this many are drawn
    PrintJobs::ListOutcome outcome;
    QStringList events;
};

void PrintTo(const ListClickCase& c, std::ostream* os) {
    *os << c.label;
}

class ListPrintClickTest : public PrintJobFixture,
                           public ::testing::WithParamInterface<ListClickCase> {
protected:
    ListPrintClickTest() {
        // Intelligent Mail serials 42 on, so that a run takes and gives back what it uses.
        state.PrintBarcode = true;
        state.Barcode.BarcodeKind = BarcodeSettings::kIntelligentMail;
        state.Barcode.MailerID = QStringLiteral("123456");
        state.Barcode.SerialNumber = 42;
        host.storedSerial = 42;
        // A list prints one label an address, whatever the number to print says.
        state.LabelNbrPrint = 0;
    }
};

} // namespace

TEST_P(ListPrintClickTest, RunsTheListOnTheCurrentPage) {
    const ListClickCase& c = GetParam();
    state.ConfirmPrint = c.confirm;
    host.onGetControlValues = [this, &c] { state.CurrTab = c.tab; };
    for (int answer : c.answers) {
        prompts.answers.enqueue(answer);
    }
    QList<int> reported;
    const auto progress = [&](int drawn) {
        reported.append(drawn);
        return !c.stopAt || drawn < *c.stopAt;
    };

    const PrintJobs::ListRunResult result = jobs.ListPrintClick(kAddresses, progress);

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(result.Outcome, c.outcome);
    const bool printed = c.outcome == PrintJobs::ListOutcome::Printed;
    RecordingPrinter& printer = c.tab == tabs::kLabels ? Labels() : Envelopes();
    EXPECT_EQ(printer.ended, printed);
    if (printed) {
        EXPECT_EQ(reported, (QList<int>{1, 2, 3, 4}));
        EXPECT_EQ(result.Pieces, 4);
    } else if (c.stopAt) {
        EXPECT_EQ(reported.size(), *c.stopAt);
    }
    if (c.tab == tabs::kLabels) {
        // Four labels from column 1, row 1 of a three-across sheet: next at column 2, row 2.
        EXPECT_EQ(state.CurrentLabelType.StartColumn, printed ? 2.0f : 1.0f);
        EXPECT_EQ(state.CurrentLabelType.StartRow, printed ? 2.0f : 1.0f);
        EXPECT_EQ(host.stored.size(), printed ? 1 : 0);
    } else {
        EXPECT_EQ(state.Barcode.SerialNumber, printed ? 46 : 42);
        EXPECT_EQ(host.storedSerial, printed ? 46 : 42);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ListPrintClickTest,
    ::testing::Values(
        ListClickCase{"labels, confirmed",
                      tabs::kLabels,
                      true,
                      {UserPrompts::kYes},
                      std::nullopt,
                      PrintJobs::ListOutcome::Printed,
                      {"GetControlValues", "Ask: Are you sure you want to print 4 labels?",
                       "UpdateLabelType", "Sound", "SetControlValues"}},
        ListClickCase{"labels, declined",
                      tabs::kLabels,
                      true,
                      {UserPrompts::kNo},
                      std::nullopt,
                      PrintJobs::ListOutcome::NotPrinted,
                      {"GetControlValues", "Ask: Are you sure you want to print 4 labels?",
                       "SetControlValues"}},
        ListClickCase{"labels, stopped after two",
                      tabs::kLabels,
                      false,
                      {},
                      2,
                      PrintJobs::ListOutcome::Cancelled,
                      {"GetControlValues", "SetControlValues"}},
        ListClickCase{"labels, stopped as the last was drawn: still nothing sent",
                      tabs::kLabels,
                      false,
                      {},
                      4,
                      PrintJobs::ListOutcome::Cancelled,
                      {"GetControlValues", "SetControlValues"}},
        ListClickCase{"envelopes, confirmed",
                      tabs::kEnvelopes,
                      true,
                      {UserPrompts::kYes},
                      std::nullopt,
                      PrintJobs::ListOutcome::Printed,
                      {"GetControlValues", "Ask: Are you sure you want to print 4 envelopes?",
                       "TakeSerialNumbers 42 4", "Sound", "GiveBackSerialNumbers 46 46"}},
        ListClickCase{
            "envelopes, stopped after three: the serials go back",
            tabs::kEnvelopes,
            false,
            {},
            3,
            PrintJobs::ListOutcome::Cancelled,
            {"GetControlValues", "TakeSerialNumbers 42 4", "GiveBackSerialNumbers 46 42"}},
        ListClickCase{"options page prints nothing",
                      tabs::kOptions,
                      true,
                      {},
                      std::nullopt,
                      PrintJobs::ListOutcome::NotPrinted,
                      {"GetControlValues"}}));

// A list run checks the window's start position as the label job does, and says why it
// cannot print before anything is asked.
TEST_F(PrintJobFixture, AListRunWithAStartOffTheSheetIsRefusedBeforeTheQuestion) {
    state.ConfirmPrint = true;
    host.onGetControlValues = [this] {
        state.CurrTab = tabs::kLabels;
        state.CurrentLabelType.StartRow = 11;
    };
    const PrintJobs::ListRunResult result = jobs.ListPrintClick(kAddresses);
    EXPECT_EQ(result.Outcome, PrintJobs::ListOutcome::NotPrinted);
    ASSERT_GE(events.size(), 2);
    EXPECT_TRUE(events[1].startsWith(QStringLiteral("Info: "))) << events.join(u'|').toStdString();
    EXPECT_FALSE(events.join(u'|').contains(QStringLiteral("Ask:")));
    EXPECT_FALSE(Labels().ended);
}
