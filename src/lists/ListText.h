#pragma once

#include <QByteArray>
#include <QString>

// The text of an address file, whatever program wrote it: UTF-32 and UTF-16 in either byte
// order (told by a byte-order mark, or without one by where the NUL bytes fall), else
// UTF-8 when valid, else Windows-1252. Bytes that are no text (a spreadsheet, a PDF, an
// image) are refused rather than printed as garbage.
namespace listtext {

// The message for bytes that are not text.
inline constexpr char kNotText[] = QT_TRANSLATE_NOOP("AddressList", "not a text file");

enum class Encoding { Utf8, Windows1252, Unicode };

struct DecodedText {
    QString text;
    // How the bytes were read: a vCard value with a CHARSET of its own is read again from
    // the bytes that a Windows-1252 reading gives back exactly.
    Encoding encoding = Encoding::Utf8;
};

// Decodes bytes as above. Throws ListParseError (line 0, kNotText) for binary content: a
// known binary signature, bytes invalid in the detected UTF-16 or UTF-32, or a NUL or
// other C0 control character (tab and line breaks apart) or DEL in the decoded text. The
// C1 range is let through here (Windows-1252 leaves five bytes unassigned, and other
// charsets use them) and taken out by WithoutControls.
DecodedText Decode(const QByteArray& bytes);

// The text with every control character (the C0 and C1 ranges and DEL) except CR and LF
// replaced by a space, so that none reaches a label or a stored favorite.
QString WithoutControls(const QString& text);

} // namespace listtext
