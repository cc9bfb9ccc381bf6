#pragma once

#include <QByteArray>
#include <QString>

namespace basDataFile {

// Reads the file at path whole into bytes; a missing file gives no bytes and exists false.
// False with a short description in error when the file is there but cannot be read.
bool ReadDataFile(const QString& path, QByteArray& bytes, bool& exists, QString* error);

// Where the old content of a data file is kept before it is replaced.
QString BackupPath(const QString& path);

// Replaces the file at path with bytes through a temporary file, so that a failed write
// leaves the old file whole; the file is readable by the user only. With keepBackup, an
// existing file is first copied to BackupPath(path), and nothing is written if that copy
// fails. False with a short description in error when anything failed.
bool WriteDataFile(const QString& path, const QByteArray& bytes, bool keepBackup, QString* error);

} // namespace basDataFile
