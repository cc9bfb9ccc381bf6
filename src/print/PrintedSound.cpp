#include "PrintedSound.h"

#include "clsWave.h"

void PrintedSound::PlayPrintedSound() const {
    clsWave wave(player_);
    wave.FileName = readSetting_();
    if (wave.FileName.isEmpty()) {
        wave.PlaySystem(kDefaultAlias);
    } else if (wave.FileName != kSilence) {
        wave.PlayWav();
    }
}
