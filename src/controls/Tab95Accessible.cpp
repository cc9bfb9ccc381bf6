#include "Tab95Accessible.h"

#include "Tab95Surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <mutex>

namespace {

class PageTabList;

// One drawn tab (number n, 1..count) as a page tab.
class PageTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTab(Tab95Surface* surface, QAccessibleInterface* list, int n)
        : surface_(surface), list_(list), n_(n) {}

    bool isValid() const override { return surface_ && n_ <= surface_->Tabs().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) {
            return {};
        }
        return surface_->Tabs()[n_ - 1].caption;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = surface_->Tabs()[n_ - 1].rect;
        return QRect(surface_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = surface_->CurrentTab() == n_;
        s.invisible = !surface_->isVisible();
        s.disabled = !surface_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && surface_->isEnabled()) {
            surface_->PressTab(n_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Tab95Surface> surface_;
    QAccessibleInterface* list_;
    int n_;
};

// The row of tabs: a page tab list whose children are the drawn tabs.
class PageTabList : public QAccessibleInterface {
public:
    PageTabList(Tab95Surface* surface, QAccessibleInterface* pane)
        : surface_(surface), pane_(pane) {}
    ~PageTabList() override {
        for (QAccessible::Id id : std::as_const(tabs_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pane_->window(); }
    QAccessibleInterface* parent() const override { return pane_; }
    int childCount() const override { return surface_ ? int(surface_->Tabs().size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        while (tabs_.size() <= index) {
            auto* tab = new PageTab(surface_, const_cast<PageTabList*>(this), tabs_.size() + 1);
            tabs_.append(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(tabs_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < tabs_.size(); ++i) {
            if (QAccessible::accessibleInterface(tabs_[i]) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* tab = child(i);
            if (tab->rect().contains(x, y)) {
                return tab;
            }
        }
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::PageTabList; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Pages") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect all;
        for (int i = 0; i < childCount(); ++i) {
            all |= child(i)->rect();
        }
        return all;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!surface_) {
            s.invalid = true;
            return s;
        }
        s.invisible = !surface_->isVisible();
        s.disabled = !surface_->isEnabled();
        return s;
    }

private:
    QPointer<Tab95Surface> surface_;
    QAccessibleInterface* pane_;
    mutable QList<QAccessible::Id> tabs_;
};

// The surface: the tab row first, then the pages it holds.
class Strip : public QAccessibleWidget {
public:
    explicit Strip(Tab95Surface* surface) : QAccessibleWidget(surface, QAccessible::Pane) {}
    ~Strip() override {
        if (list_) {
            QAccessible::deleteAccessibleInterface(list_);
        }
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return List();
        }
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == List()) {
            return 0;
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? index : index + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (List()->childAt(x, y)) {
            return List();
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* List() const {
        if (!list_) {
            list_ = QAccessible::registerAccessibleInterface(
                new PageTabList(static_cast<Tab95Surface*>(widget()), const_cast<Strip*>(this)));
        }
        return QAccessible::accessibleInterface(list_);
    }

private:
    mutable QAccessible::Id list_ = 0;
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("Tab95Surface")) {
        if (auto* surface = qobject_cast<Tab95Surface*>(object)) {
            return new Strip(surface);
        }
    }
    return nullptr;
}

// The interface of page tab n (1..count) of the surface, or null.
QAccessibleInterface* TabOf(Tab95Surface* surface, int n) {
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(surface);
    QAccessibleInterface* list = strip ? strip->child(0) : nullptr;
    return list && n >= 1 ? list->child(n - 1) : nullptr;
}

} // namespace

namespace Tab95Accessible {

void Install() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
}

void NotifyCurrentTabChanged(Tab95Surface* surface, int before, int now) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State selected;
    selected.selected = true;
    if (QAccessibleInterface* old = TabOf(surface, before)) {
        QAccessibleStateChangeEvent event(old, selected);
        QAccessible::updateAccessibility(&event);
    }
    if (QAccessibleInterface* tab = TabOf(surface, now)) {
        QAccessibleStateChangeEvent changed(tab, selected);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent selection(tab, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
}

} // namespace Tab95Accessible
