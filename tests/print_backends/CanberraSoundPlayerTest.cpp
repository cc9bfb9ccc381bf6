// The sound player: which theme event each system alias plays, and the silences that must
// never turn into an error or a fallback sound.
#include "print/cups/CanberraSoundPlayer.h"

#include "support/ScopedEnv.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(CanberraSoundPlayer, SystemAliasesPlayTheirThemeEvents) {
    const struct {
        const char* alias;
        const char* event;
    } cases[] = {
        {"SystemAsterisk", "dialog-information"},
        {"systemasterisk", "dialog-information"},
        {"SystemExclamation", "dialog-warning"},
        {"SystemHand", "dialog-error"},
        {"SystemQuestion", "dialog-question"},
        {"SystemDefault", "bell"},
        {"NoSuchAlias", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanberraSoundPlayer::EventForAlias(QString::fromLatin1(c.alias)),
                  QString::fromLatin1(c.event))
            << c.alias;
    }
}

TEST(CanberraSoundPlayer, WhatCannotBePlayedIsSilenceNotAnError) {
    QTemporaryDir dir;
    CanberraSoundPlayer player;
    EXPECT_FALSE(player.PlaySystem(QStringLiteral("NoSuchAlias")));
    EXPECT_FALSE(player.PlayFile(QString()));
    EXPECT_FALSE(player.PlayFile(dir.filePath(QStringLiteral("missing.wav"))));
    EXPECT_FALSE(player.PlayFile(dir.path())); // a folder is no sound
    // "nothing" with a capital N is a file name like any other.
    EXPECT_FALSE(player.PlayFile(QStringLiteral("Nothing")));
}

// A short silent WAV file.
QByteArray SilentWav() {
    const quint32 rate = 8000;
    const QByteArray samples(160, '\0');
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return wav;
}

// An existing file goes to libcanberra, which plays it on a sound device that discards the
// sound, and refuses one that is no sound at all.
TEST(CanberraSoundPlayer, AFileIsPlayedThroughLibcanberra) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("alsa.conf"));
    const QString sound = dir.filePath(QStringLiteral("printed.wav"));
    const QString noise = dir.filePath(QStringLiteral("noise.wav"));
    for (const auto& [path, bytes] :
         {std::pair{config, QByteArray("pcm.!default { type null }\n")},
          std::pair{sound, SilentWav()}, std::pair{noise, QByteArray(200, 'x')}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const ScopedEnv driver("CANBERRA_DRIVER", "alsa");
    const ScopedEnv alsa("ALSA_CONFIG_PATH", QFile::encodeName(config));

    CanberraSoundPlayer player;
    EXPECT_TRUE(player.PlayFile(sound));
    EXPECT_FALSE(player.PlayFile(noise));

    // A player ended while its sound still plays (the program closing right after a print)
    // must not unload the sound driver under the thread that plays it.
    for (int i = 0; i < 40; ++i) {
        CanberraSoundPlayer brief;
        EXPECT_TRUE(brief.PlayFile(sound));
    }
}

} // namespace
