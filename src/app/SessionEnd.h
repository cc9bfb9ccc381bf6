#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

// Ends the program the way its Close button does when the system ends it: SIGTERM (a
// logout, a shutdown, kill), SIGHUP (the terminal went away), SIGINT (Ctrl+C) and the end of
// the desktop session (QGuiApplication::commitDataRequest). The end routine runs once, from
// the event loop; a signal that comes while it runs, or after, is ignored, so it is never
// cut short. A signal that was ignored when the program started (nohup) stays ignored.
class SessionEnd : public QObject {
public:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

    explicit SessionEnd(std::function<void()> end);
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
    bool ended_ = false;
    bool installed_ = false;
    std::array<struct sigaction, kSignals.size()> oldActions_{};
    QSocketNotifier* notifier_ = nullptr;
};
