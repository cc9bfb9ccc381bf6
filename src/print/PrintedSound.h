#pragma once

#include "SoundPlayer.h"

#include <QString>
#include <functional>

// The sound after a job went to the printer, chosen by the PrintedSound setting: empty for
// the system's "SystemAsterisk" sound, "nothing" for silence, else a wave file.
class PrintedSound {
public:
    inline static const QString kDefaultAlias = QStringLiteral("SystemAsterisk");
    inline static const QString kSilence = QStringLiteral("nothing");

    // readSetting returns the PrintedSound setting (default empty); it is called on every
    // play, so an edit of the settings file counts from the next job.
    PrintedSound(SoundPlayer& player, std::function<QString()> readSetting)
        : player_(player), readSetting_(std::move(readSetting)) {}

    void PlayPrintedSound() const;

private:
    SoundPlayer& player_;
    std::function<QString()> readSetting_;
};
