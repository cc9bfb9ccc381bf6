#pragma once

#include <QString>

// Plays event sounds and sound files asynchronously. Returns true when playing started;
// a sound that cannot be played is silence, never an error or a wait.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A system event sound by its alias ("SystemAsterisk").
    virtual bool PlaySystem(const QString& alias) = 0;
    // A wave file, with no fallback sound when it cannot be played.
    virtual bool PlayFile(const QString& path) = 0;
};
