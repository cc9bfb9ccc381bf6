#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Text in files that may come from Windows: UTF-8 when the bytes are valid UTF-8, else the
// Windows-1252 code page those files were written in.
namespace basText {

// One Windows-1252 byte as a character. Bytes 0x80-0x9F differ from Latin-1; the five that
// the code page leaves unassigned map to the control character of the same number, so
// every byte reads as some character and writes back unchanged.
QChar Windows1252Char(unsigned char byte);

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int Windows1252Code(QChar ch);

// A file's text: UTF-8 when valid (a leading byte-order mark dropped), else Windows-1252.
QString DecodeFileText(const QByteArray& bytes);

} // namespace basText
