#include "PrintJobFixture.h"

namespace {

const QString kNoZip =
    "You have barcode printing enabled but a valid zip code was not found in the address.  "
    "Do you want to print this envelope without a barcode?";

using EnvelopePrintTest = PrintJobFixture;

// Feed method, orientation, first return line, first delivery line: a 6.5 x 3.625 inch
// envelope (return offsets 0.25, 0.25; delivery 2.75, 1.5) on US Letter.
struct FeedCase {
    int feedMethod;
    int orientation;
    double returnX, returnY, deliveryX, deliveryY;
};

class EnvelopeFeedTest : public PrintJobFixture, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(EnvelopeFeedTest, PlacesBothBlocksByTheFeedMethod) {
    const FeedCase c = GetParam();
    state.FeedMethod = qint16(c.feedMethod);

    jobs.EnvelopePrint();

    RecordingPrinter& printer = Envelopes();
    ASSERT_TRUE(printer.ended);
    EXPECT_EQ(printer.orientation, c.orientation);
    const QList<PrintedLine> lines = printer.Lines();
    ASSERT_EQ(lines.size(), 6);
    // Return lines in 10 points (230 twips a line), delivery lines in 12 (276).
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[k], (PrintedLine{c.returnX, c.returnY + 230 * k, lines[k].text, 1, 10}));
        EXPECT_EQ(lines[3 + k],
                  (PrintedLine{c.deliveryX, c.deliveryY + 276 * k, lines[3 + k].text, 1, 12}));
    }
    EXPECT_EQ(lines[0].text, "Ann Sender");
    EXPECT_EQ(lines[5].text, "Springfield, IL 62704");
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, EnvelopeFeedTest,
                         ::testing::Values(FeedCase{0, 2, 6840, 360, 10440, 2160},  // right, top
                                           FeedCase{1, 2, 6840, 3870, 10440, 5670}, // right, middle
                                           FeedCase{2, 2, 6840, 7380, 10440, 9180}, // right, bottom
                                           FeedCase{3, 1, 360, 360, 3960, 2160},    // left, top
                                           FeedCase{4, 1, 1800, 360, 5400, 2160},   // centre, top
                                           FeedCase{5, 1, 3240, 360, 6840, 2160},   // right, top
                                           FeedCase{6, 2, 360, 360, 3960, 2160},    // left, top
                                           FeedCase{7, 2, 360, 3870, 3960, 5670},   // left, middle
                                           FeedCase{8, 2, 360, 7380, 3960, 9180},   // left, bottom
                                           FeedCase{9, 1, 3240, 360, 6840, 2160},   // right, top
                                           FeedCase{10, 1, 1800, 360, 5400, 2160},  // centre, top
                                           FeedCase{11, 1, 360, 360, 3960, 2160})); // left, top

TEST_F(EnvelopePrintTest, UprightMiddleOnALandscapeLetterPage) {
    state.FeedMethod = 1;
    state.CurrentEnvelopeType = {2, "#10", 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f, false};
    state.PrintReturn = false;

    jobs.EnvelopePrint();

    const QList<PrintedLine> lines = Envelopes().Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].x, 8280);
    EXPECT_EQ(lines[0].y, 6030);
}

TEST_F(EnvelopePrintTest, AnInvalidFeedMethodPrintsNothing) {
    state.FeedMethod = 12;
    jobs.EnvelopePrint();
    EXPECT_EQ(prompts.infos, QStringList{"The feed method 12 is not one of 0 to 11."});
    EXPECT_TRUE(Envelopes().Lines().isEmpty());
    EXPECT_FALSE(Envelopes().ended);
}

// One envelope job whose checks stop it: the state change, the answers, and what it shows.
struct CheckCase {
    const char* label;
    std::function<void(MainWindowState&)> change;
    QList<int> answers;
    QStringList events;
    qint16 currTab;
};

