#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Small file helpers for the store tests.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// PLIMBO_FIXTURES when it holds the file, else the source tree's fixtures folder.
inline QString FixturePath(const char* name) {
    const QString fromEnvironment = qEnvironmentVariable("PLIMBO_FIXTURES") +
                                    QStringLiteral("/store/") + QString::fromUtf8(name);
    if (QFile::exists(fromEnvironment)) {
        return fromEnvironment;
    }
    return QStringLiteral(PLIMBO_STORE_FIXTURES "/") + QString::fromUtf8(name);
}
