#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The self-pipe: the handler only writes a byte, the event loop reads it and ends.
int wakeFds[2] = {-1, -1};

void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing else is safe or needed here.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> end) : end_(std::move(end)) {
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { End(); });
    }
}

SessionEnd::~SessionEnd() {
    if (!installed_) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &oldActions_[i], nullptr);
    }
    delete notifier_;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

bool SessionEnd::Install() {
    if (installed_ || wakeFds[0] != -1 || pipe2(wakeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
        return false;
    }
    notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
    installed_ = true;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &oldActions_[i]);
        if (oldActions_[i].sa_handler != SIG_IGN) {
            sigaction(kSignals[i], &action, nullptr);
        }
    }
    return true;
}

void SessionEnd::End() {
    if (ended_) {
        return;
    }
    ended_ = true;
    end_();
}

void SessionEnd::Drain() {
    char bytes[64];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    End();
}