class EnvelopeCheckTest : public PrintJobFixture,
                          public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EnvelopeCheckTest, StopsAtTheFirstFailingCheck) {
    const CheckCase& c = GetParam();
    state.CurrTab = 1;
    c.change(state);
    for (int answer : c.answers) {
        prompts.answers.enqueue(answer);
    }

    jobs.EnvelopePrint();

    EXPECT_EQ(events, c.events) << c.label;
    EXPECT_EQ(state.CurrTab, c.currTab);
    EXPECT_TRUE(printers.selected.isEmpty());
    EXPECT_TRUE(Envelopes().Lines().isEmpty());
    EXPECT_FALSE(Envelopes().ended);
    EXPECT_TRUE(soundAfterEndDoc.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, EnvelopeCheckTest,
    ::testing::Values(CheckCase{"no zip, answered No, comes before the missing type",
                                [](MainWindowState& s) {
                                    s.PrintBarcode = true;
                                    s.DeliveryAddress = "Bob\r\nSpringfield, IL 62704 USA";
                                    s.CurrentEnvelopeType.Name.clear();
                                },
                                {UserPrompts::kNo},
                                {"Ask: " + kNoZip},
                                1},
                      CheckCase{"no zip, answered Yes, then the missing type",
                                [](MainWindowState& s) {
                                    s.PrintBarcode = true;
                                    s.DeliveryAddress = "62704";
                                    s.CurrentEnvelopeType.Name.clear();
                                },
                                {UserPrompts::kYes},
                                {"Ask: " + kNoZip, "Info: An envelope type must be selected.",
                                 "Focus EnvelopeTypes"},
                                1},
                      CheckCase{"type and printer missing: only the type",
                                [](MainWindowState& s) {
                                    s.CurrentEnvelopeType.Name.clear();
                                    s.EnvelopePrinter.clear();
                                },
                                {},
                                {"Info: An envelope type must be selected.", "Focus EnvelopeTypes"},
                                1},
                      CheckCase{
                          "printer missing: the Options page comes to the front",
                          [](MainWindowState& s) { s.EnvelopePrinter.clear(); },
                          {},
                          {"Info: The printer to use for printing envelopes must be selected.",
                           "ShowTab", "Focus EnvelopePrinter", "UpdatePrintButton"},
                          3},
                      CheckCase{"printer removed",
                                [](MainWindowState& s) { s.EnvelopePrinter = "Old Inkjet"; },
                                {},
                                {"Info: The specified printer (Old Inkjet) cannot be found."},
                                1},
                      CheckCase{"printer name differs in more than case",
                                [](MainWindowState& s) { s.EnvelopePrinter = "office  laser"; },
                                {},
                                {"Info: The specified printer (office  laser) cannot be found."},
                                1}));

// Printers are found by the one rule the list commands use too: letter case ignored.
TEST_F(EnvelopePrintTest, APrinterSavedInAnotherCasePrintsOnIt) {
    state.EnvelopePrinter = "office laser";
    jobs.EnvelopePrint();
    EXPECT_EQ(events, QStringList{"Sound"});
    EXPECT_TRUE(Envelopes().ended);
    EXPECT_FALSE(Envelopes().Lines().isEmpty());
}

TEST_F(EnvelopePrintTest, AsksForHighQualityOnThePrinterCurrentBeforeTheJob) {
    state.EnvelopePrinter = "Old Inkjet";
    jobs.EnvelopePrint();
    EXPECT_EQ(Labels().quality, Printer::kHighQuality); // the default printer
    EXPECT_EQ(Envelopes().quality, 0);

    state.EnvelopePrinter = "Office Laser";
    jobs.EnvelopePrint();
    jobs.EnvelopePrint();
    // The envelope printer stays current, so the second job's request reaches it.
    EXPECT_EQ(printers.CurrentIndex(), 0);
    EXPECT_EQ(Envelopes().CallsOf("SetPrintQuality").size(), 1);
}

TEST_F(EnvelopePrintTest, DrawsTheBarcodeAboveTheDeliveryAddress) {
    state.PrintBarcode = true;
    jobs.EnvelopePrint();

    RecordingPrinter& printer = Envelopes();
    const QList<QRectF> bars = printer.Boxes();
    ASSERT_EQ(bars.size(), 32);
    EXPECT_NEAR(bars.first().left(), 5400, 1e-3);
    EXPECT_NEAR(bars.first().top(), 2160, 1e-3);
    EXPECT_NEAR(bars.last().left(), 5400 + 2015, 1e-3);
    const QList<PrintedLine> lines = printer.Lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].y, 360); // the return address does not move
    EXPECT_EQ(lines[3].x, 5400);
    EXPECT_NEAR(lines[3].y, 2160 + 309.6, 1e-3);
    EXPECT_NEAR(lines[4].y, 2160 + 309.6 + 276, 1e-3);
    // The bars come after the delivery font is set and before its first line.
    const QStringList ops = printer.Ops();
    EXPECT_LT(ops.lastIndexOf("SetForeColor"), ops.indexOf("Line"));
    EXPECT_LT(ops.lastIndexOf("Line"), ops.indexOf("Print", ops.lastIndexOf("SetForeColor")));
}

TEST_F(EnvelopePrintTest, WithoutAZipYesPrintsWithoutBarcodeAtTheOwnOrigin) {
    state.PrintBarcode = true;
    state.DeliveryAddress = "Bob Receiver\r\nSpringfield, IL 62704.";
    prompts.Answer({UserPrompts::kYes});

    jobs.EnvelopePrint();

    EXPECT_EQ(prompts.questions, QStringList{kNoZip});
    EXPECT_TRUE(Envelopes().Boxes().isEmpty());
    ASSERT_EQ(Envelopes().Lines().size(), 5);
    EXPECT_EQ(Envelopes().Lines()[3].y, 2160);
    EXPECT_TRUE(Envelopes().ended);
}

TEST_F(EnvelopePrintTest, WithoutReturnOnlyTheDeliveryBlockAndNoScaleMode) {
    state.PrintReturn = false;
    jobs.EnvelopePrint();
    const QList<PrintedLine> lines = Envelopes().Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, "Bob Receiver");
    EXPECT_EQ(Envelopes().CountOf("SetScaleMode"), 0);
}

