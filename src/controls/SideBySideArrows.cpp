#include "SideBySideArrows.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class UpAsLeft : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) {
            return false;
        }
        QKeyEvent across(QEvent::KeyPress, key->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                         key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &across);
        return true;
    }
};

} // namespace

namespace SideBySideArrows {

void Install(QWidget* button) {
    button->installEventFilter(new UpAsLeft(button));
}

} // namespace SideBySideArrows
