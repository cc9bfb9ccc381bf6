// Writes that fail for real (a file-size limit, a full filesystem): every store reports
// the system's own reason, returns false and leaves the old file (and an older backup)
// byte for byte.
#include "FaultFiles.h"
#include "WriteLimits.h"
#include "settings/IniFile.h"
#include "core/DataFileLock.h"
#include "store/DataFileWrite.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr int kKiB = 1024;

struct StoreCase {
    const char* name;
    const char* what;     // as in "Unable to save <what> data to"
    const char* fileName; // the data file's name
    QByteArray (*line)(int i);
    QByteArray damagedLine; // a line the reader fails on
    bool (*loadAddSave)(const QString& path, UserPrompts& prompts);
};

// Names the case in the test's output instead of its bytes.
void PrintTo(const StoreCase& store, std::ostream* out) {
    *out << store.name;
}

// Byte for byte, without printing two large files when they differ.
void ExpectSameBytes(const QByteArray& actual, const QByteArray& expected) {
    EXPECT_TRUE(actual == expected) << "the file has " << actual.size() << " bytes instead of "
                                    << expected.size() << " or other bytes";
}

QByteArray EnvelopeLine(int i) {
    return "\"Envelope " + QByteArray::number(i) + "\",4.125,9.5,4,2,0.25,0.25\r\n";
}
QByteArray LabelLine(int i) {
    return "\"Label " + QByteArray::number(i) + "\",3,10,0.5,0.1875,1,2.75,1,1\r\n";
}
QByteArray FavoriteLine(int i) {
    return "\"Person " + QByteArray::number(i) + "\\n1 Elm Street\\nSpringfield\"\r\n";
}

bool AddEnvelopeAndSave(const QString& path, UserPrompts& prompts) {
    basEnvelope store(path, prompts);
    store.LoadEnvelopeTypes();
    EnvelopeType added;
    added.Name = QStringLiteral("Added");
    store.AddEnvelopeType(added);
    return store.SaveEnvelopeTypes();
}
bool AddLabelAndSave(const QString& path, UserPrompts& prompts) {
    basLabel store(path, prompts);
    store.LoadLabelTypes();
    LabelType added;
    added.Name = QStringLiteral("Added");
    store.AddLabelType(added);
    return store.SaveLabelTypes();
}
bool AddFavoriteAndSave(const QString& path, UserPrompts& prompts) {
    basFavorites store(path, prompts);
    store.LoadFavorites();
    store.AddFavorite(QStringLiteral("Added\r\n2 Oak Road"));
    return store.SaveFavorites();
}

