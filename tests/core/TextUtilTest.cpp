/*
 * Tests SplitLines, JoinPath and FileExists. Lines are split only at CR LF pairs, a folder and a
 * name are joined with exactly one separator, and only an existing regular file counts as
 * existing. JoinPath cases run twice, once with backslashes and once with every backslash turned
 * into a slash, to show the rule does not depend on which separator is used.
 */
#include "core/TextUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using basFuncLib::FileExists;
using basFuncLib::JoinPath;
using basGlobal::SplitLines;

struct SplitCase {
    const char* text;
    QStringList lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

// Line numbering is 1-based: Line(1) is the first element, and Count matches the list size.
TEST_P(SplitLinesTest, SplitsAtCrLfPairsOnly) {
    const SplitCase& c = GetParam();
    const AddressLines lines = SplitLines(QString::fromUtf8(c.text));
    EXPECT_EQ(lines.Lines(), c.lines);
    EXPECT_EQ(lines.Count(), c.lines.size());
    EXPECT_EQ(lines.Line(1), c.lines.first());
}

// A lone LF or CR stays inside its line and surrounding whitespace is kept. A trailing CR LF
// yields an empty last line, empty text gives one empty line, and two pairs give three lines.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest,
                         ::testing::Values(SplitCase{"A\r\nB", {"A", "B"}},
                                           SplitCase{"A\r\n", {"A", ""}}, SplitCase{"", {""}},
                                           SplitCase{"A\nB", {"A\nB"}}, SplitCase{"A\rB", {"A\rB"}},
                                           SplitCase{"\r\n\r\n", {"", "", ""}},
                                           SplitCase{" a \t\r\nb\r", {" a \t", "b\r"}}));

struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
};

class JoinPathTest : public ::testing::TestWithParam<JoinCase> {};

// Each case runs with the backslash and again with every backslash made a slash.
TEST_P(JoinPathTest, PutsExactlyOneSeparatorBetween) {
    const JoinCase& c = GetParam();
    const QString folder = QString::fromUtf8(c.folder);
    const QString name = QString::fromUtf8(c.name);
    const QString joined = QString::fromUtf8(c.joined);
    EXPECT_EQ(JoinPath(folder, name, QLatin1Char('\\')), joined);
    // The lambda takes its string by value, so replacing in it leaves the original case untouched.
    auto slashed = [](QString s) { return s.replace(QLatin1Char('\\'), QLatin1Char('/')); };
    EXPECT_EQ(JoinPath(slashed(folder), slashed(name), QLatin1Char('/')), slashed(joined));
}

// A trailing separator on the folder and a leading one on the name collapse into one. An empty
// folder returns the name unchanged, and an empty name leaves the folder with a separator added. A
// name starting with two separators keeps both after a folder ending in one, so only the single
// separator at the seam is merged.
INSTANTIATE_TEST_SUITE_P(Cases, JoinPathTest,
                         ::testing::Values(JoinCase{R"(C:\)", R"(\x.dat)", R"(C:\x.dat)"},
                                           JoinCase{R"(C:\dir)", "x.dat", R"(C:\dir\x.dat)"},
                                           JoinCase{R"(C:\dir\)", "x.dat", R"(C:\dir\x.dat)"},
                                           JoinCase{"", "x.dat", "x.dat"},
                                           JoinCase{"", R"(\x.dat)", R"(\x.dat)"},
                                           JoinCase{R"(C:\dir)", "", R"(C:\dir\)"},
                                           JoinCase{R"(C:\dir\)", R"(\\x)", R"(C:\dir\\x)"}));

// Without a separator given, the joined path names the file inside the folder on this
// machine's file system.
TEST(JoinPathTest, DefaultSeparatorIsThePlatforms) {
    // Opening the joined path and finding exactly x.dat inside the temporary folder shows that the
    // default separator works on this file system.
    QTemporaryDir dir;
    const QString joined = JoinPath(dir.path(), QStringLiteral("x.dat"));
    QFile file(joined);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << joined.toStdString();
    file.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("x.dat")});
}

// An empty path, an existing directory and a file under a missing folder all give false.
TEST(FileExistsTest, TrueOnlyForAnExistingFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.dat"));
    EXPECT_FALSE(FileExists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing/a.dat"))));
}