TEST_F(EnvelopePrintTest, AnEmptyLineStillTakesALineHeight) {
    state.ReturnAddress = "Ann Sender\r\n\r\nDover, DE 19901";
    jobs.EnvelopePrint();
    const QList<PrintedLine> lines = Envelopes().Lines();
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].y - lines[0].y, 2 * 230);
}

// A lone CR or LF inside an address (pasted, or from a hand-edited file) is a line break on
// the page as well, each one a break of its own.
struct LineBreakCase {
    const char* address;
    QStringList printed;
};

class EnvelopeLineBreakTest : public PrintJobFixture,
                              public ::testing::WithParamInterface<LineBreakCase> {};

TEST_P(EnvelopeLineBreakTest, EveryLineEndBreaksTheLineOnThePage) {
    state.PrintReturn = false;
    state.DeliveryAddress = QString::fromLatin1(GetParam().address);
    jobs.EnvelopePrint();
    const QList<PrintedLine> lines = Envelopes().Lines();
    QStringList texts;
    for (const PrintedLine& line : lines) {
        texts << line.text;
    }
    EXPECT_EQ(texts, GetParam().printed);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].y - lines[i - 1].y, 276) << i; // Times New Roman 12
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeLineBreakTest,
    ::testing::Values(LineBreakCase{"Bob\r\nOak St", {"Bob", "Oak St"}},
                      LineBreakCase{"Bob\nOak St", {"Bob", "Oak St"}},
                      LineBreakCase{"Bob\rOak St", {"Bob", "Oak St"}},
                      LineBreakCase{"Bob\n\nOak St\rDover", {"Bob", "", "Oak St", "Dover"}},
                      LineBreakCase{"Bob\r\r\nOak St", {"Bob", "", "Oak St"}},
                      LineBreakCase{"Bob\n\r\nOak St\n", {"Bob", "", "Oak St", ""}}));

TEST_F(EnvelopePrintTest, SetsUpThePrinterInOrder) {
    host.paperBin = 4;
    jobs.EnvelopePrint();

    RecordingPrinter& printer = Envelopes();
    const QStringList ops = printer.Ops();
    const QStringList setup = {"SetOrientation",   "SetPaperBin",   "SetFontName",
                               "SetFontBold",      "SetFontItalic", "SetFontStrikethru",
                               "SetFontUnderline", "SetFontSize",   "SetForeColor",
                               "SetScaleMode",     "SetCurrentX"};
    EXPECT_EQ(ops.mid(0, setup.size()), setup);
    EXPECT_EQ(printer.CountOf("SetPrintQuality"), 0); // asked on the default printer
    EXPECT_EQ(ops.last(), "EndDoc");
    EXPECT_EQ(printer.paperBin, 4);
    EXPECT_EQ(printer.scaleMode, Printer::kScaleTwips);
    // The delivery font is the last one set: bold -1 and italic 1 are both on.
    EXPECT_EQ(printer.fontName, "Times New Roman");
    EXPECT_TRUE(printer.fontBold);
    EXPECT_TRUE(printer.fontItalic);
    EXPECT_FALSE(printer.fontStrikethru);
    EXPECT_TRUE(printer.fontUnderline);
    EXPECT_EQ(printer.foreColor, 0xFF);
    EXPECT_EQ(soundAfterEndDoc, QList<bool>{true});
}

TEST_F(EnvelopePrintTest, WithoutASelectedSourceThePrinterKeepsItsBin) {
    host.paperBin.reset();
    jobs.EnvelopePrint();
    EXPECT_EQ(Envelopes().CountOf("SetPaperBin"), 0);
    EXPECT_TRUE(Envelopes().ended);
}

TEST_F(EnvelopePrintTest, AnErrorAfterDrawingBeganSendsNothing) {
    Envelopes().ThrowOn("Print", 4, "The printer is out of paper.");
    jobs.EnvelopePrint();

    EXPECT_EQ(prompts.infos, QStringList{"The printer is out of paper."});
    EXPECT_EQ(Envelopes().Lines().size(), 3);
    EXPECT_EQ(Envelopes().CountOf("EndDoc"), 0);
    EXPECT_TRUE(soundAfterEndDoc.isEmpty());
}

TEST_F(EnvelopePrintTest, ErrorsOfSelectingAndOfTheQualityAreShown) {
    printers.selectError = "The printer is offline.";
    jobs.EnvelopePrint();
    EXPECT_EQ(prompts.infos, QStringList{"The printer is offline."});

    printers.selectError.clear();
    // The first job asked the default printer already.
    Labels().ThrowOn("SetPrintQuality", 2, "No quality.");
    jobs.EnvelopePrint();
    EXPECT_EQ(prompts.infos.last(), "No quality.");
    EXPECT_FALSE(Envelopes().ended);
}

} // namespace
