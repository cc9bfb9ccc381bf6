#pragma once

#include <QChar>

// Typed characters travel as codes of the Windows-1252 code page, as the key filter and the
// hosts' KeyPress handlers expect. A character the code page lacks travels as its own
// Unicode value, which is always above 128.
namespace AnsiCodePage {

// The code of ch: 0..255 for a Windows-1252 character, else ch's Unicode value.
int CodeOf(QChar ch);

// The character of a code made by CodeOf (a code above 255 is a Unicode value).
QChar CharOf(int code);

// The code of the upper-case form of code's character when that form has a code of its own
// of the same kind; letters with accents included. Other codes, and 0, are returned as given.
int UpperCode(int code);

} // namespace AnsiCodePage
