#include "DataFileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace basDataFile {

namespace {

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A flush the system cut short keeps the rest in the buffer, and Qt reports it without a
// reason. It is tried again while it gets on, so that a failure ends with the system's own
// reason (a full disk, a file-size limit) rather than "Unknown error".
bool FlushAll(QSaveFile& file) {
    qint64 left = file.bytesToWrite();
    while (!file.flush()) {
        const qint64 now = file.bytesToWrite();
        if (now == 0 || now >= left) {
            return false;
        }
        left = now;
    }
    return true;
}

// Writes every byte and flushes; a write cut short is tried again for the rest, for the
// same reason. The flush is checked here because commit() replaces the old file even when
// the flush it does itself has failed.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return FlushAll(file);
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Set on the temporary file, before any address is in it.
    file.setPermissions(kUserOnly);
    if (!WriteAll(file, bytes) || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool ReadDataFile(const QString& path, QByteArray& bytes, bool& exists, QString* error) {
    bytes.clear();
    QFile file(path);
    exists = file.exists();
    if (!exists) {
        return true;
    }
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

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
            //: %1 is the backup file's path, %2 why it could not be written.
            *error = QCoreApplication::translate("StoreMessages",
                                                 "the old file could not be kept as %1 (%2)")
                         .arg(BackupPath(path), backupError);
            return false;
        }
    }
    return WriteWhole(path, bytes, error);
}

} // namespace basDataFile
