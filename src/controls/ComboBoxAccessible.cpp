#include "ComboBoxAccessible.h"

#include "OwnInterface.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <algorithm>
#include <mutex>

namespace {

// The entries of a drop-down list, as a list beside Qt's own: Qt passes no change of a
// list's chosen entry on to a screen reader in a way it says, but a screen reader says an
// entry that takes the focus, with its place among the entries ("2 of 14"). The entry
// chosen by arrow or typing takes the focus as far as a screen reader can tell; the list
// keeps it.
class EntryList;

class Entry : public QAccessibleInterface {
public:
    Entry(QComboBox* combo, QAccessibleInterface* list, int row)
        : combo_(combo), list_(list), row_(row) {}

    bool isValid() const override { return combo_ && row_ < combo_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? combo_->itemText(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return list_->rect(); }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = combo_->currentIndex() == row_;
        s.focusable = true;
        s.focused = s.selected && combo_->hasFocus();
        return s;
    }

private:
    QPointer<QComboBox> combo_;
    QAccessibleInterface* list_;
    int row_;
};

class EntryList : public QAccessibleInterface {
public:
    EntryList(QComboBox* combo, QAccessibleInterface* owner) : combo_(combo), owner_(owner) {}
    ~EntryList() override {
        for (QAccessible::Id id : std::as_const(entries_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    bool isValid() const override { return combo_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QAccessibleInterface* parent() const override { return owner_; }
    int childCount() const override { return combo_ ? combo_->count() : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        while (entries_.size() <= index) {
            entries_.append(QAccessible::registerAccessibleInterface(
                new Entry(combo_, const_cast<EntryList*>(this), int(entries_.size()))));
        }
        return QAccessible::accessibleInterface(entries_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < entries_.size() && i < childCount(); ++i) {
            if (QAccessible::accessibleInterface(entries_[i]) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::List; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && combo_ ? combo_->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return owner_->rect(); }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !combo_;
        return s;
    }

private:
    QPointer<QComboBox> combo_;
    QAccessibleInterface* owner_;
    mutable QList<QAccessible::Id> entries_;
};

class NamedComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    ~NamedComboBox() override {
        if (entries_) {
            QAccessible::deleteAccessibleInterface(entries_);
        }
    }

    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    // The list of entries, as Qt's own drop-down list shows it; then the entries as a list
    // a screen reader can follow.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Combo()->view());
        }
        return index == 1 ? Entries() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        if (child->object() == Combo()->view()) {
            return 0;
        }
        return child == Entries() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Says the new choice to a screen reader.
    void Chose() {
        if (!Combo()->hasFocus() || Combo()->view()->isVisible()) {
            return; // the open list says its own entries
        }
        if (QAccessibleInterface* entry = Entries()->child(Combo()->currentIndex())) {
            QAccessibleEvent event(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }

    QAccessibleInterface* Entries() const {
        if (!entries_) {
            entries_ = QAccessible::registerAccessibleInterface(
                new EntryList(Combo(), const_cast<NamedComboBox*>(this)));
        }
        return QAccessible::accessibleInterface(entries_);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The chosen entry as text, read only: what a screen reader says after the list's name.
    QString text(int startOffset, int endOffset) const override {
        const QString shown = Combo()->currentText();
        startOffset = std::clamp(startOffset, 0, int(shown.size()));
        endOffset = endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, 0, int(shown.size()));
        return startOffset >= endOffset ? QString()
                                        : shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? -1 : 0;
        *endOffset = offset < 0 || offset > count ? -1 : count;
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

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

private:
    mutable QAccessible::Id entries_ = 0;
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
    OwnInterface::Claim<NamedComboBox>(combo);
    // Once for each list (a lambda cannot be a unique connection).
    static const char* const kConnected = "plimboChoiceSaid";
    if (combo->property(kConnected).toBool()) {
        return;
    }
    combo->setProperty(kConnected, true);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        if (!QAccessible::isActive()) {
            return;
        }
        if (auto* named =
                dynamic_cast<NamedComboBox*>(QAccessible::queryAccessibleInterface(combo))) {
            named->Chose();
        }
    });
}

} // namespace ComboBoxAccessible
