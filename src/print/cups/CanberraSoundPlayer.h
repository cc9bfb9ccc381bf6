#pragma once

#include "print/SoundPlayer.h"

#include <QList>
#include <cstdint>

struct ca_context;
struct CanberraFunctions;

// Plays freedesktop theme sounds and sound files through libcanberra. The Windows event
// aliases map to theme events ("SystemAsterisk" is "dialog-information"). Playing is
// asynchronous; with no sound device or a file that is missing, nothing is heard and the
// call returns false at once.
class CanberraSoundPlayer : public SoundPlayer {
public:
    CanberraSoundPlayer();
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    bool PlaySystem(const QString& alias) override;
    bool PlayFile(const QString& path) override;

    // The theme event an alias plays; empty for an alias it does not know.
    static QString EventForAlias(const QString& alias);

private:
    // The context lives as long as the player, so a sound plays to its end.
    ca_context* Context();

    const CanberraFunctions* canberra_ = nullptr;
    ca_context* context_ = nullptr;
    bool contextFailed_ = false;
    // The ids of the sounds this player started, to wait for at its end.
    QList<std::uint32_t> played_;
};
