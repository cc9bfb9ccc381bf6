#include "PrintJobFixture.h"
#include "print/LabelGrid.h"
#include "print/PrintError.h"

namespace {

using LabelsPrintTest = PrintJobFixture;

// Where each printed label's first line went: row and column back from its corner.
struct Place {
    int page, row, column;
    friend bool operator==(const Place&, const Place&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& p) {
        return out << "page " << p.page << " row " << p.row << " column " << p.column;
    }
};

QList<Place> Places(const RecordingPrinter& printer, const LabelType& type, int linesPerLabel) {
    QList<Place> places;
    const QList<PrintedLine> lines = printer.Lines();
    for (int i = 0; i < lines.size(); i += linesPerLabel) {
        const double column = (lines[i].x / 1440 - type.LeftMargin) / type.Width + 1;
        const double row = (lines[i].y / 1440 - type.TopMargin) / type.Height + 1;
        places.append({lines[i].page, int(std::lround(row)), int(std::lround(column))});
    }
    return places;
}

TEST_F(LabelsPrintTest, FromTheLastPlaceOfASheetOntoTheNext) {
    state.CurrentLabelType.StartRow = 10;
    state.CurrentLabelType.StartColumn = 3;
    state.LabelNbrPrint = 2;

    EXPECT_TRUE(jobs.LabelsPrint());

    EXPECT_EQ(Places(Labels(), state.CurrentLabelType, 2), (QList<Place>{{1, 10, 3}, {2, 1, 1}}));
    EXPECT_EQ(Labels().CountOf("NewPage"), 1);
    EXPECT_EQ(state.CurrentLabelType.StartRow, 1);
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 2);
    EXPECT_EQ(soundAfterEndDoc, QList<bool>{true});
}

TEST_F(LabelsPrintTest, AFullSheetEndsWithAPageBreakRightBeforeEndDoc) {
    state.LabelNbrPrint = 30;

    EXPECT_TRUE(jobs.LabelsPrint());

    const QList<Place> places = Places(Labels(), state.CurrentLabelType, 2);
    ASSERT_EQ(places.size(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(places[i], (Place{1, i / 3 + 1, i % 3 + 1}));
    }
    const QStringList ops = Labels().Ops();
    EXPECT_EQ(ops.count("NewPage"), 1);
    EXPECT_EQ(ops.mid(ops.size() - 2), (QStringList{"NewPage", "EndDoc"}));
    EXPECT_EQ(state.CurrentLabelType.StartRow, 1);
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 1);
}

TEST_F(LabelsPrintTest, StartValuesRoundHalfToEven) {
    state.CurrentLabelType.Columns = 5;
    state.CurrentLabelType.StartRow = 2.5f;
    state.CurrentLabelType.StartColumn = 3.5f;

    jobs.LabelsPrint();

    EXPECT_EQ(Places(Labels(), state.CurrentLabelType, 2), (QList<Place>{{1, 2, 4}}));
}

TEST(LabelGridTest, RoundStartValue) {
    const struct {
        double in;
        qint16 out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},         {3.5, 4},        {-2.5, -2},
                 {2.4, 2}, {2.6, 3}, {32767.4, 32767}, {-32768, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(labelgrid::RoundStartValue(c.in), c.out) << c.in;
    }
    for (double bad : {32767.6, -32769.0, 1e9, std::nan("")}) {
        EXPECT_THROW(labelgrid::RoundStartValue(bad), PrintError) << bad;
    }
}

TEST_F(LabelsPrintTest, LabelCornersFollowMarginsAndSizes) {
    state.CurrentLabelType.StartRow = 3;
    state.CurrentLabelType.StartColumn = 2;
    state.LabelNbrPrint = 1;

    jobs.LabelsPrint();

    const QList<PrintedLine> lines = Labels().Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].x, 4140);
    EXPECT_EQ(lines[0].y, 3600);
    EXPECT_EQ(lines[1].x, 4140);
    EXPECT_EQ(lines[1].y, 3600 + 9 * 23); // one 9-point line lower
}

TEST_F(LabelsPrintTest, OrientationAndFont) {
    for (qint16 orientation : {0, 1, 5}) {
        RecordingPrinter& printer = Labels();
        printer.calls.clear();
        state.LabelOrientation = orientation;
        jobs.LabelsPrint();
        EXPECT_EQ(printer.orientation, orientation == 0 ? Printer::kPortrait : Printer::kLandscape);
        EXPECT_EQ(printer.Ops().mid(0, 10),
                  (QStringList{"SetOrientation", "SetFontName", "SetFontBold", "SetFontItalic",
                               "SetFontStrikethru", "SetFontUnderline", "SetFontSize",
                               "SetForeColor", "SetScaleMode", "SetCurrentX"}));
        EXPECT_EQ(printer.fontSize, 9);
    }
}

