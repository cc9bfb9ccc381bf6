#pragma once

#include "core/UserPrompts.h"

class QWidget;

// The message boxes, as modal QMessageBoxes captioned with the application title.
class QtUserPrompts : public UserPrompts {
public:
    // parent may be null; the boxes are then application-modal.
    explicit QtUserPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // While quiet (the desktop session is saving), nothing is shown: notices go to standard
    // error and questions are answered No.
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    void ShowInfo(const QString& message) override;
    int AskYesNo(const QString& message) override;

private:
    QWidget* parent_;
    bool quiet_ = false;
};
