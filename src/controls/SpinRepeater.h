#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The auto-repeat of a held spin button: after the step at the press, one at 0.3 s and then
// one every 0.125 s, timed from the press on a monotonic clock so that late timer events do
// not push later steps back. The user interface keeps running between steps.
class SpinRepeater : public QObject {
    Q_OBJECT
public:
    explicit SpinRepeater(QObject* parent = nullptr);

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
    void OnTimeout();

    QTimer timer_;
    QElapsedTimer clock_;
    int nextStep_ = 1;
    bool running_ = false;
};
