#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// A control's saved settings in a window design: named, typed values in the order written,
// names matched without regard to case.
class PropertyBag {
public:
    // Replaces the value of an existing name in place, else appends.
    void WriteProperty(const QString& name, const QVariant& value);
    // The stored value, or defaultValue when the name is missing.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    bool Contains(const QString& name) const;
    // Names as written, in order.
    QStringList Names() const;
    int Count() const { return int(entries_.size()); }

private:
    qsizetype IndexOf(const QString& name) const;
    QList<QPair<QString, QVariant>> entries_;
};
