// The sound player: which theme event each system alias plays, and the silences that must
// never turn into an error or a fallback sound.
#include "print/cups/CanberraSoundPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
