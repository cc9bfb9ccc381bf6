#pragma once

#include <QObject>
#include <functional>
#include <memory>

// What the repeat is timed by: a monotonic clock and one single-shot alarm. The program runs
// on the system's; tests step a manual one through time to check every step exactly.
class RepeatClock {
public:
    virtual ~RepeatClock() = default;
    // Milliseconds on a monotonic clock.
    virtual qint64 NowMs() const = 0;
    // Calls fire once, delayMs from now, in place of any alarm still pending.
    virtual void SetAlarm(qint64 delayMs, std::function<void()> fire) = 0;
    virtual void CancelAlarm() = 0;
};

// The auto-repeat of a held spin button: after the step at the press, one at 0.3 s and then
// one every 0.125 s, timed from the press so that late alarms do not push later steps back.
// The user interface keeps running between steps.
class SpinRepeater : public QObject {
    Q_OBJECT
public:
    explicit SpinRepeater(QObject* parent = nullptr);
    explicit SpinRepeater(std::unique_ptr<RepeatClock> clock, QObject* parent = nullptr);
    ~SpinRepeater() override;

    // When step n (0 is the step at the press) is due, in milliseconds after the press.
    static qint64 DueMs(int step);

    // Called right after the step at the press.
    void Start();
    void Stop();
    bool IsRunning() const { return running_; }

Q_SIGNALS:
    void Step();

private:
    void ScheduleNext();
    void OnAlarm();

    std::unique_ptr<RepeatClock> clock_;
    qint64 pressedAtMs_ = 0;
    int nextStep_ = 1;
    bool running_ = false;
};
