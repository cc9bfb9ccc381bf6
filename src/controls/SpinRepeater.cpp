#include "SpinRepeater.h"

namespace {
constexpr qint64 kFirstDelayMs = 300;
constexpr qint64 kRepeatMs = 125;
} // namespace

SpinRepeater::SpinRepeater(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SpinRepeater::OnTimeout);
}

qint64 SpinRepeater::DueMs(int step) {
    if (step <= 0) {
        return 0;
    }
    return kFirstDelayMs + qint64(step - 1) * kRepeatMs;
}

void SpinRepeater::Start() {
    clock_.start();
    nextStep_ = 1;
    running_ = true;
    ScheduleNext();
}

void SpinRepeater::Stop() {
    running_ = false;
    timer_.stop();
}

void SpinRepeater::ScheduleNext() {
    timer_.start(int(qMax<qint64>(0, DueMs(nextStep_) - clock_.elapsed())));
}

void SpinRepeater::OnTimeout() {
    if (!running_) {
        return;
    }
    ++nextStep_;
    Q_EMIT Step();
    // A handler may have stopped the repeat.
    if (running_) {
        ScheduleNext();
    }
}
