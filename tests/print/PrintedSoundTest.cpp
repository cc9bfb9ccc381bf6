#include "print/PrintedSound.h"

#include "QtPrinting.h"
#include "print/clsWave.h"
#include "support/FakeSoundPlayer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct SoundCase {
    QString setting;
    QStringList played;
};

class PrintedSoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(PrintedSoundTest, PlaysWhatTheSettingNames) {
    FakeSoundPlayer player;
    PrintedSound sound(player, [] { return GetParam().setting; });
    sound.PlayPrintedSound();
    EXPECT_EQ(player.played, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrintedSoundTest,
    ::testing::Values(SoundCase{"", {"system:SystemAsterisk"}}, SoundCase{"nothing", {}},
                      SoundCase{"Nothing", {"file:Nothing"}},
                      SoundCase{"NOTHING", {"file:NOTHING"}},
                      SoundCase{"/home/ann/ding.wav", {"file:/home/ann/ding.wav"}},
                      SoundCase{" nothing", {"file: nothing"}}));

TEST(PrintedSoundReadTest, ReadsTheSettingOnEveryPlay) {
    FakeSoundPlayer player;
    QString setting = "nothing";
    int reads = 0;
    PrintedSound sound(player, [&] {
        ++reads;
        return setting;
    });
    sound.PlayPrintedSound();
    setting = "";
    sound.PlayPrintedSound();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(player.played, QStringList{"system:SystemAsterisk"});
}

TEST(PrintedSoundReadTest, AFailedPlayIsSilent) {
    FakeSoundPlayer player;
    player.result = false;
    PrintedSound sound(player, [] { return QStringLiteral("/missing.wav"); });
    EXPECT_NO_THROW(sound.PlayPrintedSound());
    EXPECT_EQ(player.played, QStringList{"file:/missing.wav"});
}

TEST(clsWaveTest, PlaysFileNameOrTheGivenName) {
    FakeSoundPlayer player;
    clsWave wave(player);
    EXPECT_EQ(wave.FileName, "");
    EXPECT_FALSE(wave.PlayWav());
    EXPECT_FALSE(wave.PlayWav(""));
    EXPECT_TRUE(player.played.isEmpty());

    wave.FileName = "a.wav";
    EXPECT_TRUE(wave.PlayWav());
    EXPECT_TRUE(wave.PlayWav("b.wav"));
    EXPECT_TRUE(wave.PlaySystem("SystemAsterisk"));
    player.result = false;
    EXPECT_FALSE(wave.PlayWav());
    EXPECT_FALSE(wave.PlaySystem("SystemAsterisk"));
    EXPECT_EQ(player.played, (QStringList{"file:a.wav", "file:b.wav", "system:SystemAsterisk",
                                          "file:a.wav", "system:SystemAsterisk"}));
}

} // namespace
