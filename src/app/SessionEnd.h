#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

// Ends the program the way its Close button does when the system ends it: SIGTERM (a
// logout, a shutdown, kill), SIGHUP (the terminal went away) and SIGINT (Ctrl+C). The end
// routine runs once, from the event loop; a signal that comes while it runs, or after, is
// ignored, so it is never cut short, unless it has run for kHungMs already: then SIGINT or
// SIGTERM ends the program (their default action), so a hung end can always be stopped. A
// signal that was ignored when the program started (nohup) stays ignored.
//
// The desktop session's save request (QGuiApplication::commitDataRequest) runs the save
// routine only: the logout may still be cancelled, and the program must then run on.
class SessionEnd : public QObject {
public:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

    // An end routine that has run this long is taken as hung.
    static constexpr long long kHungMs = 3000;

    // save: run at the session's save request; may be empty.
    explicit SessionEnd(std::function<void()> end, std::function<void()> save = {});
    // Puts the signals' old handling back.
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // Catches the signals; false when that could not be set up (they then keep their
    // default handling). One SessionEnd at a time may be installed.
    bool Install();
    // Runs the end routine unless it has run already.
    void End();
    bool Ended() const { return ended_; }

private:
    void Drain();

    std::function<void()> end_;
    std::function<void()> save_;
    bool ended_ = false;
    bool installed_ = false;
    std::array<struct sigaction, kSignals.size()> oldActions_{};
    QSocketNotifier* notifier_ = nullptr;
};
