/*
 * Walks a window's tree of child widgets depth first and reports, at each level, every shown child
 * whose rectangle leaves its parent's and every pair of shown siblings whose rectangles intersect.
 * ShownChildren picks the siblings that take part, NameOf and Place format each report, and
 * Collect recurses while extending a " > " path, so each fault names its chain of parents.
 */
#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

// The object name when it has one that is not one of Qt's internal "qt_" names; otherwise the
// class name, with the caption added when there is one, as in QLabel "Name:".
QString NameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
        return widget->objectName();
    }
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        text = frame->title();
    }
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    return text.isEmpty() ? kind : kind + QLatin1String(" \"") + text + QLatin1Char('"');
}

QString Place(const QWidget* widget) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// The shown child controls of parent, leaving out the pages that lie under another.
QList<const QWidget*> ShownChildren(const QWidget& parent) {
    QList<const QWidget*> shown;
    for (const QObject* object : parent.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (child != nullptr && !child->isWindow() && child->isVisibleTo(&parent)) {
            shown.append(child);
        }
    }
    QList<const QWidget*> result;
    for (const QWidget* child : shown) {
        // A disabled child with exactly the same geometry as an enabled sibling counts as lying
        // under it and is left out, together with everything inside it.
        const bool underAnotherPage =
            !child->isEnabled() && std::any_of(shown.cbegin(), shown.cend(), [&](const QWidget* o) {
                return o != child && o->isEnabled() && o->geometry() == child->geometry();
            });
        if (!underAnotherPage) {
            result.append(child);
        }
    }
    return result;
}

void Collect(const QWidget& parent, const QString& path, QStringList& faults) {
    const QList<const QWidget*> children = ShownChildren(parent);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget* child = children[i];
        const QString name = path + NameOf(child);
        // The child's geometry is in its parent's coordinates, so it is compared with the parent's
        // rectangle at 0,0.
        if (!parent.rect().contains(child->geometry())) {
            faults.append(QStringLiteral("%1 (%2) reaches past its parent (%3x%4)")
                              .arg(name, Place(child))
                              .arg(parent.width())
                              .arg(parent.height()));
        }
        // j starts after i, so each pair of siblings is tested and reported once only.
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            if (child->geometry().intersects(children[j]->geometry())) {
                faults.append(
                    QStringLiteral("%1 (%2) overlaps %3 (%4)")
                        .arg(name, Place(child), NameOf(children[j]), Place(children[j])));
            }
        }
        // Recursing into every child, whatever its kind, finds overlaps at any depth; the child's
        // name becomes the prefix of its own children's reports.
        Collect(*child, name + QLatin1String(" > "), faults);
    }
}

} // namespace

QStringList LayoutFaults(const QWidget& window) {
    QStringList faults;
    Collect(window, QString(), faults);
    return faults;
}
