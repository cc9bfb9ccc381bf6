#include "MenuButton.h"

#include "OwnInterface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPushButton>
#include <mutex>

namespace {

constexpr const char* kMarked = "plimboMenuButton";
constexpr const char* kByMouse = "plimboPressedByMouse";
constexpr const char* kOpen = "plimboMenuOpen";

class MenuButtonInterface : public QAccessibleWidget {
public:
    explicit MenuButtonInterface(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = Button()->isDown();
        s.expandable = true;
        s.expanded = Button()->property(kOpen).toBool();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if ((name == pressAction() || name == showMenuAction()) && Button()->isEnabled()) {
            // Later, as Qt's own buttons do: the menu runs until it closes, and the tool that
            // asked must have its answer first.
            Button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String("QPushButton")) {
        return nullptr;
    }
    auto* button = qobject_cast<QPushButton*>(object);
    return button && button->property(kMarked).toBool() ? new MenuButtonInterface(button) : nullptr;
}

// Notes on the button whether its last press was the mouse's.
class PressOrigin : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            watched->setProperty(kByMouse, true);
            break;
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            watched->setProperty(kByMouse, false);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

namespace MenuButton {

void Mark(QPushButton* button) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
    if (button->property(kMarked).toBool()) {
        return;
    }
    button->setProperty(kMarked, true);
    button->installEventFilter(new PressOrigin(button));
    OwnInterface::Claim<MenuButtonInterface>(button);
}

void SetMenuOpen(QWidget* button, bool open) {
    if (button->property(kOpen).toBool() == open) {
        return;
    }
    button->setProperty(kOpen, open);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool PressedFromKeyboard(const QWidget* button) {
    return !button->property(kByMouse).toBool();
}

} // namespace MenuButton
