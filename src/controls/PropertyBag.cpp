#include "PropertyBag.h"

#include <QStringList>

void PropertyBag::WriteProperty(const QString& name, const QVariant& value) {
    const qsizetype i = IndexOf(name);
    if (i >= 0) {
        entries_[i].second = value;
    } else {
        entries_.append({name, value});
    }
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    const qsizetype i = IndexOf(name);
    return i >= 0 ? entries_[i].second : defaultValue;
}

bool PropertyBag::Contains(const QString& name) const {
    return IndexOf(name) >= 0;
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const auto& entry : entries_) {
        names.append(entry.first);
    }
    return names;
}

qsizetype PropertyBag::IndexOf(const QString& name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}
