#include "clsWave.h"

bool clsWave::PlaySystem(const QString& lSoundName) {
    return player_.PlaySystem(lSoundName);
}

bool clsWave::PlayWav() {
    return PlayWav(FileName);
}

bool clsWave::PlayWav(const QString& rFileName) {
    if (rFileName.isEmpty()) {
        return false;
    }
    return player_.PlayFile(rFileName);
}
