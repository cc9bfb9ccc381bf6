#pragma once

#include "FontSpec.h"

#include <QString>

class IniFile;

namespace basINI {

// The seven keys <prefix>.FontName, .FontBold, .FontItalic, .FontSize, .FontStrikethru,
// .FontUnderline and .Forecolor; missing keys give Arial, 12 points, regular, black. A value
// that does not convert gives that key's default (a flag off, 12 points, black) and the other
// fields are still read.
FontSpec ReadFontSpec(const QString& prefix);
// The same from a settings file already read; ReadFontSpec reads the settings file once.
FontSpec ReadFontSpec(const IniFile& ini, const QString& prefix);

// Writes the seven keys in that order; each flag as the number it holds ("-1", "0", or "1"
// as the font dialog gives it), the size and colour in decimal.
void WriteFontSpec(const QString& prefix, const FontSpec& font);
// The same into a settings file's contents, to be saved by EditINI.
void WriteFontSpec(IniFile& ini, const QString& prefix, const FontSpec& font);

} // namespace basINI
