#pragma once

#include "print/SoundPlayer.h"

#include <QStringList>

// Records what it was asked to play, as "system:<alias>" or "file:<path>", and answers with
// result.
class FakeSoundPlayer : public SoundPlayer {
public:
    bool PlaySystem(const QString& alias) override {
        played.append(QStringLiteral("system:") + alias);
        return result;
    }
    bool PlayFile(const QString& path) override {
        played.append(QStringLiteral("file:") + path);
        return result;
    }
    QStringList played;
    bool result = true;
};
