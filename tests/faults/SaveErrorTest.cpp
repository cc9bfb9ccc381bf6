// Saves that cannot be done at the window's unload: every failed file gets its own message,
// whatever was already on disk stays as it was, and the program still ends.
#include "FaultFiles.h"
#include "store/DataFileWrite.h"
#include "store/basFavorites.h"
#include "support/UnprivilegedRerun.h"
#include "ui_main/MainWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {

const QByteArray kEnvelopes = "\"2.1\"\r\n\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n";
const QByteArray kLabels = "\"2.1\"\r\n\"Address 30\",3,10,0.5,0.1875,1,2.75,1,1\r\n";
const QByteArray kFavorites = "\"2.1\"\r\n\"Ann Lee~\r\n1 Elm St\"\r\n";

enum class DataFile { Envelopes, Labels, Favorites };

struct FolderCase {
    const char* name;
    DataFile folder; // the data file that is a folder
    const char* what;
};

class SaveErrorTest : public MainWindowFixture {
protected:
    QString PathOf(DataFile file) const {
        switch (file) {
        case DataFile::Envelopes:
            return Paths().EnvelopeDataFile;
        case DataFile::Labels:
            return Paths().LabelDataFile;
        case DataFile::Favorites:
            return Paths().FavoritesDataFile;
        }
        return {};
    }
    QByteArray OldContent(DataFile file) const {
        switch (file) {
        case DataFile::Envelopes:
            return kEnvelopes;
        case DataFile::Labels:
            return kLabels;
        case DataFile::Favorites:
            return kFavorites;
        }
        return {};
    }
    // Runs the window through a change of every store and closes it.
    void RunAndClose() {
        frmMain& w = Open();
        w.show();
        w.FavoritesStore().LoadFavorites();
        w.FavoritesStore().AddFavorite(QStringLiteral("Bo Ray\r\n2 Oak Rd"));
        Close();
        EXPECT_EQ(window, nullptr);
    }
};

class DataFileIsAFolder : public SaveErrorTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DataFileIsAFolder, ThatFileAloneIsReportedAndTheOthersAreSaved) {
    const DataFile broken = GetParam().folder;
    for (DataFile file : {DataFile::Envelopes, DataFile::Labels, DataFile::Favorites}) {
        if (file == broken) {
            ASSERT_TRUE(QDir().mkpath(PathOf(file) + QStringLiteral("/inside")));
        } else {
            WriteFile(PathOf(file), OldContent(file));
        }
    }
    prompts.Answer({UserPrompts::kNo}); // stop reading the folder

    RunAndClose();

    const QString message = QStringLiteral("Unable to save %1 data to %2 Error = ")
                                .arg(QString::fromLatin1(GetParam().what), PathOf(broken));
    ASSERT_EQ(prompts.infos.size(), 1) << prompts.infos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.infos[0].startsWith(message)) << prompts.infos[0].toStdString();
    EXPECT_GT(prompts.infos[0].size(), message.size()) << "the error has no description";
    EXPECT_TRUE(QFileInfo(PathOf(broken) + QStringLiteral("/inside")).isDir());
    for (DataFile file : {DataFile::Envelopes, DataFile::Labels, DataFile::Favorites}) {
        if (file != broken) {
            EXPECT_TRUE(faults::ReadAll(PathOf(file)).startsWith("\"2.1\"\r\n"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachStore, DataFileIsAFolder,
                         ::testing::Values(FolderCase{"Envelopes", DataFile::Envelopes, "envelope"},
                                           FolderCase{"Labels", DataFile::Labels, "label"},
                                           FolderCase{"Favorites", DataFile::Favorites,
                                                      "favorites"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A regular file where the program's folder should begin stops every write, for root too.
TEST_F(SaveErrorTest, DataFolderUnderARegularFileReportsEachStoreAndEnds) {
    const QString blocker = appData.Path() + QStringLiteral("/Orvanex");
    QDir(blocker).removeRecursively();
    const QByteArray blockerContent = "not a folder\n";
    WriteFile(blocker, blockerContent);

    RunAndClose();

    ASSERT_EQ(prompts.infos.size(), 3) << prompts.infos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.infos[0].startsWith(QStringLiteral("Unable to save envelope data to ") +
                                            Paths().EnvelopeDataFile +
                                            QStringLiteral(" Error = ")));
    EXPECT_TRUE(prompts.infos[1].startsWith(QStringLiteral("Unable to save label data to ") +
                                            Paths().LabelDataFile + QStringLiteral(" Error = ")));
    EXPECT_TRUE(prompts.infos[2].startsWith(QStringLiteral("Unable to save favorites data to ") +
                                            Paths().FavoritesDataFile +
                                            QStringLiteral(" Error = ")));
    EXPECT_EQ(faults::ReadAll(blocker), blockerContent);
}

// Permission bits do not stop root, so as root the body runs as nobody.
TEST_F(SaveErrorTest, ReadOnlyDataFolderKeepsEveryOldFileWhole) {
    if (RerunAsUnprivilegedUser()) {
        return;
    }
    for (DataFile file : {DataFile::Envelopes, DataFile::Labels, DataFile::Favorites}) {
        WriteFile(PathOf(file), OldContent(file));
    }
    const QString folder = appData.ProgramFolder();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    RunAndClose();

    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(prompts.infos.size(), 3) << prompts.infos.join(QLatin1Char('|')).toStdString();
    for (DataFile file : {DataFile::Envelopes, DataFile::Labels, DataFile::Favorites}) {
        EXPECT_EQ(faults::ReadAll(PathOf(file)), OldContent(file));
    }
}

// A favorites file that was not read to its end is first kept aside; when that cannot be
// done, the file is not touched at all.
TEST_F(SaveErrorTest, FavoritesBackupThatCannotBeMadeLeavesTheFileAsItWas) {
    const QByteArray damaged = kFavorites + "\"Cut off in the mid";
    WriteFile(Paths().FavoritesDataFile, damaged);
    ASSERT_TRUE(QDir().mkpath(basDataFile::BackupPath(Paths().FavoritesDataFile)));
    prompts.Answer({UserPrompts::kNo});

    RunAndClose();

    ASSERT_FALSE(prompts.infos.isEmpty());
    EXPECT_TRUE(prompts.infos.last().startsWith(
        QStringLiteral("Unable to save favorites data to ") + Paths().FavoritesDataFile))
        << prompts.infos.last().toStdString();
    EXPECT_EQ(faults::ReadAll(Paths().FavoritesDataFile), damaged);
}

} // namespace