TEST_F(LabelsPrintTest, LandscapeCornersReferToTheLandscapePage) {
    state.LabelOrientation = 1;
    Labels().landscapeSize = QSize(15840, 12240);
    state.CurrentLabelType.StartColumn = 3;
    jobs.LabelsPrint();
    // The page is turned before the first line is drawn, and the corners are its own.
    int orientationAtFirstLine = -1;
    int orientation = Printer::kPortrait;
    for (const PrinterCall& call : Labels().calls) {
        if (call.op == QLatin1String("SetOrientation")) {
            orientation = int(call.args.value(0));
        } else if (call.op == QLatin1String("Print")) {
            orientationAtFirstLine = orientation;
            break;
        }
    }
    EXPECT_EQ(orientationAtFirstLine, Printer::kLandscape);
    ASSERT_FALSE(Labels().Lines().isEmpty());
    EXPECT_EQ(Labels().Lines()[0].x, (0.25 + 2 * 2.625) * 1440);
}

// One label job that its checks stop: what it shows, and that the position stays.
struct LabelCheckCase {
    const char* label;
    std::function<void(MainWindowState&)> change;
    QStringList events;
    qint16 currTab;
};

void PrintTo(const LabelCheckCase& c, std::ostream* out) {
    *out << c.label;
}

class LabelCheckTest : public PrintJobFixture,
                       public ::testing::WithParamInterface<LabelCheckCase> {};

TEST_P(LabelCheckTest, StopsWithoutPrintingOrAdvancing) {
    const LabelCheckCase& c = GetParam();
    state.CurrTab = 2;
    state.CurrentLabelType.StartRow = 4;
    state.CurrentLabelType.StartColumn = 2;
    c.change(state);
    const LabelType before = state.CurrentLabelType;

    EXPECT_FALSE(jobs.LabelsPrint());

    EXPECT_EQ(events, c.events) << c.label;
    EXPECT_EQ(state.CurrTab, c.currTab);
    EXPECT_TRUE(Labels().calls.isEmpty());
    EXPECT_EQ(state.CurrentLabelType, before);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, LabelCheckTest,
    ::testing::Values(
        LabelCheckCase{"type and printer missing: only the type",
                       [](MainWindowState& s) {
                           s.CurrentLabelType.Name.clear();
                           s.LabelPrinter.clear();
                       },
                       {"Info: A label type must be selected.", "Focus LabelTypes"},
                       2},
        LabelCheckCase{"printer missing: the Options page comes to the front",
                       [](MainWindowState& s) { s.LabelPrinter.clear(); },
                       {"Info: The printer to use for printing labels must be selected.", "ShowTab",
                        "Focus LabelPrinter", "UpdatePrintButton"},
                       3},
        LabelCheckCase{"printer removed",
                       [](MainWindowState& s) { s.LabelPrinter = "Gone Printer"; },
                       {"Info: The specified printer (Gone Printer) cannot be found."},
                       2},
        LabelCheckCase{
            "nothing to print",
            [](MainWindowState& s) { s.LabelNbrPrint = 0; },
            {"Info: There is nothing to print: Number to print is 0.", "Focus NumberToPrint"},
            2},
        LabelCheckCase{
            "a negative number to print, before a start outside the sheet",
            [](MainWindowState& s) {
                s.LabelNbrPrint = -4;
                s.CurrentLabelType.StartColumn = 5;
            },
            {"Info: There is nothing to print: Number to print is -4.", "Focus NumberToPrint"},
            2},
        LabelCheckCase{"a start column past the sheet",
                       [](MainWindowState& s) { s.CurrentLabelType.StartColumn = 5; },
                       {"Info: Start at column must be between 1 and 3: the label type \"Address "
                        "1 x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartColumn"},
                       2},
        LabelCheckCase{"a start row past the sheet",
                       [](MainWindowState& s) { s.CurrentLabelType.StartRow = 12; },
                       {"Info: Start at row must be between 1 and 10: the label type \"Address 1 "
                        "x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartRow"},
                       2},
        LabelCheckCase{"a start row beyond 16 bits",
                       [](MainWindowState& s) { s.CurrentLabelType.StartRow = 40000; },
                       {"Info: Start at row must be between 1 and 10: the label type \"Address 1 "
                        "x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartRow"},
                       2},
        LabelCheckCase{"start column 0, the first run's box",
                       [](MainWindowState& s) {
                           s.CurrentLabelType.StartColumn = 0;
                           s.CurrentLabelType.StartRow = 0;
                       },
                       {"Info: Start at column must be between 1 and 3: the label type \"Address "
                        "1 x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartColumn"},
                       2},
        LabelCheckCase{"a start column rounding past the sheet",
                       [](MainWindowState& s) { s.CurrentLabelType.StartColumn = 3.5f; },
                       {"Info: Start at column must be between 1 and 3: the label type \"Address "
                        "1 x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartColumn"},
                       2},
        LabelCheckCase{"a start row rounding to 0",
                       [](MainWindowState& s) { s.CurrentLabelType.StartRow = 0.5f; },
                       {"Info: Start at row must be between 1 and 10: the label type \"Address 1 "
                        "x 2 5/8\" has 3 columns and 10 rows.",
                        "Focus StartRow"},
                       2},
        LabelCheckCase{"a sheet of one column and one row names them so",
                       [](MainWindowState& s) {
                           s.CurrentLabelType.Columns = 1;
                           s.CurrentLabelType.Rows = 1;
                       },
                       {"Info: Start at column must be between 1 and 1: the label type \"Address "
                        "1 x 2 5/8\" has 1 column and 1 row.",
                        "Focus StartColumn"},
                       2},
        LabelCheckCase{"a stored type of no columns",
                       [](MainWindowState& s) { s.CurrentLabelType.Columns = -5; },
                       {"Info: The label type \"Address 1 x 2 5/8\" cannot be printed: Columns per "
                        "page is -5 and must be at least 1. Change the type to correct it.",
                        "Focus LabelTypes"},
                       2},
        LabelCheckCase{"a stored type of no rows",
                       [](MainWindowState& s) { s.CurrentLabelType.Rows = 0; },
                       {"Info: The label type \"Address 1 x 2 5/8\" cannot be printed: Rows per "
                        "page is 0 and must be at least 1. Change the type to correct it.",
                        "Focus LabelTypes"},
                       2},
        LabelCheckCase{"a stored type of no height",
                       [](MainWindowState& s) { s.CurrentLabelType.Height = 0; },
                       {"Info: The label type \"Address 1 x 2 5/8\" cannot be printed: Label "
                        "Height is 0 and must be greater than 0. Change the type to correct it.",
                        "Focus LabelTypes"},
                       2},
        LabelCheckCase{"a stored type of negative width, before its rows",
                       [](MainWindowState& s) {
                           s.CurrentLabelType.Width = -3;
                           s.CurrentLabelType.Rows = -2;
                       },
                       {"Info: The label type \"Address 1 x 2 5/8\" cannot be printed: Label "
                        "Width is -3 and must be greater than 0. Change the type to correct it.",
                        "Focus LabelTypes"},
                       2}));

