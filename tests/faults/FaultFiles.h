#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Small file helpers shared by the fault tests.
namespace faults {

// The whole file, or an empty array when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace faults
