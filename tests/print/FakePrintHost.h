#pragma once

#include "print/PrintHost.h"
#include "support/FakeUserPrompts.h"

#include <QStringList>
#include <functional>
#include <optional>

// Logs the window side effects into a shared event list, together with the messages.
class FakePrintHost : public PrintHost {
public:
    explicit FakePrintHost(QStringList& events) : events_(events) {}

    void GetControlValues() override {
        events_.append(QStringLiteral("GetControlValues"));
        if (onGetControlValues) {
            onGetControlValues();
        }
    }
    void SetControlValues() override { events_.append(QStringLiteral("SetControlValues")); }
    void ShowTab() override { events_.append(QStringLiteral("ShowTab")); }
    void UpdatePrintButton() override { events_.append(QStringLiteral("UpdatePrintButton")); }
    void SetFocusTo(Focus list) override {
        static const char* const names[] = {"EnvelopeTypes", "EnvelopePrinter", "LabelTypes",
                                            "LabelPrinter",  "NumberToPrint",   "StartColumn",
                                            "StartRow"};
        events_.append(QStringLiteral("Focus ") + QLatin1String(names[int(list)]));
    }
    void SetBusyPointer(bool busy) override {
        events_.append(busy ? QStringLiteral("Busy on") : QStringLiteral("Busy off"));
    }
    std::optional<int> SelectedPaperBin() const override { return paperBin; }
    void UpdateLabelType(const LabelType& type) override {
        events_.append(QStringLiteral("UpdateLabelType"));
        stored.append(type);
    }
    qint32 StoredSerialNumber(qint32 held) const override { return storedSerial.value_or(held); }
    qint32 TakeSerialNumbers(qint32 held, qint32 count) override {
        const qint32 first = storedSerial.value_or(held);
        events_.append(QStringLiteral("TakeSerialNumbers %1 %2").arg(first).arg(count));
        storedSerial = first + count;
        if (afterTake) {
            afterTake();
        }
        return first;
    }
    void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) override {
        events_.append(QStringLiteral("GiveBackSerialNumbers %1 %2").arg(takenUpTo).arg(next));
        if (storedSerial == takenUpTo) {
            storedSerial = next;
        }
    }

    std::optional<int> paperBin;
    std::function<void()> onGetControlValues;
    QList<LabelType> stored;
    std::optional<qint32> storedSerial;
    std::function<void()> afterTake; // another process printing just after the take

private:
    QStringList& events_;
};

// FakeUserPrompts that also writes each message into the shared event list.
class LoggedPrompts : public FakeUserPrompts {
public:
    explicit LoggedPrompts(QStringList& events) : events_(events) {}
    void ShowInfo(const QString& message) override {
        events_.append(QStringLiteral("Info: ") + message);
        FakeUserPrompts::ShowInfo(message);
    }
    int AskYesNo(const QString& message) override {
        events_.append(QStringLiteral("Ask: ") + message);
        return FakeUserPrompts::AskYesNo(message);
    }

private:
    QStringList& events_;
};