TEST_F(LabelsPrintTest, AnErrorMidRunKeepsThePositionAndSendsNothing) {
    state.LabelNbrPrint = 5;
    Labels().ThrowOn("Print", 5, "Paper jam.");

    EXPECT_FALSE(jobs.LabelsPrint());

    EXPECT_EQ(prompts.infos, QStringList{"Paper jam."});
    EXPECT_EQ(Labels().Lines().size(), 4);
    EXPECT_EQ(Labels().CountOf("EndDoc"), 0);
    EXPECT_EQ(state.CurrentLabelType.StartRow, 1);
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 1);
    EXPECT_TRUE(soundAfterEndDoc.isEmpty());
}

TEST_F(LabelsPrintTest, AFailedEndDocKeepsThePosition) {
    state.LabelNbrPrint = 2;
    Labels().ThrowOn("EndDoc", 1, "The job could not be sent.");

    EXPECT_FALSE(jobs.LabelsPrint());

    EXPECT_EQ(prompts.infos, QStringList{"The job could not be sent."});
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 1);
    EXPECT_TRUE(soundAfterEndDoc.isEmpty());
}

TEST_F(LabelsPrintTest, TheLastPlaceOfTheSheetIsInsideIt) {
    state.CurrentLabelType.StartColumn = 3;
    state.CurrentLabelType.StartRow = 10.5f; // row 10
    state.LabelNbrPrint = 1;

    EXPECT_TRUE(jobs.LabelsPrint());

    EXPECT_EQ(Places(Labels(), state.CurrentLabelType, 2), (QList<Place>{{1, 10, 3}}));
    EXPECT_EQ(state.CurrentLabelType.StartRow, 1);
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 1);
}

} // namespace
