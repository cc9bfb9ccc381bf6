#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// An address or other multi-line text split at its CR LF pairs. Holds at least one line;
// callers number lines from 1 with Line().
class AddressLines {
public:
    explicit AddressLines(QStringList lines) : lines_(std::move(lines)) {}
    int Count() const { return int(lines_.size()); }
    // Line k, counted from 1.
    const QString& Line(int k) const { return lines_.at(k - 1); }
    const QStringList& Lines() const { return lines_; }

private:
    QStringList lines_;
};

namespace basGlobal {

// Splits at CR LF pairs only: lone CR or LF stay inside their line.
AddressLines SplitLines(const QString& text);

} // namespace basGlobal

namespace basFuncLib {

// The system's path separator: "/" here, "\\" on Windows.
QChar PlatformSeparator();

// Joins with exactly one separator between the pieces (removing or adding at most one).
QString JoinPath(const QString& folder, const QString& name, QChar separator = PlatformSeparator());

// True when the size of the file at path can be read; every error gives false.
bool FileExists(const QString& path);

} // namespace basFuncLib
