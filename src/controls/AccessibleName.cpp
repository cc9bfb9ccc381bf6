#include "AccessibleName.h"

#include "ComboBoxAccessible.h"
#include "LineEditAccessible.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QString>
#include <QWidget>

namespace {

// The scroll bars of a text field or list are named after it, so that two of them in one
// window can be told apart.
void NameScrollBars(QAbstractScrollArea* area, const QString& name) {
    //: %1 is the name of the text field or list the scroll bar moves.
    area->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("AccessibleName", "%1 scroll bar").arg(name));
    //: %1 is the name of the text field or list the scroll bar moves.
    area->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("AccessibleName", "%1 horizontal scroll bar").arg(name));
}

} // namespace

void SetAccessibleName(QWidget* control, const QString& name) {
    LineEditAccessible::Install();
    control->setAccessibleName(name);
    QWidget* inner = control->focusProxy();
    if (inner) {
        inner->setAccessibleName(name);
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->view()->setAccessibleName(name);
        ComboBoxAccessible::Adopt(combo);
        NameScrollBars(combo->view(), name);
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(inner ? inner : control)) {
        NameScrollBars(area, name);
    }
}

QString NameOfCaption(const QString& caption) {
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one ampersand; a lone "&" marks the access key.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        name += caption[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}
