// A save cut off by a kill: a writer saves a large favorites file, an envelope type and the
// settings in a loop and is killed (SIGKILL) at random moments. After every kill each data
// file and each settings key holds either what it held before or what was being written:
// never a cut file, never a mix inside one file.
#include "SaveGenerations.h"
#include "settings/SettingsFile.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "support/FakeUserPrompts.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int kKills = 50;
constexpr int kMissing = 0; // the generation of a file that is not there yet

class InterruptedSaveTest : public ::testing::Test {
protected:
    QString Folder() const { return dir.path(); }
    QString Settings() const { return dir.filePath(QStringLiteral("Plimbo.INI")); }

    // The generation the favorites file holds whole, or -1 when it holds anything else.
    int FavoritesGeneration() {
        const QString path = Folder() + QStringLiteral("/ZEPFavorites.dat");
        if (!QFile::exists(path)) {
            return kMissing;
        }
        FakeUserPrompts prompts;
        basFavorites store(path, prompts);
        store.LoadFavorites();
        if (!prompts.all.isEmpty() || store.Favorites().isEmpty()) {
            return -1;
        }
        const int generation = store.Favorites().first().mid(1, 8).toInt();
        return store.Favorites() == saveGenerations::FavoritesOf(generation) ? generation : -1;
    }
    int EnvelopeGeneration() {
        const QString path = Folder() + QStringLiteral("/ZEPEnvelope.dat");
        if (!QFile::exists(path)) {
            return kMissing;
        }
        FakeUserPrompts prompts;
        basEnvelope store(path, prompts);
        store.LoadEnvelopeTypes();
        if (!prompts.all.isEmpty() || store.Count() != 1) {
            return -1;
        }
        const QString name = store.EnvelopeTypes().at(1).Name;
        const int generation = name.section(QLatin1Char(' '), 1).toInt();
        return name == saveGenerations::EnvelopeNameOf(generation) ? generation : -1;
    }
    int SettingsGeneration(int key) {
        const QString value = basINI::ReadINI(saveGenerations::SettingsKey(key), QString(),
                                              saveGenerations::kSection, Settings());
        if (value.isEmpty()) {
            return kMissing;
        }
        const int generation = value.section(QLatin1Char(':'), 0, 0).toInt();
        return value == saveGenerations::SettingsValue(generation, key) ? generation : -1;
    }
    // Every item checked after a kill, by name, with the generation it holds.
    std::map<std::string, int> OnDisk() {
        std::map<std::string, int> items{{"ZEPFavorites.dat", FavoritesGeneration()},
                                         {"ZEPEnvelope.dat", EnvelopeGeneration()}};
        for (int key = 0; key < saveGenerations::kSettingsKeys; ++key) {
            items["settings " + saveGenerations::SettingsKey(key).toStdString()] =
                SettingsGeneration(key);
        }
        return items;
    }

    QTemporaryDir dir;
};

TEST_F(InterruptedSaveTest, EveryFileIsTheOldOrTheNewOneAfterEachKill) {
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::map<std::string, int> known = OnDisk(); // all missing
    int killedWhileWriting = 0;
    int mixedSettings = 0;
    for (int run = 1; run <= kKills; ++run) {
        const int first = run * 100000;
        QProcess writer;
        writer.start(QStringLiteral(PLIMBO_SAVE_WRITER),
                     {Folder(), Settings(), QString::number(first)});
        ASSERT_TRUE(writer.waitForStarted());
        // Early runs die before their first generation is whole, later ones in the middle of
        // a later one.
        const int delayMs = 5 + int(random.bounded(run < 10 ? 150 : 900));
        ASSERT_FALSE(writer.waitForFinished(delayMs))
            << "the writer ended by itself: " << writer.readAllStandardError().toStdString();
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));

        int lastSaved = -1;
        const QString out = QString::fromLatin1(writer.readAllStandardOutput());
        for (const auto& match :
             QRegularExpression(QStringLiteral("saved (\\d+)")).globalMatch(out)) {
            lastSaved = match.captured(1).toInt();
        }
        if (lastSaved >= 0) {
            for (auto& [item, generation] : known) {
                generation = lastSaved;
            }
        }
        const int beingWritten = lastSaved >= 0 ? lastSaved + 1 : first;
        std::map<std::string, int> found = OnDisk();
        std::set<int> settingsGenerations;
        bool anyNew = false;
        for (const auto& [item, generation] : found) {
            EXPECT_TRUE(generation == known[item] || generation == beingWritten)
                << "kill " << run << ": " << item << " holds " << generation << ", expected "
                << known[item] << " or " << beingWritten;
            anyNew = anyNew || (generation == beingWritten && generation != known[item]);
            if (item.rfind("settings", 0) == 0) {
                settingsGenerations.insert(generation);
            }
        }
        killedWhileWriting += anyNew ? 1 : 0;
        mixedSettings += settingsGenerations.size() > 1 ? 1 : 0;
        known = found;
    }
    // How the kills fell, for the log: the checks above hold either way.
    const QStringList leftovers = QDir(Folder())
                                      .entryList(QDir::Files)
                                      .filter(QRegularExpression(QStringLiteral("\\.dat\\.")));
    std::printf("%d kills: %d inside a generation, %d between settings keys; %lld temporary "
                "files left behind %s\n",
                kKills, killedWhileWriting, mixedSettings, qlonglong(leftovers.size()),
                qPrintable(leftovers.join(QLatin1Char(' '))));
}

} // namespace