// The version line, then records until the file holds at least size bytes; with damaged,
// the second line is one the reader fails on.
QByteArray FileOf(const StoreCase& store, int size, bool damaged = false) {
    QByteArray bytes = "\"2.1\"\r\n" + store.line(0);
    if (damaged) {
        bytes += store.damagedLine;
    }
    for (int i = 1; bytes.size() < size; ++i) {
        bytes += store.line(i);
    }
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class FailedWriteTest : public ::testing::TestWithParam<StoreCase> {
protected:
    QString PathIn(const QString& folder) const {
        return folder + QLatin1Char('/') + QString::fromLatin1(GetParam().fileName);
    }
    // The one message shown is the save-error message for path with the system's reason.
    void ExpectSaveError(const QString& path, int error) const {
        ASSERT_EQ(prompts.infos.size(), 1) << prompts.infos.join(QLatin1Char('|')).toStdString();
        const QString start = QStringLiteral("Unable to save %1 data to %2 Error = ")
                                  .arg(QString::fromLatin1(GetParam().what), path);
        EXPECT_TRUE(prompts.infos[0].startsWith(start)) << prompts.infos[0].toStdString();
        EXPECT_TRUE(prompts.infos[0].contains(Reason(error))) << prompts.infos[0].toStdString();
    }
    // Nothing but the named files is left in the folder (no temporary file).
    // Besides the data file's lock, which stays for the next save (see DataFileLock).
    static void ExpectOnly(const QString& folder, QStringList names) {
        const QStringList files = names;
        for (const QString& name : files) {
            if (name.endsWith(QLatin1String(".dat"))) {
                names.append(DataFileLock::LockPathOf(name));
            }
        }
        QStringList present =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        present.sort();
        names.sort();
        EXPECT_EQ(present, names);
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
};

// 8 KB goes through the file's write buffer, 40 KB past it straight to the system.
TEST_P(FailedWriteTest, FileSizeLimitKeepsTheOldFile) {
    for (const int size : {8 * kKiB, 40 * kKiB}) {
        SCOPED_TRACE(size);
        prompts.infos.clear();
        const QString path = PathIn(dir.path());
        const QByteArray old = FileOf(GetParam(), size);
        WriteFile(path, old);
        bool saved = true;
        {
            faults::FileSizeLimit limit(size / 2);
            ASSERT_TRUE(limit.Active());
            saved = GetParam().loadAddSave(path, prompts);
        }
        EXPECT_FALSE(saved);
        ExpectSameBytes(faults::ReadAll(path), old);
        ExpectSaveError(path, EFBIG);
        ExpectOnly(dir.path(), {QString::fromLatin1(GetParam().fileName)});
    }
}

// The file was not read wholly, so its old content goes to the backup first. That copy is
// larger than the limit; the shorter new file would fit, but must not be written.
TEST_P(FailedWriteTest, BackupThatCannotBeWrittenKeepsTheFileAndTheOlderBackup) {
    const QString path = PathIn(dir.path());
    const QByteArray old = FileOf(GetParam(), 8 * kKiB, true);
    const QByteArray olderBackup = FileOf(GetParam(), 100);
    WriteFile(path, old);
    WriteFile(basDataFile::BackupPath(path), olderBackup);
    prompts.Answer({UserPrompts::kNo}); // stop reading at the damaged line

    bool saved = true;
    {
        faults::FileSizeLimit limit(4 * kKiB);
        ASSERT_TRUE(limit.Active());
        saved = GetParam().loadAddSave(path, prompts);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(prompts.questions.size(), 1);
    ExpectSameBytes(faults::ReadAll(path), old);
    ExpectSameBytes(faults::ReadAll(basDataFile::BackupPath(path)), olderBackup);
    ExpectSaveError(path, EFBIG);
}

TEST_P(FailedWriteTest, FullFilesystemKeepsTheOldFile) {
    faults::SmallTmpfs disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN); the "
                        "file-size limit cases cover the same failure";
    }
    const QString path = PathIn(disk.Path());
    const QByteArray old = FileOf(GetParam(), 2 * kKiB);
    WriteFile(path, old);
    ASSERT_TRUE(disk.Fill());

    EXPECT_FALSE(GetParam().loadAddSave(path, prompts));

    ExpectSameBytes(faults::ReadAll(path), old);
    ExpectSaveError(path, ENOSPC);
    ExpectOnly(disk.Path(), {QString::fromLatin1(GetParam().fileName), QStringLiteral("filler")});
}

TEST_P(FailedWriteTest, FullFilesystemKeepsTheFileAndTheOlderBackup) {
    faults::SmallTmpfs disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN); the "
                        "file-size limit cases cover the same failure";
    }
    const QString path = PathIn(disk.Path());
    const QByteArray old = FileOf(GetParam(), 2 * kKiB, true);
    const QByteArray olderBackup = FileOf(GetParam(), 100);
    WriteFile(path, old);
    WriteFile(basDataFile::BackupPath(path), olderBackup);
    ASSERT_TRUE(disk.Fill());
    prompts.Answer({UserPrompts::kNo});

    EXPECT_FALSE(GetParam().loadAddSave(path, prompts));

    ExpectSameBytes(faults::ReadAll(path), old);
    ExpectSameBytes(faults::ReadAll(basDataFile::BackupPath(path)), olderBackup);
    ExpectSaveError(path, ENOSPC);
}

INSTANTIATE_TEST_SUITE_P(
    EachStore, FailedWriteTest,
    ::testing::Values(StoreCase{"Envelopes", "envelope", "ZEPEnvelope.dat", &EnvelopeLine,
                                "\"Bad\",?,9.5,4,2,0.25,0.25\r\n", &AddEnvelopeAndSave},
                      StoreCase{"Labels", "label", "ZEPLabel.dat", &LabelLine,
                                "\"Bad\",?,10,0.5,0.1875,1,2.75,1,1\r\n", &AddLabelAndSave},
                      StoreCase{"Favorites", "favorites", "ZEPFavorites.dat", &FavoriteLine,
                                "\"Bad\"x\r\n", &AddFavoriteAndSave}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings file is written the same way: a failed write keeps the old one.
TEST(FailedSettingsWriteTest, FileSizeLimitKeepsTheOldSettingsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plimbo.INI"));
    QByteArray old = "[Options]\r\n";
    for (int i = 0; old.size() < 8 * kKiB; ++i) {
        old += "Key" + QByteArray::number(i) + "=value\r\n";
    }
    WriteFile(path, old);
    IniFile ini = IniFile::Load(path);
    ini.SetValue(QStringLiteral("Options"), QStringLiteral("Added"), QStringLiteral("1"));
    bool saved = true;
    {
        faults::FileSizeLimit limit(4 * kKiB);
        ASSERT_TRUE(limit.Active());
        saved = ini.Save(path);
    }
    EXPECT_FALSE(saved);
    ExpectSameBytes(faults::ReadAll(path), old);
}

} // namespace
