#include "FocusCaption.h"

#include <QEvent>

FocusCaption::FocusCaption(const QString& text, QWidget* parent, std::function<QWidget*()> target)
    : QLabel(text, parent), target_(std::move(target)) {
    // A buddy registers the access key; the key itself is handled in event().
    setBuddy(target_());
}

bool FocusCaption::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        QWidget* target = target_();
        if (target && target->isVisible() && target->isEnabled()) {
            target->setFocus(Qt::ShortcutFocusReason);
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return true;
    }
    return QLabel::event(event);
}
