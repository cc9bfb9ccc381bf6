#include "FontSpecSettings.h"

#include "IniFile.h"
#include "SettingsFile.h"
#include "ValueForms.h"

#include <QStringBuilder>

namespace basINI {

namespace {

// Literals, as the other defaults: a font read builds no string but its keys.
QString DefaultSize() {
    return QStringLiteral("12");
}

QString Read(const IniFile& ini, const QString& prefix, const char* suffix,
             const QString& defaultValue) {
    return ReadValue(ini, prefix % QLatin1String(suffix), defaultValue);
}

// A flag read into a 16-bit field: -1 on, 0 off, the field untouched when it does not
// convert.
void ReadFlag(const IniFile& ini, const QString& prefix, const char* suffix, qint16& field) {
    bool ok = false;
    const bool on = FlagOf(Read(ini, prefix, suffix, QStringLiteral("False")), &ok);
    if (ok) {
        field = on ? qint16(-1) : qint16(0);
    }
}

} // namespace

FontSpec ReadFontSpec(const QString& prefix) {
    return ReadFontSpec(IniFile::Load(SettingsFile()), prefix);
}

FontSpec ReadFontSpec(const IniFile& ini, const QString& prefix) {
    FontSpec font;
    font.Name = Read(ini, prefix, ".FontName", QStringLiteral("Arial"));
    ReadFlag(ini, prefix, ".FontBold", font.Bold);
    ReadFlag(ini, prefix, ".FontItalic", font.Italic);
    bool ok = false;
    // A size that does not convert is the default size: a 0-point font prints nothing
    // readable.
    const qint16 size = NumberOf(Read(ini, prefix, ".FontSize", DefaultSize()), &ok);
    font.Size = ok ? size : NumberOf(DefaultSize(), nullptr);
    ReadFlag(ini, prefix, ".FontStrikethru", font.Strikethru);
    ReadFlag(ini, prefix, ".FontUnderline", font.Underline);
    const qint32 colour = LongNumberOf(Read(ini, prefix, ".Forecolor", QStringLiteral("0")), &ok);
    if (ok) {
        font.Forecolor = colour;
    }
    return font;
}

void WriteFontSpec(const QString& prefix, const FontSpec& font) {
    EditINI([&](IniFile& ini) {
        WriteFontSpec(ini, prefix, font);
        return true;
    });
}

void WriteFontSpec(IniFile& ini, const QString& prefix, const FontSpec& font) {
    SetValue(ini, prefix + QLatin1String(".FontName"), font.Name);
    SetValue(ini, prefix + QLatin1String(".FontBold"), font.Bold);
    SetValue(ini, prefix + QLatin1String(".FontItalic"), font.Italic);
    SetValue(ini, prefix + QLatin1String(".FontSize"), font.Size);
    SetValue(ini, prefix + QLatin1String(".FontStrikethru"), font.Strikethru);
    SetValue(ini, prefix + QLatin1String(".FontUnderline"), font.Underline);
    SetValue(ini, prefix + QLatin1String(".Forecolor"), font.Forecolor);
}

} // namespace basINI
