#pragma once

#include <QLabel>
#include <functional>

// A caption whose access key only moves the focus, to the widget target() names when the
// key is pressed. A QLabel whose buddy is a button also clicks that button, which for a
// caption over a group of pictures would change the choice (even to a hidden picture).
class FocusCaption : public QLabel {
public:
    FocusCaption(const QString& text, QWidget* parent, std::function<QWidget*()> target);

protected:
    bool event(QEvent* event) override;

private:
    std::function<QWidget*()> target_;
};
