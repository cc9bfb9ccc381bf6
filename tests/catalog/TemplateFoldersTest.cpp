// Where installed and user-made templates are found: a fixture product in each folder a
// label program keeps templates in, and one in a folder none uses.
#include "catalog/LabelTemplateReader.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPlaces = QStringLiteral(PLIMBO_CATALOG_FIXTURES "/places");

struct PlaceCase {
    const char* code;
    const char* folder; // under the fixture's root
    bool read;
};

class TemplateFolder : public ::testing::TestWithParam<PlaceCase> {
protected:
    // The desktop's folders as the fixture lays them out: data folders in share/, the home
    // folder in home/ with its configuration folder where it is by default.
    static QStringList Found(const char* configHome) {
        const QTemporaryDir dataHome;
        const ScopedEnv dirs("XDG_DATA_DIRS", QFile::encodeName(kPlaces + "/share"));
        const ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        const ScopedEnv home("HOME", QFile::encodeName(kPlaces + "/home"));
        const ScopedEnv config("XDG_CONFIG_HOME", configHome);
        return LabelTemplates::InstalledFolders();
    }
    static bool Lists(const LabelTemplates::ReadResult& read, const char* code) {
        return std::any_of(read.sheets.begin(), read.sheets.end(),
                           [&](const LabelSheet& s) { return s.Code == QLatin1String(code); });
    }
};

TEST_P(TemplateFolder, IsReadWhereALabelProgramKeepsTemplates) {
    // An empty XDG_CONFIG_HOME means ~/.config; a set one is used as it is.
    const QByteArray explicitConfig = QFile::encodeName(kPlaces + "/home/.config");
    for (const char* configHome : {"", explicitConfig.constData()}) {
        SCOPED_TRACE(configHome);
        const QStringList folders = Found(configHome);
        const LabelTemplates::ReadResult read = LabelTemplates::ReadFolders(folders);
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(Lists(read, GetParam().code), GetParam().read);
        const QString folder = QDir(kPlaces).filePath(QString::fromUtf8(GetParam().folder));
        const bool listed = std::any_of(folders.begin(), folders.end(), [&](const QString& f) {
            return QDir(f).canonicalPath() == QDir(folder).canonicalPath();
        });
        EXPECT_EQ(listed, GetParam().read) << folders.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, TemplateFolder,
    ::testing::Values(PlaceCase{"GL2-1", "share/glabels/templates", true},
                      PlaceCase{"GL3-1", "share/libglabels-3.0/templates", true},
                      PlaceCase{"QT-1", "share/glabels-qt/templates", true},
                      PlaceCase{"NOWHERE-1", "share/libglabels/templates", false},
                      PlaceCase{"USER3-1", "home/.config/libglabels/templates", true},
                      PlaceCase{"USERQT-1", "home/.config/glabels.org/glabels-qt", true},
                      PlaceCase{"HAND-1", "home/.glabels", true}),
    [](const auto& info) {
        std::string name = info.param.code;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

// The user's own templates come first, so their copy of a product is the one listed.
TEST(TemplateFolders, TheUsersOwnComeBeforeTheInstalledOnes) {
    const QTemporaryDir dataHome;
    const ScopedEnv dirs("XDG_DATA_DIRS", QFile::encodeName(kPlaces + "/share"));
    const ScopedEnv data("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const ScopedEnv home("HOME", QFile::encodeName(kPlaces + "/home"));
    const ScopedEnv config("XDG_CONFIG_HOME", "");
    const QStringList folders = LabelTemplates::InstalledFolders();
    ASSERT_EQ(folders.size(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            QDir(folders[i]).canonicalPath().startsWith(QDir(kPlaces + "/home").canonicalPath()))
            << folders[i].toStdString();
    }
}

} // namespace
