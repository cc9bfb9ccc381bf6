/*
 * Checks how the data folder is chosen from the environment inputs and how the three data file
 * paths are built from it, and that EnsurePrivateFolder makes a folder closed to group and other
 * users. DataFolderFor turns a DataLocationInputs into one folder, and DataPathsFor appends the
 * three file names to that folder with the given separator. CurrentDataLocationInputs reads the
 * real environment, so its test sets and unsets APPDATA around its reads.
 */
#include "core/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace basGlobal;

namespace {

// Leaves platformDataLocation at its default, so only appData and windir can steer DataFolderFor,
// joined with a backslash.
DataLocationInputs Windows(const char* appData, const char* windir) {
    DataLocationInputs inputs;
    inputs.appData = QString::fromUtf8(appData);
    inputs.windir = QString::fromUtf8(windir);
    inputs.separator = QLatin1Char('\\');
    return inputs;
}

} // namespace

// APPDATA wins and gets the two product folders appended, and a trailing backslash on it gives the
// same folder with no doubled separator. Empty APPDATA falls back to windir plus "Application
// Data". With both empty, the result is a relative path.
TEST(DataPathsTest, WindowsRules) {
    EXPECT_EQ(
        DataPathsFor(DataFolderFor(Windows(R"(C:\Users\u\AppData\Roaming)", "")), QLatin1Char('\\'))
            .EnvelopeDataFile,
        QStringLiteral(R"(C:\Users\u\AppData\Roaming\Orvanex\Plimbo\ZEPEnvelope.dat)"));
    EXPECT_EQ(DataFolderFor(Windows(R"(C:\Users\u\AppData\Roaming\)", "")),
              DataFolderFor(Windows(R"(C:\Users\u\AppData\Roaming)", "")));
    EXPECT_EQ(
        DataPathsFor(DataFolderFor(Windows("", R"(C:\WINDOWS)")), QLatin1Char('\\')).LabelDataFile,
        QStringLiteral(R"(C:\WINDOWS\Application Data\Orvanex\Plimbo\ZEPLabel.dat)"));
    EXPECT_EQ(DataPathsFor(DataFolderFor(Windows("", "")), QLatin1Char('\\')).FavoritesDataFile,
              QStringLiteral(R"(Application Data\Orvanex\Plimbo\ZEPFavorites.dat)"));
}

// With a slash separator windir is ignored. Without appData, the platform location is used as it
// stands with nothing appended. With appData "/tmp/appdata/", its trailing slash is dropped before
// the two folder names are added.
TEST(DataPathsTest, LinuxUsesAppDataElseThePerUserDataFolder) {
    DataLocationInputs inputs;
    inputs.separator = QLatin1Char('/');
    inputs.platformDataLocation = QStringLiteral("/home/u/.local/share/Orvanex/Plimbo");
    inputs.windir = QStringLiteral("/ignored");
    EXPECT_EQ(DataFolderFor(inputs), inputs.platformDataLocation);
    inputs.appData = QStringLiteral("/tmp/appdata/");
    EXPECT_EQ(DataFolderFor(inputs), QStringLiteral("/tmp/appdata/Orvanex/Plimbo"));
    const DataPaths paths = DataPathsFor(DataFolderFor(inputs), QLatin1Char('/'));
    EXPECT_EQ(paths.EnvelopeDataFile,
              QStringLiteral("/tmp/appdata/Orvanex/Plimbo/ZEPEnvelope.dat"));
    EXPECT_EQ(paths.LabelDataFile, QStringLiteral("/tmp/appdata/Orvanex/Plimbo/ZEPLabel.dat"));
    EXPECT_EQ(paths.FavoritesDataFile,
              QStringLiteral("/tmp/appdata/Orvanex/Plimbo/ZEPFavorites.dat"));
}

// The variable is unset before the second read, so the fallback path is checked and later tests do
// not see the value. Even then, the platform location already ends in the two folder names.
TEST(DataPathsTest, CurrentInputsReadAppData) {
    qputenv("APPDATA", "/tmp/somewhere");
    EXPECT_EQ(CurrentDataLocationInputs().appData, QStringLiteral("/tmp/somewhere"));
    qunsetenv("APPDATA");
    const DataLocationInputs inputs = CurrentDataLocationInputs();
    EXPECT_TRUE(inputs.appData.isEmpty());
    EXPECT_TRUE(inputs.platformDataLocation.endsWith(QStringLiteral("Orvanex/Plimbo")))
        << inputs.platformDataLocation.toStdString();
}

// Only the group and other read/write bits are checked to be clear. A second call on the existing
// folder still returns true.
TEST(EnsurePrivateFolderTest, CreatesAMissingFolderForTheUserOnly) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Orvanex/Plimbo"));
    ASSERT_TRUE(EnsurePrivateFolder(folder));
    const QFileInfo info(folder);
    ASSERT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(EnsurePrivateFolder(folder)); // already there
}

// A plain file standing where a parent folder must go makes creation fail, and the function then
// just returns false.
TEST(EnsurePrivateFolderTest, AFolderThatCannotBeMadeIsNotAnError) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(EnsurePrivateFolder(dir.filePath(QStringLiteral("file/sub"))));
}
