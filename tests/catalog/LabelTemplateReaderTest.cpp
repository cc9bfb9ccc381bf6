// Label products read from template files: the fixture written for these tests, and small
// documents for the corners of the format.
#include "catalog/LabelTemplateReader.h"

#include "catalog/LabelSheetChoices.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixtureShare = QStringLiteral(PLIMBO_CATALOG_FIXTURES "/share");
const QString kFixtureFolder = kFixtureShare + QStringLiteral("/glabels-qt/templates");

QByteArray FixtureBytes() {
    QFile file(kFixtureFolder + QStringLiteral("/plimbo-test-templates.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void ExpectSheet(const LabelSheet& s, const char* maker, const char* code, const char* paper,
                 qint16 columns, qint16 rows, double top, double left, double height, double width,
                 double rowPitch, double columnPitch) {
    SCOPED_TRACE(code);
    EXPECT_EQ(s.Maker, QString::fromUtf8(maker));
    EXPECT_EQ(s.Code, QString::fromUtf8(code));
    EXPECT_EQ(s.Paper, QString::fromUtf8(paper));
    EXPECT_EQ(s.Columns, columns);
    EXPECT_EQ(s.Rows, rows);
    EXPECT_NEAR(s.TopMargin, top, 1e-9);
    EXPECT_NEAR(s.LeftMargin, left, 1e-9);
    EXPECT_NEAR(s.LabelHeight, height, 1e-9);
    EXPECT_NEAR(s.LabelWidth, width, 1e-9);
    EXPECT_NEAR(s.RowPitch, rowPitch, 1e-9);
    EXPECT_NEAR(s.ColumnPitch, columnPitch, 1e-9);
}

TEST(LabelTemplateReader, ReadsTheFixtureAndLeavesOutTheRoundLabels) {
    const LabelTemplates::ReadResult read = LabelTemplates::Read(FixtureBytes());
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.skipped, 1);
    ASSERT_EQ(read.sheets.size(), 4);
    const double mm = 1 / 25.4;
    ExpectSheet(read.sheets[0], "Testco", "TM-250", "A4", 2, 5, 13.5 * mm, 10 * mm, 50 * mm,
                90 * mm, 55 * mm, 100 * mm);
    ExpectSheet(read.sheets[1], "Testco", "TI-1000", "Letter", 2, 4, 0.5, 0.375, 2.5, 3.75, 2.5, 4);
    ExpectSheet(read.sheets[2], "Othermark", "OM-77", "Letter", 2, 4, 0.5, 0.375, 2.5, 3.75, 2.5,
                4);
    ExpectSheet(read.sheets[3], "Testco", "TI-1001", "Letter", 2, 4, 0.5, 0.375, 2.5, 3.75, 2.5, 4);
    EXPECT_EQ(LabelSheets::EntryText(read.sheets[0]),
              QStringLiteral("TM-250 Testco Test address labels 90 x 50 mm, 2 x 5 (A4)"));
    EXPECT_EQ(LabelSheets::EntryText(read.sheets[1]),
              QStringLiteral("TI-1000 Testco Shipping labels 2.5 x 3.75 in, 2 x 4 (Letter)"));
    EXPECT_EQ(read.sheets[3].Description,
              QStringLiteral("Shipping labels, removable 2.5 x 3.75 in, 2 x 4"));

    // As a label type: the pitch, and the margins an eighth of an inch inside the label.
    const LabelType metric = LabelSheets::TypeFromSheet(read.sheets[0]);
    EXPECT_FLOAT_EQ(metric.TopMargin, float(13.5 * mm + 0.125));
    EXPECT_FLOAT_EQ(metric.LeftMargin, float(10 * mm + 0.125));
    EXPECT_FLOAT_EQ(metric.Height, float(55 * mm));
    EXPECT_FLOAT_EQ(metric.Width, float(100 * mm));
}

// The program finds installed templates in the desktop's data folders, as the dialog does.
TEST(LabelTemplateReader, FindsTemplatesInTheDataFoldersAndListsThemWithTheBuiltIns) {
    QTemporaryDir home;
    QStringList folders;
    {
        const ScopedEnv dirs("XDG_DATA_DIRS", QFile::encodeName(kFixtureShare));
        const ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(home.path()));
        folders = LabelTemplates::InstalledFolders();
    }

    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(QDir(folders[0]).canonicalPath(), QDir(kFixtureFolder).canonicalPath());
    const LabelTemplates::ReadResult read = LabelTemplates::ReadFolders(folders);
    EXPECT_EQ(read.sheets.size(), 4);
    EXPECT_EQ(read.skipped, 1);
    const QList<LabelSheet> choices = LabelSheets::Choices(read.sheets);
    const auto listed = [&](const char* code) {
        return std::any_of(choices.begin(), choices.end(),
                           [&](const LabelSheet& s) { return s.Code == QLatin1String(code); });
    };
    EXPECT_TRUE(listed("5160"));
    EXPECT_TRUE(listed("TM-250"));
    EXPECT_TRUE(listed("OM-77"));
    EXPECT_FALSE(listed("TR-20"));
}

