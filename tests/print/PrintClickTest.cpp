#include "PrintJobFixture.h"

#include <functional>

namespace {

const QString kAskEnvelope = "Ask: Are you sure you want to print this envelope?";
const QString kAskLabels = "Ask: Are you sure you want to print labels?";

// One press of Print: page, confirm switch and answer, and the side effects in order.
struct ClickCase {
    const char* label;
    qint16 tab;
    bool confirm;
    QList<int> answers;
    QStringList events;
};

class PrintClickTest : public PrintJobFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PrintClickTest, RunsThePathOfTheCurrentPage) {
    const ClickCase& c = GetParam();
    state.ConfirmPrint = c.confirm;
    // The controls hold the page, as GetControlValues would copy it.
    host.onGetControlValues = [this, &c] { state.CurrTab = c.tab; };
    for (int answer : c.answers) {
        prompts.answers.enqueue(answer);
    }

    jobs.PrintClick();

    EXPECT_EQ(events, c.events) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PrintClickTest,
    ::testing::Values(
        ClickCase{"envelope, confirmed",
                  1,
                  true,
                  {UserPrompts::kYes},
                  {"GetControlValues", kAskEnvelope, "Busy on", "Sound", "Busy off"}},
        ClickCase{
            "envelope, declined", 1, true, {UserPrompts::kNo}, {"GetControlValues", kAskEnvelope}},
        ClickCase{"envelope, no question",
                  1,
                  false,
                  {},
                  {"GetControlValues", "Busy on", "Sound", "Busy off"}},
        ClickCase{"labels, confirmed",
                  2,
                  true,
                  {UserPrompts::kYes},
                  {"GetControlValues", kAskLabels, "Busy on", "Sound", "UpdateLabelType",
                   "SetControlValues", "Busy off"}},
        ClickCase{"labels, declined: the controls are not refreshed",
                  2,
                  true,
                  {UserPrompts::kNo},
                  {"GetControlValues", kAskLabels}},
        ClickCase{"options page prints nothing", 3, true, {}, {"GetControlValues"}}));

// A job that cannot print, with the question on: the reason is shown in its place.
struct RefusalCase {
    const char* label;
    qint16 tab;
    std::function<void(MainWindowState&)> spoil;
    QStringList events;
};

class PrintRefusalTest : public PrintJobFixture,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintRefusalTest, SaysWhyWithoutAskingFirst) {
    const RefusalCase& c = GetParam();
    state.ConfirmPrint = true;
    state.CurrTab = c.tab;
    c.spoil(state);

    jobs.PrintClick();

    EXPECT_EQ(events, c.events) << c.label;
    EXPECT_TRUE(printers.selected.isEmpty()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PrintRefusalTest,
    ::testing::Values(
        RefusalCase{"no envelope type",
                    1,
                    [](MainWindowState& s) { s.CurrentEnvelopeType.Name.clear(); },
                    {"GetControlValues", "Info: An envelope type must be selected.",
                     "Focus EnvelopeTypes"}},
        RefusalCase{"no envelope printer",
                    1,
                    [](MainWindowState& s) { s.EnvelopePrinter.clear(); },
                    {"GetControlValues",
                     "Info: The printer to use for printing envelopes must be selected.", "ShowTab",
                     "Focus EnvelopePrinter", "UpdatePrintButton"}},
        RefusalCase{
            "a stored envelope type of no height",
            1,
            [](MainWindowState& s) { s.CurrentEnvelopeType.Height = 0; },
            {"GetControlValues",
             "Info: The envelope type \"Small\" cannot be printed: Envelope Height is 0 and "
             "must be greater than 0. Change the type to correct it.",
             "Focus EnvelopeTypes"}},
        RefusalCase{"a stored envelope type of negative width",
                    1,
                    [](MainWindowState& s) { s.CurrentEnvelopeType.Width = -9.5f; },
                    {"GetControlValues",
                     "Info: The envelope type \"Small\" cannot be printed: Envelope Width is -9.5 "
                     "and must be greater than 0. Change the type to correct it.",
                     "Focus EnvelopeTypes"}},
        RefusalCase{"a stored label type of no columns, asked about in the confirmation's place",
                    2,
                    [](MainWindowState& s) { s.CurrentLabelType.Columns = -5; },
                    {"GetControlValues",
                     "Info: The label type \"Address 1 x 2 5/8\" cannot be printed: Columns per "
                     "page is -5 and must be at least 1. Change the type to correct it.",
                     "Focus LabelTypes"}},
        RefusalCase{"a feed method out of range",
                    1,
                    [](MainWindowState& s) { s.FeedMethod = 12; },
                    {"GetControlValues", "Info: The feed method 12 is not one of 0 to 11."}},
        RefusalCase{
            "no label type",
            2,
            [](MainWindowState& s) { s.CurrentLabelType.Name.clear(); },
            {"GetControlValues", "Info: A label type must be selected.", "Focus LabelTypes"}},
        RefusalCase{"a label printer that is gone",
                    2,
                    [](MainWindowState& s) { s.LabelPrinter = QStringLiteral("Gone"); },
                    {"GetControlValues", "Info: The specified printer (Gone) cannot be found."}}));

using PrintClickLabelTest = PrintJobFixture;

TEST_F(PrintClickLabelTest, StoresTheAdvancedPositionAfterAPrintedRun) {
    state.CurrTab = 2;
    state.LabelNbrPrint = 4;

    jobs.PrintClick();

    ASSERT_EQ(host.stored.size(), 1);
    EXPECT_EQ(host.stored[0].ID, 3);
    EXPECT_EQ(host.stored[0].StartRow, 2);
    EXPECT_EQ(host.stored[0].StartColumn, 2);
}

TEST_F(PrintClickLabelTest, AFailedRunRefreshesTheControlsButStoresNothing) {
    state.CurrTab = 2;
    state.LabelPrinter = "Gone Printer";

    jobs.PrintClick();

    EXPECT_EQ(events, (QStringList{"GetControlValues", "Busy on",
                                   "Info: The specified printer (Gone Printer) cannot be found.",
                                   "SetControlValues", "Busy off"}));
    EXPECT_TRUE(host.stored.isEmpty());
}

TEST_F(PrintClickLabelTest, AnEnvelopeErrorIsShownAndTheBusyPointerGoesOff) {
    state.CurrTab = 1;
    Envelopes().ThrowOn("EndDoc", 1, "Could not send.");

    jobs.PrintClick();

    EXPECT_EQ(events,
              (QStringList{"GetControlValues", "Busy on", "Info: Could not send.", "Busy off"}));
}

} // namespace
