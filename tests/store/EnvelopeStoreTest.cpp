#include "StoreTestFiles.h"
#include "store/basEnvelope.h"
#include "support/FakeListControl.h"
#include "support/FakeUserPrompts.h"
#include "support/UnprivilegedRerun.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The read-error question, spelled out here on its own.
QString Question(const QString& path, const char* description) {
    return "Error reading file " + path + "\r\n\r\nError: " + QString::fromUtf8(description) +
           "\r\n\r\nDo you want to continue reading this file?";
}

class EnvelopeStoreTest : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("ZEPEnvelope.dat")); }
    QStringList LoadedNames() {
        store.LoadEnvelopeTypes();
        FakeListControl list;
        store.FillEnvelopeTypeList(list);
        return list.Texts();
    }
    EnvelopeType Slot(int id) const {
        EnvelopeType t;
        t.ID = id;
        EXPECT_TRUE(store.GetEnvelopeType(t));
        return t;
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    basEnvelope store{Path(), prompts};
};

TEST_F(EnvelopeStoreTest, WritesTheDocumentedLineAndReadsItBack) {
    store.LoadEnvelopeTypes();
    EnvelopeType t{
        0, QStringLiteral("No. 10, \"Business\""), 4.125f, 9.5f, 4.5f, 2.0f, 0.5f, -2.0f, false};
    store.AddEnvelopeType(t);
    ASSERT_TRUE(store.SaveEnvelopeTypes());
    EXPECT_EQ(ReadBytes(Path()),
              QByteArray("\"2.1\"\r\n\"No. 10, ~Business~\",4.125,9.5,4.5,2,0.5,-2\r\n"));

    basEnvelope next(Path(), prompts);
    next.LoadEnvelopeTypes();
    EnvelopeType read;
    read.ID = 1;
    ASSERT_TRUE(next.GetEnvelopeType(read));
    EXPECT_EQ(read, t);
    EXPECT_TRUE(prompts.all.isEmpty());
}

struct NameCase {
    const char* typed;
    const char* restored;
};

class EnvelopeNameTest : public EnvelopeStoreTest,
                         public ::testing::WithParamInterface<NameCase> {};