TEST(LabelTemplateReader, AMissingFolderAddsNothing) {
    QTemporaryDir dir;
    const LabelTemplates::ReadResult read =
        LabelTemplates::ReadFolders({dir.filePath(QStringLiteral("absent")), dir.path()});
    EXPECT_TRUE(read.sheets.isEmpty());
    EXPECT_EQ(read.skipped, 0);
    EXPECT_TRUE(read.error.isEmpty());
}

struct DocumentCase {
    const char* name;
    const char* templates; // inside the root element
    int sheets;
    int skipped;
};

class TemplateDocument : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(TemplateDocument, KeepsOnlyWhatCanBeALabelType) {
    const QByteArray xml = QByteArray("<Glabels-templates>") + GetParam().templates +
                           QByteArray("</Glabels-templates>");
    const LabelTemplates::ReadResult read = LabelTemplates::Read(xml);
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.sheets.size(), GetParam().sheets);
    EXPECT_EQ(read.skipped, GetParam().skipped);
}

#define RECT(w, h, layout)                                                                         \
    "<Label-rectangle width=\"" w "\" height=\"" h "\">" layout "</Label-rectangle>"
#define LAYOUT(nx, dx)                                                                             \
    "<Layout nx=\"" nx "\" ny=\"2\" x0=\"9pt\" y0=\"0.5cm\" dx=\"" dx "\" dy=\"1pc\"/>"
#define LAYOUT_1x1 "<Layout nx=\"1\" ny=\"1\" x0=\"0\" y0=\"0\" dx=\"0\" dy=\"0\"/>"

