// People's addresses stay in the program's own files: those files and the folders made for
// them are the user's alone, and nothing of an address goes to a log or any other file.
#include "FaultFiles.h"
#include "controls/ZEPMultiLineBox.h"
#include "core/DataPaths.h"
#include "settings/SettingsFile.h"
#include "store/basFavorites.h"
#include "ui_main/MainWindowFixture.h"

#include <QDateTime>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

namespace {

constexpr QFileDevice::Permissions kUserFileOnly = QFileDevice::ReadOwner |
                                                   QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                   QFileDevice::WriteUser;
constexpr QFileDevice::Permissions kUserFolderOnly =
    kUserFileOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser;

QStringList* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured->append(message);
}

class DataPrivacyTest : public MainWindowFixture {
protected:
    DataPrivacyTest() {
        // The program's folders are made by the program in this test, not by the fixture.
        QDir(appData.Path() + QStringLiteral("/Orvanex")).removeRecursively();
        captured = &messages;
        previous = qInstallMessageHandler(Capture);
    }
    ~DataPrivacyTest() override {
        qInstallMessageHandler(previous);
        captured = nullptr;
    }

    // A run that puts the marker into every place an address can go.
    void RunWithAddresses() {
        ASSERT_TRUE(basGlobal::EnsurePrivateFolder(appData.ProgramFolder())); // as StartUp does
        frmMain& w = Open();
        w.show();
        w.txtReturnAddress->SetText(marker + QStringLiteral(" Return\r\n1 Elm St"));
        w.txtDeliveryAddress->SetText(marker + QStringLiteral(" Delivery\r\n2 Oak Rd"));
        w.txtLabelAddress->SetText(marker + QStringLiteral(" Label\r\n3 Ash Ln"));
        w.FavoritesStore().LoadFavorites();
        w.FavoritesStore().AddFavorite(marker + QStringLiteral(" Favorite\r\n4 Fir Ct"));
        Close();
    }

    const QString marker = QStringLiteral("Zq") + QUuid::createUuid().toString(QUuid::Id128);
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    QStringList messages;
    QtMessageHandler previous = nullptr;
};

TEST_F(DataPrivacyTest, FilesAndFoldersAreTheUsersAlone) {
    RunWithAddresses();
    QStringList files;
    QDirIterator it(appData.Path() + QStringLiteral("/Orvanex"),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QFileDevice::Permissions mode = QFile::permissions(entry.filePath());
        if (entry.isDir()) {
            EXPECT_EQ(mode, kUserFolderOnly) << entry.filePath().toStdString();
        } else {
            EXPECT_EQ(mode, kUserFileOnly) << entry.filePath().toStdString();
            files.append(entry.fileName());
        }
    }
    EXPECT_EQ(QFile::permissions(appData.Path() + QStringLiteral("/Orvanex")), kUserFolderOnly);
    files.sort();
    const QString settings = QFileInfo(basINI::SettingsFile()).fileName();
    // Each data file and the settings file has its lock beside it (empty, and the user's
    // alone too).
    QStringList expected{QStringLiteral("ZEPEnvelope.dat"),
                         QStringLiteral("ZEPEnvelope.dat.lock"),
                         QStringLiteral("ZEPFavorites.dat"),
                         QStringLiteral("ZEPFavorites.dat.lock"),
                         QStringLiteral("ZEPLabel.dat"),
                         QStringLiteral("ZEPLabel.dat.lock"),
                         settings,
                         settings + QStringLiteral(".lock")};
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(faults::ReadAll(Paths().FavoritesDataFile).contains(marker.toUtf8()));
}

TEST_F(DataPrivacyTest, NoAddressInAnyMessageOrOtherFile) {
    RunWithAddresses();
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains(marker)) << message.toStdString();
    }
    // Every place a Qt program might leave a file, searched for what changed during the run.
    QStringList roots{QDir::homePath(), QDir::tempPath()};
    for (auto location :
         {QStandardPaths::GenericCacheLocation, QStandardPaths::GenericConfigLocation,
          QStandardPaths::GenericDataLocation, QStandardPaths::RuntimeLocation}) {
        roots.append(QStandardPaths::writableLocation(location));
    }
    // A leak planted outside the program's folder shows that the search reaches such files.
    QTemporaryFile planted(QDir::tempPath() + QStringLiteral("/plimbo-privacy-XXXXXX"));
    ASSERT_TRUE(planted.open());
    planted.write(marker.toUtf8());
    planted.flush();
    const QString plantedPath = QFileInfo(planted.fileName()).canonicalFilePath();

    const QString ownFolder = appData.Path();
    const QByteArray needle = marker.toUtf8();
    int searched = 0;
    QStringList leaks;
    for (const QString& root : roots) {
        if (root.isEmpty()) {
            continue;
        }
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.filePath().startsWith(ownFolder) || file.lastModified() < started ||
                file.size() > 64 * 1024 * 1024) {
                continue;
            }
            ++searched;
            if (faults::ReadAll(file.filePath()).contains(needle)) {
                leaks.append(file.canonicalFilePath());
            }
        }
    }
    std::printf("searched %d files changed during the run\n", searched);
    leaks.removeDuplicates();
    EXPECT_EQ(leaks, QStringList{plantedPath}) << "an address was written outside its files";
}

} // namespace
