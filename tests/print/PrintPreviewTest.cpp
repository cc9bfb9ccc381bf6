// The previews of the two jobs: drawn by the jobs' own drawing on any printer, placed on the
// chosen printer's paper, and built without selecting a printer or asking anything.
#include "PrintJobFixture.h"

#include <QQueue>

namespace {

// The no-op observer the jobs' drawing may be given.
PrintPartObserver* const kNoObserver = nullptr;

using PrintPreviewTest = PrintJobFixture;

// A preview run on a fresh recording printer of the same paper.
RecordingPrinter DrawOn(const PrintPreview& preview, QSize portrait) {
    RecordingPrinter printer;
    printer.portraitSize = portrait;
    printer.landscapeSize = portrait.transposed();
    printer.SetOrientation(preview.Orientation);
    printer.calls.clear();
    preview.Draw(printer, kNoObserver);
    return printer;
}

TEST_F(PrintPreviewTest, TheEnvelopePreviewDrawsExactlyWhatTheJobPrints) {
    for (const int feedMethod : {1, 4, 9}) {
        for (const bool barcode : {false, true}) {
            SCOPED_TRACE(feedMethod * 10 + int(barcode));
            state.FeedMethod = qint16(feedMethod);
            state.PrintBarcode = barcode;
            Envelopes().calls.clear();
            const PrintPreview preview = jobs.EnvelopePreview();
            ASSERT_TRUE(preview.Drawable);
            EXPECT_TRUE(printers.selected.isEmpty()) << "the preview selects no printer";

            jobs.EnvelopePrint();
            QList<PrinterCall> printed = Envelopes().calls;
            // The job's own steps before its drawing: quality, orientation, bin.
            while (!printed.isEmpty() && printed.front().op != QStringLiteral("SetFontName")) {
                printed.pop_front();
            }
            ASSERT_EQ(printed.takeLast().op, QStringLiteral("EndDoc"));
            EXPECT_EQ(DrawOn(preview, {12240, 15840}).calls, printed);
            printers.selected.clear();
        }
    }
}

struct EnvelopeOutlineCase {
    int feedMethod;
    QSize paper; // portrait
    int orientation;
    QRectF envelope;
};

class EnvelopeOutlineTest : public PrintJobFixture,
                            public ::testing::WithParamInterface<EnvelopeOutlineCase> {};

TEST_P(EnvelopeOutlineTest, TheOutlineLiesWhereTheFeedMethodPutsTheEnvelope) {
    const EnvelopeOutlineCase& c = GetParam();
    Envelopes().portraitSize = c.paper;
    state.FeedMethod = qint16(c.feedMethod);
    const PrintPreview preview = jobs.EnvelopePreview();
    ASSERT_TRUE(preview.Drawable);
    EXPECT_EQ(preview.Paper, c.paper);
    EXPECT_EQ(preview.Orientation, c.orientation);
    ASSERT_TRUE(preview.Envelope.has_value());
    EXPECT_EQ(*preview.Envelope, c.envelope);
}

// The 6.5 x 3.625 inch envelope: 9360 x 5220 twips.
INSTANTIATE_TEST_SUITE_P(
    FeedMethods, EnvelopeOutlineTest,
    ::testing::Values(
        EnvelopeOutlineCase{4, {12240, 15840}, Printer::kPortrait, {1440, 0, 9360, 5220}},
        EnvelopeOutlineCase{3, {12240, 15840}, Printer::kPortrait, {0, 0, 9360, 5220}},
        EnvelopeOutlineCase{9, {12240, 15840}, Printer::kPortrait, {2880, 0, 9360, 5220}},
        EnvelopeOutlineCase{1, {12240, 15840}, Printer::kLandscape, {6480, 3510, 9360, 5220}},
        EnvelopeOutlineCase{8, {12240, 15840}, Printer::kLandscape, {0, 7020, 9360, 5220}},
        // A4 paper: 11906 x 16838 twips.
        EnvelopeOutlineCase{4, {11906, 16838}, Printer::kPortrait, {1273, 0, 9360, 5220}}));

TEST_F(PrintPreviewTest, AJobThatCannotPrintHasNoPictureButItsReason) {
    struct Break {
        std::function<void(MainWindowState&)> spoil;
        QString reason;
    };
    const std::vector<Break> breaks{
        {[](MainWindowState& s) { s.CurrentEnvelopeType.Name.clear(); },
         "An envelope type must be selected."},
        {[](MainWindowState& s) { s.EnvelopePrinter.clear(); },
         "The printer to use for printing envelopes must be selected."},
        {[](MainWindowState& s) { s.EnvelopePrinter = QStringLiteral("Old Inkjet"); },
         "The specified printer (Old Inkjet) cannot be found."},
        {[](MainWindowState& s) { s.FeedMethod = 12; },
         "The feed method 12 is not one of 0 to 11."},
        {[](MainWindowState& s) { s.CurrentLabelType.Name.clear(); },
         "A label type must be selected."},
        {[](MainWindowState& s) { s.LabelPrinter.clear(); },
         "The printer to use for printing labels must be selected."},
        {[](MainWindowState& s) { s.LabelPrinter = QStringLiteral("Gone"); },
         "The specified printer (Gone) cannot be found."},
        {[](MainWindowState& s) { s.CurrentLabelType.StartRow = 40000; },
         "Start at row must be between 1 and 10: the label type \"Address 1 x 2 5/8\" has 3 "
         "columns and 10 rows."},
        {[](MainWindowState& s) { s.LabelNbrPrint = 0; },
         "There is nothing to print: Number to print is 0."},
        {[](MainWindowState& s) { s.CurrentLabelType.Rows = 0; },
         "The label type \"Address 1 x 2 5/8\" cannot be printed: Rows per page is 0 and must be "
         "at least 1. Change the type to correct it."},
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        SCOPED_TRACE(i);
        MainWindowState saved = state;
        breaks[i].spoil(state);
        const PrintPreview preview = i < 4 ? jobs.EnvelopePreview() : jobs.LabelsPreview();
        EXPECT_FALSE(preview.Drawable);
        EXPECT_EQ(preview.Reason, breaks[i].reason);
        state = saved;
    }
    EXPECT_TRUE(jobs.EnvelopePreview().Drawable);
    EXPECT_TRUE(jobs.EnvelopePreview().Reason.isEmpty());
    EXPECT_TRUE(jobs.LabelsPreview().Drawable);
    EXPECT_TRUE(printers.selected.isEmpty());
    EXPECT_TRUE(prompts.questions.isEmpty());
}

// A 3 x 10 sheet: start row and column, labels, then what the preview says and draws.
struct LabelRunCase {
    const char* label;
    float startRow, startColumn;
    qint16 count;
    int drawnOnFirstSheet;
    int usedLabels;
    QString summary;
};

class LabelPreviewTest : public PrintJobFixture,
                         public ::testing::WithParamInterface<LabelRunCase> {};

TEST_P(LabelPreviewTest, ShowsTheFirstSheetAndSumsUpTheRun) {
    const LabelRunCase& c = GetParam();
    state.CurrentLabelType.StartRow = c.startRow;
    state.CurrentLabelType.StartColumn = c.startColumn;
    state.LabelNbrPrint = c.count;
    state.LabelAddress = QStringLiteral("Bob Receiver\r\nSpringfield, IL 62704");

    const PrintPreview preview = jobs.LabelsPreview();
    ASSERT_TRUE(preview.Drawable) << c.label;
    EXPECT_EQ(preview.RunSummary, c.summary) << c.label;
    EXPECT_EQ(preview.SheetLabels.size(), 30);
    EXPECT_EQ(preview.UsedLabels.size(), c.usedLabels) << c.label;
    EXPECT_FALSE(preview.Envelope.has_value());

    const RecordingPrinter drawn = DrawOn(preview, {12240, 15840});
    EXPECT_EQ(drawn.CountOf(QStringLiteral("Print")), 2 * c.drawnOnFirstSheet) << c.label;
    // The first label drawn is where the job prints its first label.
    jobs.LabelsPrint();
    const QList<PrintedLine> printed = Labels().Lines();
    if (c.count > 0) {
        EXPECT_EQ(drawn.Lines().front(), printed.front()) << c.label;
    }
    // The summary's next label is where the job leaves the start position.
    if (!c.summary.isEmpty()) {
        EXPECT_TRUE(c.summary.endsWith(QStringLiteral("column %1, row %2")
                                           .arg(state.CurrentLabelType.StartColumn)
                                           .arg(state.CurrentLabelType.StartRow)))
            << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LabelPreviewTest,
    ::testing::Values(
        LabelRunCase{"a few labels on a fresh sheet", 1, 1, 4, 4, 0, {}},
        LabelRunCase{"exactly one sheet", 1, 1, 30, 30, 0, {}},
        LabelRunCase{"from row 2, column 2", 2, 2, 5, 5, 4, {}},
        LabelRunCase{"last place, two labels", 10, 3, 2, 1, 29,
                     QStringLiteral("2 sheets, 2 labels, next label: column 2, row 1")},
        LabelRunCase{"three sheets from row 1", 1, 1, 75, 30, 0,
                     QStringLiteral("3 sheets, 75 labels, next label: column 1, row 6")},
        LabelRunCase{"two full sheets", 1, 1, 60, 30, 0,
                     QStringLiteral("2 sheets, 60 labels, next label: column 1, row 1")}));

// The confirmation, scripted: the question it got and the preview with it.
class ScriptedConfirmation : public PrintConfirmation {
public:
    int Confirm(const QString& question, const PrintPreview& preview) override {
        questions.append(question);
        drawable.append(preview.Drawable);
        return answers.dequeue();
    }
    QStringList questions;
    QList<bool> drawable;
    QQueue<int> answers;
};

TEST_F(PrintPreviewTest, TheConfirmationGetsTheQuestionAndThePage) {
    ScriptedConfirmation confirmation;
    PrintJobs confirmed(
        state, printers, prompts, host, [] {}, &confirmation);
    state.ConfirmPrint = true;
    for (const int answer :
         {UserPrompts::kNo, UserPrompts::kYes, UserPrompts::kNo, UserPrompts::kYes}) {
        confirmation.answers.enqueue(answer);
    }
    for (const qint16 tab : {tabs::kEnvelopes, tabs::kEnvelopes, tabs::kLabels, tabs::kLabels}) {
        host.onGetControlValues = [this, tab] { state.CurrTab = tab; };
        confirmed.PrintClick();
    }
    EXPECT_EQ(confirmation.questions, (QStringList{"Are you sure you want to print this envelope?",
                                                   "Are you sure you want to print this envelope?",
                                                   "Are you sure you want to print labels?",
                                                   "Are you sure you want to print labels?"}));
    EXPECT_EQ(confirmation.drawable, (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(prompts.questions.isEmpty()) << "no second question";
    // Only the answers Yes printed.
    EXPECT_EQ(Envelopes().CountOf(QStringLiteral("EndDoc")), 1);
    EXPECT_EQ(Labels().CountOf(QStringLiteral("EndDoc")), 1);
}

// A number typed on the Labels page that cannot print: a message and the focus on its box,
// with the confirmation on or off, and nothing asked, shown or printed.
struct TypedValueCase {
    const char* label;
    std::function<void(MainWindowState&)> type;
    QString message;
    QString focus;
};

class TypedValueTest : public PrintJobFixture,
                       public ::testing::WithParamInterface<TypedValueCase> {};

TEST_P(TypedValueTest, IsRefusedBeforeAnythingIsAsked) {
    const TypedValueCase& c = GetParam();
    ScriptedConfirmation confirmation;
    confirmation.answers.enqueue(UserPrompts::kYes);
    PrintJobs confirmed(
        state, printers, prompts, host, [] {}, &confirmation);
    host.onGetControlValues = [this, &c] {
        state.CurrTab = tabs::kLabels;
        c.type(state);
    };
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm on" : "confirm off");
        events.clear();
        state.ConfirmPrint = confirm;

        confirmed.PrintClick();

        EXPECT_EQ(events, (QStringList{"GetControlValues", "Info: " + c.message, c.focus}))
            << c.label;
    }
    EXPECT_TRUE(confirmation.questions.isEmpty());
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(printers.selected.isEmpty());
    EXPECT_TRUE(Labels().calls.isEmpty());
    EXPECT_TRUE(host.stored.isEmpty());
}

const QString kSheet =
    QStringLiteral("the label type \"Address 1 x 2 5/8\" has 3 columns and 10 rows.");

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedValueTest,
    ::testing::Values(
        TypedValueCase{"number to print 0", [](MainWindowState& s) { s.LabelNbrPrint = 0; },
                       "There is nothing to print: Number to print is 0.", "Focus NumberToPrint"},
        TypedValueCase{"number to print -4", [](MainWindowState& s) { s.LabelNbrPrint = -4; },
                       "There is nothing to print: Number to print is -4.", "Focus NumberToPrint"},
        TypedValueCase{"column 5 of 3",
                       [](MainWindowState& s) { s.CurrentLabelType.StartColumn = 5; },
                       "Start at column must be between 1 and 3: " + kSheet, "Focus StartColumn"},
        TypedValueCase{"row 12 of 10", [](MainWindowState& s) { s.CurrentLabelType.StartRow = 12; },
                       "Start at row must be between 1 and 10: " + kSheet, "Focus StartRow"},
        TypedValueCase{"row -1", [](MainWindowState& s) { s.CurrentLabelType.StartRow = -1; },
                       "Start at row must be between 1 and 10: " + kSheet, "Focus StartRow"}));

} // namespace
