#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <mutex>

namespace {

class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    // The list of entries, as Qt's own drop-down list shows it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            if (Combo()->view()->isVisible()) {
                Combo()->hidePopup();
            } else {
                Combo()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key != QLatin1String("QComboBox")) {
        return nullptr;
    }
    auto* combo = qobject_cast<QComboBox*>(object);
    // An editable or unnamed list keeps Qt's own interface.
    if (!combo || combo->isEditable() || combo->accessibleName().isEmpty()) {
        return nullptr;
    }
    return new NamedComboBox(combo);
}

} // namespace

namespace ComboBoxAccessible {

void Adopt(QComboBox* combo) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(combo);
    if (made && !dynamic_cast<NamedComboBox*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace ComboBoxAccessible
