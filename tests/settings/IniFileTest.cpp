#include "settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
    const IniFile ini = IniFile::FromText(Text("[plimbo]\r\ncurrtab = 2\r\n"));
    EXPECT_EQ(ini.Value(Text("Plimbo"), Text("CurrTab")), Text("2"));
    EXPECT_EQ(ini.Value(Text("PLIMBO"), Text("CURRTAB")), Text("2"));
    EXPECT_FALSE(ini.Value(Text("Other"), Text("CurrTab")));
    EXPECT_FALSE(ini.Value(Text("Plimbo"), Text("CurrTa")));
}

TEST(IniFileTest, ValuesAreTrimmedAndEmptyValuesExist) {
    const IniFile ini =
        IniFile::FromText(Text("[S]\nPadded=  a b \t\nEmpty=\nBlank=   \nEq=x=y\n  Indented=1\n"));
    EXPECT_EQ(ini.Value(Text("S"), Text("Padded")), Text("a b"));
    EXPECT_EQ(ini.Value(Text("S"), Text("Empty")), QString());
    EXPECT_EQ(ini.Value(Text("S"), Text("Blank")), QString());
    EXPECT_EQ(ini.Value(Text("S"), Text("Eq")), Text("x=y"));
    EXPECT_EQ(ini.Value(Text("S"), Text("Indented")), Text("1"));
}

TEST(IniFileTest, CommentsAndKeysOutsideTheSectionAreNotItsKeys) {
    const IniFile ini = IniFile::FromText(
        Text("Loose=1\r\n[A]\r\nX=a\r\n[B]\r\n;Left=5\r\n# Top=6\r\nnot a key\r\nX=b\r\n"));
    EXPECT_FALSE(ini.Value(Text("A"), Text("Loose")));
    EXPECT_FALSE(ini.Value(Text("B"), Text(";Left")));
    EXPECT_FALSE(ini.Value(Text("B"), Text("Left")));
    EXPECT_FALSE(ini.Value(Text("B"), Text("# Top")));
    EXPECT_EQ(ini.Value(Text("A"), Text("X")), Text("a"));
    EXPECT_EQ(ini.Value(Text("B"), Text("X")), Text("b"));
}

TEST(IniFileTest, FirstOfRepeatedSectionOrKeyCounts) {
    IniFile ini = IniFile::FromText(Text("[S]\nK=1\nk=2\n[s]\nK=3\n"));
    EXPECT_EQ(ini.Value(Text("S"), Text("K")), Text("1"));
    ini.SetValue(Text("S"), Text("K"), Text("9"));
    EXPECT_EQ(ini.ToText(), Text("[S]\r\nK=9\r\nk=2\r\n[s]\r\nK=3\r\n"));
}

// A user's own lines stay where they were; a replaced key keeps its line, a new key goes
// after the last key of its section (before the comments and blank lines that lead into
// the next section), and a new section goes at the end.
TEST(IniFileTest, WritesKeepTheUsersLinesAndAppendInOrder) {
    IniFile ini = IniFile::FromText(Text("; my settings\n"
                                         "[Plimbo]\n"
                                         "CURRTAB=1\n"
                                         "Unknown=keep me\n"
                                         "\n"
                                         "; next comes another program's section\n"
                                         "[Other]\n"
                                         "CurrTab=other\n"));
    ini.SetValue(Text("Plimbo"), Text("CurrTab"), Text("3"));
    ini.SetValue(Text("Plimbo"), Text("ConfirmPrint"), Text("-1"));
    ini.SetValue(Text("Plimbo"), Text("PreviewFonts"), Text("0"));
    ini.SetValue(Text("New"), Text("A"), Text("x"));
    ini.SetValue(Text("New"), Text("B"), Text("y"));
    EXPECT_EQ(ini.ToText(), Text("; my settings\r\n"
                                 "[Plimbo]\r\n"
                                 "CurrTab=3\r\n"
                                 "Unknown=keep me\r\n"
                                 "ConfirmPrint=-1\r\n"
                                 "PreviewFonts=0\r\n"
                                 "\r\n"
                                 "; next comes another program's section\r\n"
                                 "[Other]\r\n"
                                 "CurrTab=other\r\n"
                                 "\r\n"
                                 "[New]\r\n"
                                 "A=x\r\n"
                                 "B=y\r\n"));
}

