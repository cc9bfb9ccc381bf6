// The installed templates are read once per run and kept; only other folders are read again.
#include "catalog/InstalledLabelSheets.h"

#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A desktop of its own: data folders in share/, nothing in the home folder.
class InstalledLabelSheets : public ::testing::Test {
protected:
    bool Write(const char* folder, const char* code) {
        const QString path = dir.filePath(QStringLiteral("share/") + QLatin1String(folder));
        QFile file(path + QStringLiteral("/made-templates.xml"));
        const QByteArray xml =
            QByteArray("<Glabels-templates><Template brand=\"Keepco\" part=\"") + code +
            R"(" size="A4"><Label-rectangle width="70mm" height="37mm"><Layout nx="3" ny="8" )"
            R"(x0="0" y0="0" dx="70mm" dy="37mm"/></Label-rectangle></Template>)"
            "</Glabels-templates>";
        return QDir().mkpath(path) && file.open(QIODevice::WriteOnly) &&
               file.write(xml) == xml.size();
    }
    static bool Lists(const char* code) {
        const QList<LabelSheet> choices = LabelSheets::InstalledChoices();
        return std::any_of(choices.begin(), choices.end(),
                           [&](const LabelSheet& s) { return s.Code == QLatin1String(code); });
    }

    QTemporaryDir dir;
    ScopedEnv dirs{"XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("share")))};
    ScopedEnv dataHome{"XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data")))};
    ScopedEnv home{"HOME", QFile::encodeName(dir.filePath(QStringLiteral("home")))};
    ScopedEnv config{"XDG_CONFIG_HOME", ""};
};

TEST_F(InstalledLabelSheets, AreReadOnceAndKeptUntilTheFoldersChange) {
    ASSERT_TRUE(Write("libglabels-3.0/templates", "KEEP-1"));
    LabelSheets::StartReadingInstalled();
    EXPECT_TRUE(Lists("KEEP-1"));
    EXPECT_TRUE(Lists("5160")); // with the built-in sheets

    // Changed files in the same folders: the list read at first is kept.
    ASSERT_TRUE(Write("libglabels-3.0/templates", "CHANGED-1"));
    LabelSheets::StartReadingInstalled();
    EXPECT_TRUE(Lists("KEEP-1"));
    EXPECT_FALSE(Lists("CHANGED-1"));

    // A new template folder: read again.
    ASSERT_TRUE(Write("glabels/templates", "NEW-1"));
    EXPECT_TRUE(Lists("CHANGED-1"));
    EXPECT_TRUE(Lists("NEW-1"));
    EXPECT_FALSE(Lists("KEEP-1"));
}

} // namespace
