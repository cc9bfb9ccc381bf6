// Several processes on one data folder at once, each keeping its stores loaded and saving
// after every change, as windows and list commands do: every record any of them stored is
// in the files at the end, and each one's last start position is kept.
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kWriters = 3;
constexpr int kRounds = 120;

QString WriterName(int writer) {
    return QStringLiteral("Writer %1").arg(writer);
}

TEST(ConcurrentSaveTest, EveryRecordOfEveryWriterIsKept) {
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto& writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->start(QStringLiteral(PLIMBO_SHARED_WRITER),
                      {dir.path(), WriterName(w), QString::number(kRounds)});
        ASSERT_TRUE(writer->waitForStarted());
    }
    for (int w = 0; w < kWriters; ++w) {
        QProcess& writer = *writers[w];
        ASSERT_TRUE(writer.waitForFinished(240000));
        ASSERT_EQ(writer.exitCode(), 0)
            << WriterName(w).toStdString() << ": " << writer.readAllStandardError().toStdString();
        EXPECT_EQ(writer.readAllStandardOutput(),
                  QByteArray("wrote ") + QByteArray::number(kRounds) + '\n');
    }

    FakeUserPrompts prompts;
    basFavorites favorites(dir.filePath(QStringLiteral("ZEPFavorites.dat")), prompts);
    favorites.LoadFavorites();
    basLabel labels(dir.filePath(QStringLiteral("ZEPLabel.dat")), prompts);
    labels.LoadLabelTypes();
    EXPECT_TRUE(prompts.all.isEmpty());
    const QSet<QString> storedFavorites(favorites.Favorites().cbegin(),
                                        favorites.Favorites().cend());
    QSet<QString> storedTypes;
    for (const LabelType& type : labels.LabelTypes().mid(1)) {
        storedTypes.insert(type.Name);
    }
    int lost = 0;
    for (int w = 0; w < kWriters; ++w) {
        for (int round = 1; round <= kRounds; ++round) {
            lost += storedFavorites.contains(
                        QStringLiteral("%1\r\nFavorite %2").arg(WriterName(w)).arg(round))
                        ? 0
                        : 1;
            lost +=
                storedTypes.contains(QStringLiteral("%1 sheet %2").arg(WriterName(w)).arg(round))
                    ? 0
                    : 1;
        }
        const auto own = std::find_if(labels.LabelTypes().cbegin(), labels.LabelTypes().cend(),
                                      [&](const LabelType& t) { return t.Name == WriterName(w); });
        ASSERT_NE(own, labels.LabelTypes().cend()) << WriterName(w).toStdString();
        EXPECT_EQ(own->StartRow, float(kRounds)) << WriterName(w).toStdString();
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(favorites.Favorites().size(), kWriters * kRounds);
    EXPECT_EQ(labels.Count(), kWriters * (kRounds + 1));
}

} // namespace
