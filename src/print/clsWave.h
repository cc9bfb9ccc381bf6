#pragma once

#include "SoundPlayer.h"

#include <QString>

// Plays a system event sound or a wave file, asynchronously.
class clsWave {
public:
    explicit clsWave(SoundPlayer& player) : player_(player) {}

    // The wave file PlayWav() plays; empty when the object is made.
    QString FileName;

    // The system event sound whose alias is lSoundName; true when it started playing.
    bool PlaySystem(const QString& lSoundName);
    // FileName, or rFileName when given; an empty name plays nothing and gives false. A file
    // that cannot be played is silence, never the default sound.
    bool PlayWav();
    bool PlayWav(const QString& rFileName);

private:
    SoundPlayer& player_;
};
