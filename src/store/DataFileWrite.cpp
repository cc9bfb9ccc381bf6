#include "DataFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace basDataFile {

namespace {

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Set on the temporary file, before any address is in it.
    file.setPermissions(kUserOnly);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

QString BackupPath(const QString& path) {
    return path + QStringLiteral(".bak");
}

bool WriteDataFile(const QString& path, const QByteArray& bytes, bool keepBackup, QString* error) {
    if (keepBackup && QFileInfo::exists(path)) {
        QFile old(path);
        QByteArray oldBytes;
        if (old.open(QIODevice::ReadOnly)) {
            oldBytes = old.readAll();
        }
        QString backupError = old.errorString();
        if (old.error() != QFileDevice::NoError ||
            !WriteWhole(BackupPath(path), oldBytes, &backupError)) {
            *error = QStringLiteral("the old file could not be kept as %1 (%2)")
                         .arg(BackupPath(path), backupError);
            return false;
        }
    }
    return WriteWhole(path, bytes, error);
}

} // namespace basDataFile
