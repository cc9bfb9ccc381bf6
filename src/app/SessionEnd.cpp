#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The self-pipe: the handler only writes a byte, the event loop reads it and ends.
int wakeFds[2] = {-1, -1};
// What the handler reads: the pipe's write end, and when the end routine started (0: not
// yet), on the monotonic clock in milliseconds. Lock-free, so the handler may read them.
std::atomic<int> wakeWriteFd{-1};
std::atomic<long long> endStartedMs{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<long long>::is_always_lock_free);

// clock_gettime may be called from a signal handler.
long long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void OnSignal(int signal) {
    const int savedErrno = errno;
    const long long started = endStartedMs.load();
    if (started != 0 && (signal == SIGINT || signal == SIGTERM) &&
        NowMs() - started >= SessionEnd::kHungMs) {
        // The end routine hangs: this signal takes its default action, so Ctrl+C can always
        // stop the program. It is blocked while this handler runs and arrives as it returns.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
        raise(signal);
        errno = savedErrno;
        return;
    }
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing else is safe or needed here.
    [[maybe_unused]] const ssize_t written = ::write(wakeWriteFd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> end, std::function<void()> save)
    : end_(std::move(end)), save_(std::move(save)) {
    if (qGuiApp) {
        // The session is about to end, and may yet be cancelled: the state is saved, and the
        // program runs on until it is really ended (by a signal, or its window closing).
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (save_ && !ended_) {
                save_();
            }
        });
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
    wakeWriteFd.store(-1);
    endStartedMs.store(0);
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
    wakeWriteFd.store(wakeFds[1]);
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
    if (installed_) {
        endStartedMs.store(std::max(NowMs(), 1LL));
    }
    end_();
}

void SessionEnd::Drain() {
    char bytes[64];
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    End();
}
