#pragma once

#include "store/LabelType.h"

#include <optional>

// What the print command needs of the main window beyond its state values. The main window
// implements it; tests give a fake.
class PrintHost {
public:
    // Where the jobs send the keyboard focus to put a refusal right: a list when a choice is
    // missing, a box of the Labels page when its value cannot print.
    enum class Focus {
        EnvelopeTypes,
        EnvelopePrinter,
        LabelTypes,
        LabelPrinter,
        NumberToPrint,
        StartColumn,
        StartRow
    };

    virtual ~PrintHost() = default;

    // Copies the controls into the state values, and back.
    virtual void GetControlValues() = 0;
    virtual void SetControlValues() = 0;
    // Redraws the tab strip so that the page CurrTab names comes to the front.
    virtual void ShowTab() = 0;
    // Enables Print unless CurrTab is the Options page.
    virtual void UpdatePrintButton() = 0;
    virtual void SetFocusTo(Focus list) = 0;
    // The busy pointer for the whole application, on or off.
    virtual void SetBusyPointer(bool busy) = 0;
    // The item data (a bin number) of the selected paper-source entry; none without one.
    virtual std::optional<int> SelectedPaperBin() const = 0;
    // Stores the label type back into the label type store (by its ID).
    virtual void UpdateLabelType(const LabelType& type) = 0;
    // The serial number of the next Intelligent Mail piece as stored now (a list command may
    // have printed pieces since the window read it); held when none is stored.
    virtual qint32 StoredSerialNumber(qint32 held) const = 0;
    // Takes count serial numbers for pieces about to print and gives the first (held when
    // none is stored); the stored one moves past them at once, so no other piece, of this
    // process or another, gets one of them.
    virtual qint32 TakeSerialNumbers(qint32 held, qint32 count) = 0;
    // Gives back the taken serials from next on, up to takenUpTo, that did not print.
    virtual void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) = 0;
};