TEST(IniFileTest, AnEmptyFileGetsOneSectionInFirstWriteOrder) {
    IniFile ini;
    ini.SetValue(Text("Plimbo"), Text("frmMain.WindowState"), Text("0"));
    ini.SetValue(Text("Plimbo"), Text("frmMain.Left"), Text("1500"));
    ini.SetValue(Text("Plimbo"), Text("frmMain.WindowState"), Text("2"));
    EXPECT_EQ(ini.ToText(), Text("[Plimbo]\r\nfrmMain.WindowState=2\r\nfrmMain.Left=1500\r\n"));
}

TEST(IniFileTest, HeaderOnlySectionGetsItsFirstKeyRightAfterTheHeader) {
    IniFile ini = IniFile::FromText(Text("[Plimbo]\r\n\r\n[Other]\r\n"));
    ini.SetValue(Text("plimbo"), Text("K"), Text("v"));
    EXPECT_EQ(ini.ToText(), Text("[Plimbo]\r\nK=v\r\n\r\n[Other]\r\n"));
}

// A raw line break would end the line and let the rest of the value pose as keys or
// sections of its own.
TEST(IniFileTest, LineBreaksInAValueCannotAddLines) {
    IniFile ini;
    ini.SetValue(Text("S"), Text("Name"), Text("a\r\n[Evil]\nK=1"));
    EXPECT_EQ(ini.ToText(), Text("[S]\r\nName=a  [Evil] K=1\r\n"));
    EXPECT_FALSE(IniFile::FromText(ini.ToText()).Value(Text("Evil"), Text("K")));
}

TEST(IniFileTest, LoneLineFeedsAndALastLineWithoutEndRead) {
    const IniFile ini = IniFile::FromText(Text("[S]\nA=1\r\nB=2"));
    EXPECT_EQ(ini.Value(Text("S"), Text("A")), Text("1"));
    EXPECT_EQ(ini.Value(Text("S"), Text("B")), Text("2"));
    EXPECT_EQ(ini.ToText(), Text("[S]\r\nA=1\r\nB=2\r\n"));
}

// The file's bytes: Load reads what FromBytes reads (a byte-order mark dropped, Windows-1252
// without one), and Save writes ToBytes, which reads back as the same lines.
TEST(IniFileTest, LoadIsFromBytesAndSaveWritesToBytes) {
    const QByteArray files[] = {
        "[Plimbo]\r\nName=Ann\r\n",
        "\xEF\xBB\xBF[Plimbo]\r\nName=Zo\xC3\xAB\r\n",
        "[Plimbo]\nName=Zo\xEB\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF[Plimbo]\r\nName=twice\r\n",
        "",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Plimbo.INI"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();

        IniFile ini = IniFile::Load(path);
        EXPECT_EQ(ini.ToText(), IniFile::FromBytes(bytes).ToText());
        ini.SetValue(Text("Plimbo"), Text("Next"), Text("1"));
        ASSERT_TRUE(ini.Save(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ini.ToBytes());
        EXPECT_EQ(IniFile::FromBytes(ini.ToBytes()).ToText(), ini.ToText());
    }
}

// Each line is told to be a header, a key or neither when it is read or set: a set line
// counts at once as what its text makes it, as it would when the file is read again.
TEST(IniFileTest, ASetLineIsWhatItsTextMakesIt) {
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    const Write writes[] = {
        {"S", "A", "1"},
        {"S", "[T]", "x"},
        {"T", "B", "2"},
        {"S", "; C", "3"},
        {"S", "C", "4"},
        {"U", "=D", "5"},
        {"S", "A", "[V]"},
        {"s", "a", "6"},
        {"T", "B", "=7"},
        {"[W]", "E", "8"},
        // A key line that its new value makes a header, "[a=]".
        {"S", "[a", "1"},
        {"S", "[a", "]"},
    };
    const char* probes[][2] = {{"S", "A"},  {"S", "[T]"}, {"T", "B"},  {"S", "; C"},
                               {"S", "C"},  {"T", "x"},   {"U", ""},   {"S", "[V]"},
                               {"[W", "E"}, {"W", "E"},   {"S", "[a"}, {"a=", "x"}};
    IniFile ini = IniFile::FromText(Text("[S]\r\nA=0\r\n"));
    for (const Write& w : writes) {
        ini.SetValue(Text(w.section), Text(w.key), Text(w.value));
        const IniFile reread = IniFile::FromText(ini.ToText());
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::string(w.key) + " then " + probe[0] + "/" + probe[1]);
            EXPECT_EQ(ini.Value(Text(probe[0]), Text(probe[1])),
                      reread.Value(Text(probe[0]), Text(probe[1])));
        }
    }
}
