#pragma once

#include <QString>
#include <QtGlobal>

// How values are held as text in the settings file, and read back.
namespace basINI {

// The text without the spaces and tabs around it (other characters, such as a no-break
// space, are kept: they are part of what the user typed).
QString TrimBlanks(QStringView text);
// The same part of the text, without a copy.
QStringView TrimmedBlanks(QStringView text);

// A fraction to the nearest whole number, a half to the even neighbour (10.5 -> 10,
// 11.5 -> 12, -2.5 -> -2).
double RoundHalfEven(double value);

// A number written in the C locale; whole numbers have no fraction ("12", "-30"), other
// numbers the shortest text that reads back the same ("1234.5").
double NumberOfText(const QString& text, bool* ok);
QString NumberText(double value);

// On/off from "-1", "0", any other number (non-zero is on) or the words "True" and "False"
// in any case. Anything else, the empty text included, is not a flag: *ok false, result off.
bool FlagOf(const QString& text, bool* ok);

// A 16-bit whole number, a fraction rounded half to even. Text that is not a number, or a
// number outside -32768..32767 once rounded: *ok false, result 0.
qint16 NumberOf(const QString& text, bool* ok);

// The same for 32-bit values, such as colours (0x00BBGGRR in decimal).
qint32 LongNumberOf(const QString& text, bool* ok);

// A multi-line address as one line: each line break (CR LF, or a lone CR or LF) becomes the
// two characters backslash and n. No other character is escaped.
QString EncodeAddress(const QString& address);

// Every backslash-n pair becomes CR LF, including one the user typed.
QString DecodeAddress(const QString& stored);

} // namespace basINI
