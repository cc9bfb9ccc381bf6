#include "RadioChoiceAccessible.h"

#include "OwnInterface.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <mutex>

namespace {

constexpr const char* kLinkName = "plimboRadioCaption";

// Marks an adopted button, as its child, and keeps its group's caption.
class CaptionLink : public QObject {
public:
    CaptionLink(QAbstractButton* button, QWidget* caption) : QObject(button), caption(caption) {
        setObjectName(QLatin1String(kLinkName));
    }
    QPointer<QWidget> caption;
};

CaptionLink* LinkOf(const QObject* button) {
    return static_cast<CaptionLink*>(
        button->findChild<QObject*>(QLatin1String(kLinkName), Qt::FindDirectChildrenOnly));
}

class RadioChoice : public QAccessibleWidget {
public:
    explicit RadioChoice(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }

    // Labelled by the group's caption only: the frame around the group is not its label.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        for (const auto& relation : QAccessibleWidget::relations(match)) {
            if (!(relation.second & QAccessible::Label)) {
                found.append(relation);
            }
        }
        const CaptionLink* link = LinkOf(Button());
        QWidget* caption = link ? link->caption.data() : nullptr;
        if ((match & QAccessible::Label) && caption) {
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(caption)) {
                found.prepend({label, QAccessible::Label});
            }
        }
        return found;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Button()->isEnabled()) {
            Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || !LinkOf(button) || key != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new RadioChoice(button);
}

} // namespace

namespace RadioChoiceAccessible {

void Adopt(QAbstractButton* button, QWidget* caption) {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
    if (LinkOf(button)) {
        return;
    }
    new CaptionLink(button, caption);
    OwnInterface::Claim<RadioChoice>(button);
}

} // namespace RadioChoiceAccessible
