#include "AccessibleName.h"

#include "ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScrollBar>
#include <QString>
#include <QWidget>

namespace {

// The scroll bars of a text field or list are named after it, so that two of them in one
// window can be told apart.
void NameScrollBars(QAbstractScrollArea* area, const QString& name) {
    area->verticalScrollBar()->setAccessibleName(name + QStringLiteral(" scroll bar"));
    area->horizontalScrollBar()->setAccessibleName(name + QStringLiteral(" horizontal scroll bar"));
}

} // namespace

void SetAccessibleName(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    QWidget* inner = control->focusProxy();
    if (inner) {
        inner->setAccessibleName(name);
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        ComboBoxAccessible::Install();
        combo->view()->setAccessibleName(name);
        NameScrollBars(combo->view(), name);
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(inner ? inner : control)) {
        NameScrollBars(area, name);
    }
}
