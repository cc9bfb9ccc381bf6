#pragma once

#include <QByteArray>
#include <QString>

namespace basDataFile {

// Where the old content of a data file is kept before it is replaced.
QString BackupPath(const QString& path);

// Replaces the file at path with bytes through a temporary file, so that a failed write
// leaves the old file whole; the file is readable by the user only. With keepBackup, an
// existing file is first copied to BackupPath(path), and nothing is written if that copy
// fails. False with a short description in error when anything failed.
bool WriteDataFile(const QString& path, const QByteArray& bytes, bool keepBackup, QString* error);

} // namespace basDataFile
