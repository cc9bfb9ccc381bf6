#include "Tab95Accessible.h"

#include "Tab95Surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <mutex>

namespace {

// The pages of the strip: the plain widgets placed on it, in the order of their tabs.
QList<QWidget*> PagesOf(const QWidget* surface) {
    QList<QWidget*> pages;
    for (QWidget* placed : static_cast<const Tab95Surface*>(surface)->PlacedWidgets()) {
        if (QLatin1String(placed->metaObject()->className()) == QLatin1String("QWidget")) {
            pages.append(placed);
        }
    }
    return pages;
}

Tab95Surface* SurfaceOf(const QWidget* page) {
    return qobject_cast<Tab95Surface*>(page->parentWidget());
}

// A page of the strip is its page tab, as in other toolkits' notebooks: named by its
// caption, selected when shown, pressed to show it; the page's controls are its children,
// so a screen reader says "Labels page tab" when the focus moves into the page. A covered
// page is hidden, so its controls are not showing; the tab itself always is.
class Page : public QAccessibleWidget {
public:
    explicit Page(QWidget* page) : QAccessibleWidget(page, QAccessible::PageTab) {}

    int Number() const {
        Tab95Surface* surface = SurfaceOf(widget());
        return surface ? int(PagesOf(surface).indexOf(widget())) + 1 : 0;
    }

    QAccessibleInterface* parent() const override {
        Tab95Surface* surface = SurfaceOf(widget());
        QAccessibleInterface* strip =
            surface ? QAccessible::queryAccessibleInterface(surface) : nullptr;
        return strip ? strip->child(0) : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        Tab95Surface* surface = SurfaceOf(widget());
        const int n = Number();
        if (t == QAccessible::Name && own.isEmpty() && surface && n >= 1 &&
            n <= surface->Tabs().size()) {
            return surface->Tabs()[n - 1].caption;
        }
        return own;
    }
    // Where its tab is drawn on the strip.
    QRect rect() const override {
        Tab95Surface* surface = SurfaceOf(widget());
        const int n = Number();
        if (!surface || n < 1 || n > surface->Tabs().size()) {
            return QAccessibleWidget::rect();
        }
        const QRect local = surface->Tabs()[n - 1].rect;
        return QRect(surface->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        Tab95Surface* surface = SurfaceOf(widget());
        if (!surface) {
            return s;
        }
        s.selectable = true;
        s.selected = surface->CurrentTab() == Number();
        s.invisible = !surface->isVisible();
        s.offscreen = false;
        s.disabled = !surface->isEnabled();
        s.focusable = false;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        Tab95Surface* surface = SurfaceOf(widget());
        if (name == pressAction() && surface && surface->isEnabled()) {
            surface->PressTab(Number());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The row of tabs: a page tab list whose children are the pages.
class PageTabList : public QAccessibleInterface {
public:
    PageTabList(Tab95Surface* surface, QAccessibleInterface* pane)
        : surface_(surface), pane_(pane) {}

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return pane_->window(); }
    QAccessibleInterface* parent() const override { return pane_; }
    int childCount() const override {
        return surface_ ? int(std::min(PagesOf(surface_).size(), surface_->Tabs().size())) : 0;
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(PagesOf(surface_).at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !surface_) {
            return -1;
        }
        const int index = int(PagesOf(surface_).indexOf(child->object()));
        return index < childCount() ? index : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* tab = child(i);
            if (tab && tab->rect().contains(x, y)) {
                return tab;
            }
        }
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::PageTabList; }
    QString text(QAccessible::Text t) const override {
        //: What a screen reader calls the row of page tabs.
        return t == QAccessible::Name ? QCoreApplication::translate("Tab95Accessible", "Pages")
                                      : QString();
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
};

// The surface: the tab row, which holds the pages, then anything else on it.
class Strip : public QAccessibleWidget {
public:
    explicit Strip(Tab95Surface* surface) : QAccessibleWidget(surface, QAccessible::Pane) {}
    ~Strip() override {
        if (list_) {
            QAccessible::deleteAccessibleInterface(list_);
        }
    }

    int childCount() const override { return int(Others().size()) + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return List();
        }
        const QList<QWidget*> others = Others();
        return index >= 1 && index <= others.size()
                   ? QAccessible::queryAccessibleInterface(others.at(index - 1))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        if (child == List()) {
            return 0;
        }
        const int index = int(Others().indexOf(child->object()));
        return index < 0 ? -1 : index + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* tab = List()->childAt(x, y)) {
            return tab;
        }
        for (int i = 1; i < childCount(); ++i) {
            QAccessibleInterface* other = child(i);
            if (other && other->rect().contains(x, y)) {
                return other;
            }
        }
        return nullptr;
    }

    QAccessibleInterface* List() const {
        if (!list_) {
            list_ = QAccessible::registerAccessibleInterface(
                new PageTabList(static_cast<Tab95Surface*>(widget()), const_cast<Strip*>(this)));
        }
        return QAccessible::accessibleInterface(list_);
    }

private:
    // The surface's child widgets that are not pages.
    QList<QWidget*> Others() const {
        const QList<QWidget*> pages = PagesOf(widget());
        QList<QWidget*> others;
        for (QWidget* placed : static_cast<Tab95Surface*>(widget())->PlacedWidgets()) {
            if (!placed->isWindow() && !pages.contains(placed)) {
                others.append(placed);
            }
        }
        return others;
    }

    mutable QAccessible::Id list_ = 0;
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("Tab95Surface")) {
        if (auto* surface = qobject_cast<Tab95Surface*>(object)) {
            return new Strip(surface);
        }
    }
    if (key == QLatin1String("QWidget") && object->isWidgetType() &&
        QLatin1String(object->metaObject()->className()) == QLatin1String("QWidget") &&
        qobject_cast<Tab95Surface*>(object->parent())) {
        return new Page(static_cast<QWidget*>(object));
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