// Everything typed survives a save and a load, except that a tilde comes back as the
// double quote it stands for in the file.
TEST_P(EnvelopeNameTest, SurvivesSaveAndLoad) {
    store.LoadEnvelopeTypes();
    EnvelopeType t;
    t.Name = QString::fromUtf8(GetParam().typed);
    t.Height = 12345678.0f;
    store.AddEnvelopeType(t);
    ASSERT_TRUE(store.SaveEnvelopeTypes());
    basEnvelope next(Path(), prompts);
    next.LoadEnvelopeTypes();
    EnvelopeType read;
    read.ID = 1;
    ASSERT_TRUE(next.GetEnvelopeType(read));
    EXPECT_EQ(read.Name, QString::fromUtf8(GetParam().restored));
    EXPECT_EQ(read.Height, 12345680.0f);
    EXPECT_TRUE(prompts.all.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnvelopeNameTest,
                         ::testing::Values(NameCase{"Plain", "Plain"},
                                           NameCase{"6 3/4\" x 3 5/8\"", "6 3/4\" x 3 5/8\""},
                                           NameCase{"~tilde~", "\"tilde\""},
                                           NameCase{"a, b,, c", "a, b,, c"},
                                           NameCase{"back\\nslash", "back\\nslash"},
                                           NameCase{"  spaced  ", "  spaced  "},
                                           NameCase{"Café ✉ 日本 €", "Café ✉ 日本 €"},
                                           NameCase{"two\r\nlines", "two\r\nlines"},
                                           NameCase{"", ""}));

TEST_F(EnvelopeStoreTest, ReadsFilesWrittenOnWindows) {
    QFile::copy(FixturePath("ZEPEnvelope-windows1252.dat"), Path());
    EXPECT_EQ(LoadedNames(), (QStringList{QString::fromUtf8("Café No. 10"),
                                          QString::fromUtf8("“Große” \"C5\", wide")}));
    EXPECT_EQ(Slot(1), (EnvelopeType{1, QString::fromUtf8("Café No. 10"), 4.125f, 9.5f, 4.5f, 2.0f,
                                     0.5f, 0.25f, false}));
    EXPECT_EQ(Slot(2).ReturnTop, 0.375f);
    EXPECT_TRUE(prompts.all.isEmpty());
    // Written back as UTF-8, the names unchanged.
    ASSERT_TRUE(store.SaveEnvelopeTypes());
    EXPECT_TRUE(ReadBytes(Path()).contains("\"Caf\xC3\xA9 No. 10\",4.125,9.5,4.5,2,0.5,0.25\r\n"));
    EXPECT_EQ(LoadedNames().size(), 2);
}

struct ReadErrorCase {
    const char* name;
    const char* file;
    std::vector<int> answers;
    std::vector<const char*> descriptions; // of the questions asked, in order
    QStringList names;                     // listed afterwards
    float lastHeight;                      // of the last type listed
};

class EnvelopeReadErrorTest : public EnvelopeStoreTest,
                              public ::testing::WithParamInterface<ReadErrorCase> {};

TEST_P(EnvelopeReadErrorTest, AsksAndGoesOnOrStops) {
    const ReadErrorCase& c = GetParam();
    WriteBytes(Path(), c.file);
    for (int answer : c.answers) {
        prompts.Answer({answer});
    }
    EXPECT_EQ(LoadedNames(), c.names);
    QStringList expected;
    for (const char* d : c.descriptions) {
        expected << Question(Path(), d);
    }
    EXPECT_EQ(prompts.questions, expected);
    EXPECT_TRUE(prompts.infos.isEmpty());
    if (!c.names.isEmpty()) {
        EXPECT_EQ(Slot(store.Count()).Height, c.lastHeight);
    }
}

constexpr int Yes = UserPrompts::kYes;
constexpr int No = UserPrompts::kNo;

INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeReadErrorTest,
    ::testing::Values(
        // A field that fails keeps the value of the line before.
        ReadErrorCase{"BadNumberYes",
                      "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",x,2,3,4,5,6\r\n\"C\",7,2,3,4,5,6\r\n",
                      {Yes},
                      {"Height is not a number (line 3)"},
                      {"A", "B", "C"},
                      7.0f},
        ReadErrorCase{"BadNumberNo",
                      "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",x,2,3,4,5,6\r\n\"C\",7,2,3,4,5,6\r\n",
                      {No},
                      {"Height is not a number (line 3)"},
                      {"A"},
                      1.0f},
        // Quotes around a number are dropped like those of any item.
        ReadErrorCase{
            "QuotedNumber", "\"2.1\"\r\n\"A\",\" 1.5\",2,3,4,5,6\r\n", {}, {}, {"A"}, 1.5f},
        ReadErrorCase{"QuotedEmptyNumber",
                      "\"2.1\"\r\n\"A\",\"\",2,3,4,5,6\r\n",
                      {Yes},
                      {"Height is not a number (line 2)"},
                      {"A"},
                      0.0f},
        ReadErrorCase{"TooLarge",
                      "\"2.1\"\r\n\"A\",1e39,2,3,4,5,6\r\n",
                      {Yes},
                      {"Height is out of range (line 2)"},
                      {"A"},
                      0.0f},
        // One question when the file ends inside a line, whatever the answer.
        ReadErrorCase{"EndsInsideALineYes",
                      "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",8,9",
                      {Yes},
                      {"the file ends inside a line"},
                      {"A", "B"},
                      8.0f},
        ReadErrorCase{"EndsInsideALineNo",
                      "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",8,9",
                      {No},
                      {"the file ends inside a line"},
                      {"A"},
                      1.0f},
        ReadErrorCase{"Unterminated",
                      "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B,8,9,1,2,3,4\r\n",
                      {Yes},
                      {"a quoted text has no closing quote (line 3)"},
                      {"A", "A"},
                      1.0f},
        ReadErrorCase{"EmptyFile", "", {Yes}, {"the file is empty"}, {}, 0.0f},
        ReadErrorCase{"VersionOnlyAndBlankLines", "\"0.0\"\r\n\r\n  \r\n", {}, {}, {}, 0.0f},
        ReadErrorCase{"BlankLinesAfterTheLastType",
                      "\"2.1\"\r\n\"A\",.5,2,3,4,5,6\r\n\r\n\r\n",
                      {},
                      {},
                      {"A"},
                      0.5f},
        // Without its version line the file is read out of step.
        ReadErrorCase{"NoVersionLine",
                      "\"A\",1,2,3,4,5,6\r\n\"B\",7,2,3,4,5,6\r\n",
                      {Yes, No},
                      {"ReturnTop is not a number (line 2)", "the file ends inside a line"},
                      {"1"},
                      2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a file holds, answering Yes to every question comes to an end, with at most
// one question per item.
TEST_F(EnvelopeStoreTest, AnsweringYesAlwaysReachesTheEnd) {
    const char pieces[] = "\"\",,\r\n\r\n 1.5x~";
    QRandomGenerator random(20240611);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = random.bounded(60);
        for (int i = 0; i < length; ++i) {
            bytes += pieces[random.bounded(int(sizeof pieces) - 1)];
        }
        WriteBytes(Path(), bytes);
        prompts.questions.clear();
        store.LoadEnvelopeTypes();
        EXPECT_LE(prompts.questions.size(), length + 1) << bytes.toStdString();
    }
}

// Prompts that answer some questions without reading them get those unworded; nothing else
// changes: the same questions asked, the same records read, and the ones read later still
// name the right lines.
TEST_F(EnvelopeStoreTest, QuestionsAnsweredUnreadChangeOnlyTheirWording) {
    class ReadingFrom : public FakeUserPrompts {
    public:
        explicit ReadingFrom(qsizetype first) : first_(first) {}
        bool ReadsMessages() const override { return questions.size() >= first_; }

    private:
        qsizetype first_;
    };
    const QByteArray bytes = "\"2.1\"\r\n\"A\",x,1,1,1,1,1\r\n\"B\",1,y,1,1,1,1\r\n\r\n"
                             "\"C\",1,1,1,1,1,z\r\n\"D\"q,1,1,1,1,1,1\r\n\"E\",1,1,1,1,1,1e99\r\n";
    ReadingFrom always(0);
    basEnvelope reading(Path(), always);
    reading.LoadEnvelopeTypesFromBytes(bytes);
    ASSERT_EQ(always.questions.size(), 5);
    EXPECT_EQ(always.questions[2], Question(Path(), "ReturnTop is not a number (line 5)"));
    EXPECT_EQ(always.questions[4], Question(Path(), "ReturnTop is out of range (line 7)"));

    ReadingFrom late(3);
    basEnvelope unread(Path(), late);
    unread.LoadEnvelopeTypesFromBytes(bytes);
    EXPECT_EQ(late.questions.mid(0, 3), QStringList(3, QString()));
    EXPECT_EQ(late.questions.mid(3), always.questions.mid(3));
    ASSERT_EQ(unread.EnvelopeTypes().size(), reading.EnvelopeTypes().size());
    for (qsizetype i = 1; i < reading.EnvelopeTypes().size(); ++i) {
        EXPECT_TRUE(unread.EnvelopeTypes()[i] == reading.EnvelopeTypes()[i]) << i;
    }
}

TEST_F(EnvelopeStoreTest, FileThatCannotBeReadIsAskedAboutOnce) {
    QString path = Path();
    WriteBytes(path, "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n");
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
        // With rights that open any file: a file whose reading fails at its first byte.
        path = QStringLiteral("/proc/self/mem");
    }
    for (int answer : {Yes, No}) {
        prompts.questions.clear();
        prompts.Answer({answer});
        basEnvelope unreadable(path, prompts);
        unreadable.LoadEnvelopeTypes();
        EXPECT_EQ(unreadable.Count(), 0);
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(
            prompts.questions.first().startsWith("Error reading file " + path + "\r\n\r\nError: "));
    }
}

struct BackupCase {
    const char* name;
    int answer;  // to the read error in the second line
    bool change; // whether a type is added in the run
    bool rewritten;
};

class EnvelopeBackupTest : public EnvelopeStoreTest,
                           public ::testing::WithParamInterface<BackupCase> {};

// A file that was not read cleanly is left alone unless the store changed; then it is kept
// beside the new file.
TEST_P(EnvelopeBackupTest, NothingTheUserHadIsLostWithoutATrace) {
    const QByteArray damaged =
        "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",?,2,3,4,5,6\r\n\"C\",1,2,3,4,5,6\r\n";
    WriteBytes(Path(), damaged);
    prompts.Answer({GetParam().answer});
    store.LoadEnvelopeTypes();
    if (GetParam().change) {
        EnvelopeType t;
        t.Name = QStringLiteral("New");
        store.AddEnvelopeType(t);
    }
    EXPECT_TRUE(store.SaveEnvelopeTypes());
    const QString backup = Path() + ".bak";
    if (GetParam().rewritten) {
        EXPECT_EQ(ReadBytes(backup), damaged);
        EXPECT_TRUE(ReadBytes(Path()).endsWith("\"New\",0,0,0,0,0,0\r\n"));
    } else {
        EXPECT_EQ(ReadBytes(Path()), damaged);
        EXPECT_FALSE(QFile::exists(backup));
    }
    EXPECT_TRUE(prompts.infos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnvelopeBackupTest,
                         ::testing::Values(BackupCase{"NoUnchanged", No, false, false},
                                           BackupCase{"NoChanged", No, true, true},
                                           BackupCase{"YesUnchanged", Yes, false, false},
                                           BackupCase{"YesChanged", Yes, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvelopeStoreTest, ACleanFileIsRewrittenWithoutBackup) {
    WriteBytes(Path(), "\"2.1\"\n\"A\",1.50,2,3,4,5,6\n");
    store.LoadEnvelopeTypes();
    ASSERT_TRUE(store.SaveEnvelopeTypes());
    EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n\"A\",1.5,2,3,4,5,6\r\n"));
    EXPECT_FALSE(QFile::exists(Path() + ".bak"));
    EXPECT_EQ(QFileInfo(Path()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

enum class Blocker { ParentIsAFile, PathIsAFolder, ReadOnlyFolder, BackupIsAFolder };

class EnvelopeSaveFailureTest : public EnvelopeStoreTest,
                                public ::testing::WithParamInterface<Blocker> {};

TEST_P(EnvelopeSaveFailureTest, ShowsTheMessageAndKeepsTheOldFile) {
    QString path = Path();
    // Folder modes do not stop root, so as root that case runs as nobody.
    if (GetParam() == Blocker::ReadOnlyFolder && RerunAsUnprivilegedUser()) {
        return;
    }
    const QByteArray old = "\"2.1\"\r\n\"A\",1,2,3,4,5,6\r\n\"B\",x,2,3,4,5,6\r\n";
    switch (GetParam()) {
    case Blocker::ParentIsAFile:
        WriteBytes(dir.filePath("file"), "x");
        path = dir.filePath("file/ZEPEnvelope.dat");
        break;
    case Blocker::PathIsAFolder:
        QDir(dir.path()).mkdir("ZEPEnvelope.dat");
        break;
    case Blocker::ReadOnlyFolder: {
        QDir(dir.path()).mkdir("locked");
        path = dir.filePath("locked/ZEPEnvelope.dat");
        WriteBytes(path, old);
        QFile::setPermissions(dir.filePath("locked"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(dir.filePath("locked/probe"));
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << "the folder is not read-only";
        break;
    }
    case Blocker::BackupIsAFolder:
        WriteBytes(path, old);
        QDir(dir.path()).mkdir("ZEPEnvelope.dat.bak");
        prompts.Answer({No});
        break;
    }
    const QByteArray before = ReadBytes(path);
    basEnvelope blocked(path, prompts);
    blocked.LoadEnvelopeTypes();
    EnvelopeType t;
    t.Name = QStringLiteral("New");
    blocked.AddEnvelopeType(t);

    EXPECT_FALSE(blocked.SaveEnvelopeTypes());
    ASSERT_EQ(prompts.infos.size(), 1);
    const QString prefix = "Unable to save envelope data to " + path + " Error = ";
    EXPECT_TRUE(prompts.infos.first().startsWith(prefix)) << prompts.infos.first().toStdString();
    EXPECT_GT(prompts.infos.first().size(), prefix.size());
    EXPECT_EQ(ReadBytes(path), before);
    QFile::setPermissions(dir.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnvelopeSaveFailureTest,
                         ::testing::Values(Blocker::ParentIsAFile, Blocker::PathIsAFolder,
                                           Blocker::ReadOnlyFolder, Blocker::BackupIsAFolder));

} // namespace
