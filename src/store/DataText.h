#pragma once

#include <QByteArray>
#include <QString>

namespace basDataText {

// The text of a data file: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark
// is dropped), else Windows-1252, as files written on Windows are.
QString Decode(const QByteArray& bytes);

// Windows-1252 as Windows reads it: the five unassigned codes become the C1 controls.
QString DecodeWindows1252(const QByteArray& bytes);

} // namespace basDataText
