#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

// One object of a window's accessibility tree, as a screen reader walks it: parent to
// child through QAccessibleInterface::child(), never through the widget tree.
struct AccessibleNode {
    QAccessibleInterface* iface = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool shown = true; // not hidden when walked
    QString path;      // the roles and names from the window down, for failure messages
};

// Every object under root (root included), depth first.
inline QList<AccessibleNode> WalkAccessible(QAccessibleInterface* root) {
    QList<AccessibleNode> nodes;
    QSet<QAccessibleInterface*> seen;
    const std::function<void(QAccessibleInterface*, const QString&, int)> visit =
        [&](QAccessibleInterface* iface, const QString& above, int depth) {
            if (!iface || !iface->isValid() || seen.contains(iface) || depth > 40) {
                return;
            }
            seen.insert(iface);
            AccessibleNode node;
            node.iface = iface;
            node.role = iface->role();
            node.name = iface->text(QAccessible::Name);
            node.shown = !iface->state().invisible;
            const QObject* object = iface->object();
            // The object's name, else its class, tells where a problem sits.
            QString where;
            if (object) {
                where = object->objectName().isEmpty()
                            ? QString::fromLatin1(object->metaObject()->className())
                            : object->objectName();
            }
            node.path = above + QStringLiteral(" / %1 \"%2\" (%3)")
                                    .arg(int(node.role), 0, 16)
                                    .arg(node.name, where);
            nodes.append(node);
            for (int i = 0; i < iface->childCount(); ++i) {
                visit(iface->child(i), node.path, depth + 1);
            }
        };
    visit(root, QString(), 0);
    return nodes;
}

// A screen reader that starts turns Qt's accessibility on (every test starts with it off).
inline QList<AccessibleNode> WalkAccessible(QWidget* window) {
    QAccessible::setActive(true);
    return WalkAccessible(QAccessible::queryAccessibleInterface(window));
}

// Roles a person acts on, so a screen reader must be able to say them.
inline bool IsControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// The shown controls of nodes (see IsControlRole) that have no name. A hidden control is
// checked when it is shown: the two sets of feed-method pictures share one place.
inline QStringList Unnamed(const QList<AccessibleNode>& nodes) {
    QStringList unnamed;
    for (const AccessibleNode& node : nodes) {
        if (IsControlRole(node.role) && node.name.trimmed().isEmpty() && node.shown) {
            unnamed.append(node.path);
        }
    }
    return unnamed;
}

// Names that two shown controls of one role share. A hidden control shares its place with a
// shown one or is never shown (a part of Qt's font panel that the chooser leaves out), so a
// screen reader never finds both.
inline QStringList SharedNames(const QList<AccessibleNode>& nodes) {
    QMap<QPair<int, QString>, QStringList> byName;
    for (const AccessibleNode& node : nodes) {
        if (IsControlRole(node.role) && !node.name.isEmpty() && node.shown) {
            byName[{int(node.role), node.name}].append(node.path);
        }
    }
    QStringList shared;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() > 1) {
            shared.append(it.value().join(QStringLiteral("\n    and ")));
        }
    }
    return shared;
}

// The names of the controls of nodes, sorted (the walk order follows the stacking of the
// pages), one per line.
inline std::string ControlNames(const QList<AccessibleNode>& nodes) {
    QStringList names;
    for (const AccessibleNode& node : nodes) {
        if (IsControlRole(node.role)) {
            names.append(node.name);
        }
    }
    names.sort();
    return names.join(QLatin1Char('\n')).toStdString();
}

// For readable failure messages: one problem per line.
inline std::string Lines(const QStringList& problems) {
    return problems.join(QLatin1Char('\n')).toStdString();
}
