#include "SpinRepeater.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

constexpr qint64 kFirstDelayMs = 300;
constexpr qint64 kRepeatMs = 125;

class SystemRepeatClock : public RepeatClock {
public:
    SystemRepeatClock() {
        clock_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            // The handler may set the next alarm, replacing fire_ while it runs.
            const std::function<void()> fire = std::move(fire_);
            fire_ = nullptr;
            if (fire) {
                fire();
            }
        });
    }
    qint64 NowMs() const override { return clock_.elapsed(); }
    void SetAlarm(qint64 delayMs, std::function<void()> fire) override {
        fire_ = std::move(fire);
        timer_.start(int(qMax<qint64>(0, delayMs)));
    }
    void CancelAlarm() override {
        timer_.stop();
        fire_ = nullptr;
    }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    std::function<void()> fire_;
};

} // namespace

SpinRepeater::SpinRepeater(QObject* parent)
    : SpinRepeater(std::make_unique<SystemRepeatClock>(), parent) {}

SpinRepeater::SpinRepeater(std::unique_ptr<RepeatClock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {}

SpinRepeater::~SpinRepeater() = default;

qint64 SpinRepeater::DueMs(int step) {
    if (step <= 0) {
        return 0;
    }
    return kFirstDelayMs + qint64(step - 1) * kRepeatMs;
}

void SpinRepeater::Start() {
    pressedAtMs_ = clock_->NowMs();
    nextStep_ = 1;
    running_ = true;
    ScheduleNext();
}

void SpinRepeater::Stop() {
    running_ = false;
    clock_->CancelAlarm();
}

void SpinRepeater::ScheduleNext() {
    const qint64 due = pressedAtMs_ + DueMs(nextStep_);
    clock_->SetAlarm(due - clock_->NowMs(), [this] { OnAlarm(); });
}

void SpinRepeater::OnAlarm() {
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
