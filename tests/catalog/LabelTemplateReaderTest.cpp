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

INSTANTIATE_TEST_SUITE_P(
    Corners, TemplateDocument,
    ::testing::Values(
        DocumentCase{"points",
                     "<Template brand=\"B\" part=\"P\">" RECT("72", "36pt",
                                                              LAYOUT("2", "80pt")) "</Template>",
                     1, 0},
        DocumentCase{"old name attribute",
                     "<Template name=\"Old 1\">" RECT("1in", "1in", LAYOUT("1", "0")) "</Template>",
                     1, 0},
        DocumentCase{"staggered layouts",
                     "<Template part=\"S\">" RECT(
                         "1in", "1in", LAYOUT("2", "1in") LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{"no layout", "<Template part=\"N\">" RECT("1in", "1in", "") "</Template>", 0,
                     1},
        DocumentCase{"unknown unit",
                     "<Template part=\"U\">" RECT("1ft", "1in", LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{"zero across",
                     "<Template part=\"Z\">" RECT("1in", "1in", LAYOUT("0", "1in")) "</Template>",
                     0, 1},
        DocumentCase{
            "huge count",
            "<Template part=\"H\">" RECT("1in", "1in", LAYOUT("40000", "1in")) "</Template>", 0, 1},
        DocumentCase{"no code",
                     "<Template brand=\"B\">" RECT("1in", "1in", LAYOUT("2", "1in")) "</Template>",
                     0, 1},
        DocumentCase{
            "ellipse and CD",
            "<Template part=\"E\"><Label-ellipse width=\"1in\" "
            "height=\"2in\"/></Template><Template part=\"C\"><Label-cd radius=\"2in\"/></Template>",
            0, 2},
        DocumentCase{"equivalent of nothing", "<Template brand=\"B\" part=\"Q\" equiv=\"none\"/>",
                     0, 1},
        DocumentCase{"equivalent of a round one",
                     "<Template brand=\"B\" part=\"R\"><Label-round "
                     "radius=\"1in\"/></Template><Template brand=\"B\" part=\"Q\" equiv=\"R\"/>",
                     0, 2}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(LabelTemplateReader, ASingleColumnTakesItsLabelWidthAsThePitch) {
    const LabelTemplates::ReadResult read =
        LabelTemplates::Read("<Glabels-templates><Template part=\"W\">" RECT(
            "2in", "1in", LAYOUT("1", "0in")) "</Template></Glabels-templates>");
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_DOUBLE_EQ(read.sheets[0].ColumnPitch, 2);
    EXPECT_DOUBLE_EQ(read.sheets[0].RowPitch, 1.0 / 6); // 1 pica
    EXPECT_DOUBLE_EQ(read.sheets[0].LeftMargin, 0.125);
    EXPECT_DOUBLE_EQ(read.sheets[0].TopMargin, 0.5 / 2.54);
}

TEST(LabelTemplateReader, ABrokenFileKeepsWhatCameBeforeAndSaysWhere) {
    const LabelTemplates::ReadResult read =
        LabelTemplates::Read("<Glabels-templates>\n<Template part=\"A\">" RECT(
            "1in", "1in",
            LAYOUT("2", "1in")) "</Template>\n<Template part=\"B\">" RECT("1in", "1in",
                                                                          LAYOUT("2",
                                                                                 "1in")) "\n<oops");
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_EQ(read.sheets[0].Code, QStringLiteral("A"));
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("line "))) << read.error.toStdString();
}

} // namespace
