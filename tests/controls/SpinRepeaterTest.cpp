#include "controls/SpinRepeater.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Time stands still until the test moves it; the alarm fires only inside RunUntil.
class ManualRepeatClock : public RepeatClock {
public:
    qint64 NowMs() const override { return now; }
    void SetAlarm(qint64 delayMs, std::function<void()> fire) override {
        alarmAt = now + qMax<qint64>(0, delayMs);
        fire_ = std::move(fire);
    }
    void CancelAlarm() override { fire_ = nullptr; }
    bool AlarmSet() const { return bool(fire_); }

    // The event loop was busy until t: time moves on, no alarm fires yet.
    void BusyUntil(qint64 t) { now = t; }
    // Fires every alarm due by t, each at its time or, if already past it, at once.
    void RunUntil(qint64 t) {
        while (fire_ && alarmAt <= t) {
            now = qMax(now, alarmAt);
            const std::function<void()> fire = std::move(fire_);
            fire_ = nullptr;
            fire();
        }
        now = t;
    }

    qint64 now = 1000; // the clock does not start at the press
    qint64 alarmAt = 0;

private:
    std::function<void()> fire_;
};

struct Repeat {
    Repeat() {
        auto owned = std::make_unique<ManualRepeatClock>();
        clock = owned.get();
        repeater = std::make_unique<SpinRepeater>(std::move(owned));
        QObject::connect(repeater.get(), &SpinRepeater::Step, repeater.get(),
                         [this] { steps.append(clock->NowMs() - pressedAt); });
    }
    void Press() {
        pressedAt = clock->NowMs();
        repeater->Start();
    }
    // Lets the clock run to ms after the press.
    void RunUntil(qint64 ms) { clock->RunUntil(pressedAt + ms); }
    ManualRepeatClock* clock;
    std::unique_ptr<SpinRepeater> repeater;
    qint64 pressedAt = 0;
    QList<qint64> steps; // when each step came, in ms after the press
};

TEST(SpinRepeater, StepsComeAtThreeTenthsThenEveryEighthOfASecond) {
    Repeat r;
    r.Press();
    r.RunUntil(299);
    EXPECT_TRUE(r.steps.isEmpty());
    r.RunUntil(1000);
    EXPECT_EQ(r.steps, (QList<qint64>{300, 425, 550, 675, 800, 925}));
    EXPECT_TRUE(r.repeater->IsRunning());

    r.repeater->Stop();
    EXPECT_FALSE(r.clock->AlarmSet());
    r.RunUntil(5000);
    EXPECT_EQ(r.steps.size(), 6);
}

TEST(SpinRepeater, ALateAlarmCatchesUpAndLeavesLaterStepsOnTime) {
    Repeat r;
    r.Press();
    r.clock->BusyUntil(r.pressedAt + 600); // steps at 300, 425 and 550 are overdue
    r.RunUntil(700);
    EXPECT_EQ(r.steps, (QList<qint64>{600, 600, 600, 675}));
    r.RunUntil(800);
    EXPECT_EQ(r.steps.last(), 800);
}

TEST(SpinRepeater, AStopFromAStepEndsTheRepeatAndAStartBeginsAfresh) {
    Repeat r;
    QObject::connect(r.repeater.get(), &SpinRepeater::Step, r.repeater.get(), [&] {
        if (r.steps.size() == 2) {
            r.repeater->Stop();
        }
    });
    r.Press();
    r.RunUntil(2000);
    EXPECT_EQ(r.steps, (QList<qint64>{300, 425}));
    EXPECT_FALSE(r.repeater->IsRunning());

    // A new press times from itself, not from the first.
    r.steps.clear();
    r.Press();
    r.RunUntil(450);
    EXPECT_EQ(r.steps, (QList<qint64>{300, 425}));
}

} // namespace