INSTANTIATE_TEST_SUITE_P(
    Corners, TemplateDocument,
    ::testing::Values(
        DocumentCase{"points",
                     "<Template size=\"US-Letter\" brand=\"B\" part=\"P\">" RECT(
                         "72", "36pt", LAYOUT("2", "80pt")) "</Template>",
                     1, 0},
        DocumentCase{"old name attribute",
                     "<Template size=\"US-Letter\" name=\"Old 1\">" RECT(
                         "1in", "1in", LAYOUT("1", "0")) "</Template>",
                     1, 0},
        DocumentCase{"staggered layouts",
                     "<Template size=\"US-Letter\" part=\"S\">" RECT(
                         "1in", "1in", LAYOUT("2", "1in") LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{
            "no layout",
            "<Template size=\"US-Letter\" part=\"N\">" RECT("1in", "1in", "") "</Template>", 0, 1},
        DocumentCase{"unknown unit",
                     "<Template size=\"US-Letter\" part=\"U\">" RECT(
                         "1ft", "1in", LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{"zero across",
                     "<Template size=\"US-Letter\" part=\"Z\">" RECT(
                         "1in", "1in", LAYOUT("0", "1in")) "</Template>",
                     0, 1},
        DocumentCase{"huge count",
                     "<Template size=\"US-Letter\" part=\"H\">" RECT(
                         "1in", "1in", LAYOUT("40000", "1in")) "</Template>",
                     0, 1},
        DocumentCase{"no code",
                     "<Template size=\"US-Letter\" brand=\"B\">" RECT(
                         "1in", "1in", LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{
            "ellipse and CD",
            "<Template size=\"US-Letter\" part=\"E\"><Label-ellipse width=\"1in\" "
            "height=\"2in\"/></Template><Template part=\"C\"><Label-cd radius=\"2in\"/></Template>",
            0, 2},
        DocumentCase{"equivalent of nothing",
                     "<Template size=\"US-Letter\" brand=\"B\" part=\"Q\" equiv=\"none\"/>", 0, 1},
        // A label type prints on a page: rolls and templates with no page size are left out,
        // and so are grids that run off their own page (typing slips in the files).
        DocumentCase{"roll",
                     "<Template size=\"roll\" width=\"28mm\" part=\"D\">" RECT(
                         "89mm", "28mm", LAYOUT_1x1) "</Template>",
                     0, 1},
        DocumentCase{
            "other without a size",
            "<Template size=\"Other\" part=\"D\">" RECT("89mm", "28mm", LAYOUT_1x1) "</Template>",
            0, 1},
        DocumentCase{"no size",
                     "<Template part=\"D\">" RECT("89mm", "28mm", LAYOUT_1x1) "</Template>", 0, 1},
        DocumentCase{"other with a size",
                     "<Template size=\"Other\" width=\"100mm\" height=\"50mm\" part=\"D\">" RECT(
                         "89mm", "28mm", LAYOUT_1x1) "</Template>",
                     1, 0},
        DocumentCase{"paper of an unknown size",
                     "<Template size=\"Foolscap\" part=\"D\">" RECT("89mm", "28mm",
                                                                    LAYOUT_1x1) "</Template>",
                     1, 0},
        DocumentCase{"rows of 210 mm on A4",
                     "<Template size=\"A4\" part=\"T\"><Label-rectangle width=\"70mm\" "
                     "height=\"37mm\"><Layout nx=\"3\" ny=\"8\" x0=\"0\" y0=\"0\" dx=\"70mm\" "
                     "dy=\"210mm\"/></Label-rectangle></Template>",
                     0, 1},
        DocumentCase{"wider than Letter",
                     "<Template size=\"US-Letter\" part=\"T\"><Label-rectangle width=\"4.5in\" "
                     "height=\"1in\"><Layout nx=\"3\" ny=\"10\" x0=\"0.9in\" y0=\"0.5in\" "
                     "dx=\"4.5in\" dy=\"1in\"/></Label-rectangle></Template>",
                     0, 1},
        DocumentCase{"to the edges of the page",
                     "<Template size=\"A4\" part=\"T\"><Label-rectangle width=\"70mm\" "
                     "height=\"37.125mm\"><Layout nx=\"3\" ny=\"8\" x0=\"0\" y0=\"0\" "
                     "dx=\"70mm\" dy=\"37.125mm\"/></Label-rectangle></Template>",
                     1, 0},
        DocumentCase{"an equivalent on a roll",
                     "<Template size=\"roll\" brand=\"B\" part=\"R\">" RECT(
                         "1in", "1in", LAYOUT_1x1) "</Template><Template brand=\"B\" "
                                                   "part=\"Q\" equiv=\"R\"/>",
                     0, 2},
        DocumentCase{"equivalent of a round one",
                     "<Template size=\"US-Letter\" brand=\"B\" part=\"R\"><Label-round "
                     "radius=\"1in\"/></Template><Template size=\"US-Letter\" brand=\"B\" "
                     "part=\"Q\" equiv=\"R\"/>",
                     0, 2}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(LabelTemplateReader, ASingleColumnTakesItsLabelWidthAsThePitch) {
    const LabelTemplates::ReadResult read =
        LabelTemplates::Read("<Glabels-templates><Template size=\"US-Letter\" part=\"W\">" RECT(
            "2in", "1in", LAYOUT("1", "0in")) "</Template></Glabels-templates>");
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_DOUBLE_EQ(read.sheets[0].ColumnPitch, 2);
    EXPECT_DOUBLE_EQ(read.sheets[0].RowPitch, 1.0 / 6); // 1 pica
    EXPECT_DOUBLE_EQ(read.sheets[0].LeftMargin, 0.125);
    EXPECT_DOUBLE_EQ(read.sheets[0].TopMargin, 0.5 / 2.54);
}

// A missing or empty offset or pitch reads as 0 where that is harmless: an offset, or the
// pitch of a single column or row (the label's size is then the step).
struct LayoutCase {
    const char* name;
    const char* layout; // the Layout element's attributes
    bool kept;
    double left, top, columnPitch, rowPitch; // inches, when kept
};

class MissingNumbers : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MissingNumbers, ReadAsZeroWhereHarmless) {
    const LayoutCase& c = GetParam();
    const QByteArray xml = QByteArray("<Glabels-templates><Template size=\"US-Letter\" "
                                      "part=\"M\"><Label-rectangle width=\"2in\" "
                                      "height=\"1in\"><Layout ") +
                           c.layout + "/></Label-rectangle></Template></Glabels-templates>";
    const LabelTemplates::ReadResult read = LabelTemplates::Read(xml);
    ASSERT_EQ(read.sheets.size(), c.kept ? 1 : 0);
    EXPECT_EQ(read.skipped, c.kept ? 0 : 1);
    if (c.kept) {
        const LabelSheet& s = read.sheets[0];
        EXPECT_DOUBLE_EQ(s.LeftMargin, c.left);
        EXPECT_DOUBLE_EQ(s.TopMargin, c.top);
        EXPECT_DOUBLE_EQ(s.ColumnPitch, c.columnPitch);
        EXPECT_DOUBLE_EQ(s.RowPitch, c.rowPitch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MissingNumbers,
    ::testing::Values(
        LayoutCase{"no x0", R"(nx="2" ny="3" y0="0.5in" dx="2.5in" dy="1in")", true, 0, 0.5, 2.5,
                   1},
        LayoutCase{"empty y0", R"(nx="2" ny="3" x0="0.25in" y0="" dx="2.5in" dy="1in")", true, 0.25,
                   0, 2.5, 1},
        LayoutCase{"no dx, one column", R"(nx="1" ny="3" x0="1in" y0="1in" dy="1.5in")", true, 1, 1,
                   2, 1.5},
        LayoutCase{"empty dy, one row", R"(nx="3" ny="1" x0="0.1in" y0="1in" dx="2.5in" dy=" ")",
                   true, 0.1, 1, 2.5, 1},
        LayoutCase{"nothing but the counts", R"(nx="1" ny="1")", true, 0, 0, 2, 1},
        LayoutCase{"no dx, three columns", R"(nx="3" ny="3" x0="0" y0="0" dy="1in")", false, 0, 0,
                   0, 0},
        LayoutCase{"empty dy, three rows", R"(nx="1" ny="3" x0="0" y0="0" dx="2in" dy="")", false,
                   0, 0, 0, 0},
        LayoutCase{"no step, three columns", R"(nx="3" ny="1" x0="0" y0="0" dx="0" dy="0")", false,
                   0, 0, 0, 0},
        LayoutCase{"unreadable x0", R"(nx="1" ny="1" x0="left" y0="0")", false, 0, 0, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        name.erase(std::remove(name.begin(), name.end(), ','), name.end());
        return name;
    });

// Sizes as the paper's market states them: millimetres (width by height) on metric paper,
// inches (height by width) on North American paper, whatever unit the file uses; every
// entry names its paper.
struct UnitCase {
    const char* name;
    const char* page;  // the Template's size attributes
    const char* label; // the label's width and height attributes
    const char* entry;
};

class UnitsOfTheEntry : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitsOfTheEntry, FollowThePaper) {
    const UnitCase& c = GetParam();
    const QByteArray xml =
        QByteArray("<Glabels-templates><Template brand=\"Maker\" part=\"7100\" ") + c.page +
        " description=\"Mailing labels\"><Label-rectangle " + c.label +
        R"(><Layout nx="2" ny="3" x0="0" y0="0" dx="3in" dy="2in"/></Label-rectangle>)"
        "</Template></Glabels-templates>";
    const LabelTemplates::ReadResult read = LabelTemplates::Read(xml);
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_EQ(LabelSheets::EntryText(read.sheets[0]), QString::fromUtf8(c.entry));
}

INSTANTIATE_TEST_SUITE_P(
    Papers, UnitsOfTheEntry,
    ::testing::Values(UnitCase{"A4 in points", R"(size="A4")", R"(width="181.4pt" height="108pt")",
                               "7100 Maker Mailing labels 64 x 38.1 mm, 2 x 3 (A4)"},
                      UnitCase{"A5 in inches", R"(size="a5")", R"(width="2.5in" height="1.5in")",
                               "7100 Maker Mailing labels 63.5 x 38.1 mm, 2 x 3 (A5)"},
                      UnitCase{"Letter in millimetres", R"(size="US-Letter")",
                               R"(width="63.5mm" height="25.4mm")",
                               "7100 Maker Mailing labels 1 x 2.5 in, 2 x 3 (Letter)"},
                      UnitCase{"Legal in points", R"(size="US-Legal")",
                               R"(width="180pt" height="72pt")",
                               "7100 Maker Mailing labels 1 x 2.5 in, 2 x 3 (Legal)"},
                      UnitCase{"other paper in millimetres",
                               R"(size="Other" width="150mm" height="200mm")",
                               R"(width="70mm" height="40mm")",
                               "7100 Maker Mailing labels 70 x 40 mm, 2 x 3 (150 x 200 mm)"},
                      UnitCase{"other paper in inches", R"(size="Other" width="8in" height="6in")",
                               R"(width="70mm" height="40mm")",
                               "7100 Maker Mailing labels 1.575 x 2.756 in, 2 x 3 (8 x 6 in)"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// An equivalent on a paper of its own keeps it (and is checked against it); one that names
// none takes the paper of the product it names.
TEST(LabelTemplateReader, AnEquivalentNamesItsOwnPaperOrTakesTheOther) {
    const LabelTemplates::ReadResult read = LabelTemplates::Read(
        "<Glabels-templates><Template size=\"roll\" brand=\"B\" part=\"R\">" RECT(
            "1in", "1in", LAYOUT_1x1) "</Template>"
                                      "<Template size=\"A4\" brand=\"B\" part=\"Q\" equiv=\"R\"/>"
                                      "<Template size=\"US-Letter\" brand=\"B\" part=\"L\">" RECT(
                                          "1in", "1in", LAYOUT_1x1) "</Template>"
                                                                    "<Template brand=\"B\" "
                                                                    "part=\"M\" "
                                                                    "equiv=\"L\"/>"
                                                                    "</Glabels-templates>");
    ASSERT_EQ(read.sheets.size(), 3);
    EXPECT_EQ(read.skipped, 1); // the roll
    EXPECT_EQ(LabelSheets::EntryText(read.sheets[0]),
              QStringLiteral("Q B 25.4 x 25.4 mm, 1 x 1 (A4)"));
    EXPECT_EQ(read.sheets[2].Code, QStringLiteral("M"));
    EXPECT_EQ(read.sheets[2].Paper, QStringLiteral("Letter"));
}

TEST(LabelTemplateReader, ABrokenFileKeepsWhatCameBeforeAndSaysWhere) {
    const LabelTemplates::ReadResult read =
        LabelTemplates::Read("<Glabels-templates>\n<Template size=\"A4\" part=\"A\">" RECT(
            "1in", "1in", LAYOUT("2", "1in")) "</Template>\n<Template size=\"A4\" "
                                              "part=\"B\">" RECT("1in", "1in",
                                                                 LAYOUT("2", "1in")) "\n<oops");
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_EQ(read.sheets[0].Code, QStringLiteral("A"));
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("line "))) << read.error.toStdString();
}

} // namespace
