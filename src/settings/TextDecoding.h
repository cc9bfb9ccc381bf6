#pragma once

#include <QByteArray>
#include <QString>

namespace basINI {

// Text of a settings file: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark
// is dropped), else Windows-1252, the code page files written on Windows use.
QString DecodeFileText(const QByteArray& bytes);

// One Windows-1252 byte as a character. Bytes 0x80-0x9F differ from Latin-1; the five that
// code page leaves unassigned map to the control character of the same number, as Windows
// itself maps them.
QChar Windows1252Char(unsigned char byte);

} // namespace basINI
