#pragma once

#include "print/PrintHost.h"

#include <QList>
#include <optional>

// The window as a print job needs it when nothing about the window is under test: no
// controls, the chosen tray (none unless set), and the label types the job stores back kept.
class QuietPrintHost : public PrintHost {
public:
    void GetControlValues() override {}
    void SetControlValues() override {}
    void ShowTab() override {}
    void UpdatePrintButton() override {}
    void SetFocusTo(Focus /*list*/) override {}
    void SetBusyPointer(bool /*busy*/) override {}
    std::optional<int> SelectedPaperBin() const override { return paperBin; }
    void UpdateLabelType(const LabelType& type) override { stored.append(type); }
    qint32 StoredSerialNumber(qint32 held) const override { return storedSerial.value_or(held); }
    qint32 TakeSerialNumbers(qint32 held, qint32 count) override {
        const qint32 first = storedSerial.value_or(held);
        storedSerial = first + count;
        return first;
    }
    void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) override {
        if (storedSerial == takenUpTo) {
            storedSerial = next;
        }
    }

    std::optional<int> paperBin;
    QList<LabelType> stored;
    std::optional<qint32> storedSerial;
};
