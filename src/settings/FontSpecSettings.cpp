#include "FontSpecSettings.h"

#include "SettingsFile.h"
#include "ValueForms.h"

namespace basINI {

namespace {

constexpr const char* kDefaultSize = "12";

QString Read(const QString& prefix, const char* suffix, const char* defaultValue) {
    return ReadINI(prefix + QLatin1String(suffix), QString::fromLatin1(defaultValue));
}

// A flag read into a 16-bit field: -1 on, 0 off, the field untouched when it does not
// convert.
void ReadFlag(const QString& prefix, const char* suffix, qint16& field) {
    bool ok = false;
    const bool on = FlagOf(Read(prefix, suffix, "False"), &ok);
    if (ok) {
        field = on ? qint16(-1) : qint16(0);
    }
}

} // namespace

FontSpec ReadFontSpec(const QString& prefix) {
    FontSpec font;
    font.Name = Read(prefix, ".FontName", "Arial");
    ReadFlag(prefix, ".FontBold", font.Bold);
    ReadFlag(prefix, ".FontItalic", font.Italic);
    bool ok = false;
    // A size that does not convert is the default size: a 0-point font prints nothing
    // readable.
    const qint16 size = NumberOf(Read(prefix, ".FontSize", kDefaultSize), &ok);
    font.Size = ok ? size : NumberOf(QString::fromLatin1(kDefaultSize), nullptr);
    ReadFlag(prefix, ".FontStrikethru", font.Strikethru);
    ReadFlag(prefix, ".FontUnderline", font.Underline);
    const qint32 colour = LongNumberOf(Read(prefix, ".Forecolor", "0"), &ok);
    if (ok) {
        font.Forecolor = colour;
    }
    return font;
}

void WriteFontSpec(const QString& prefix, const FontSpec& font) {
    WriteINI(prefix + QLatin1String(".FontName"), font.Name);
    WriteINI(prefix + QLatin1String(".FontBold"), font.Bold);
    WriteINI(prefix + QLatin1String(".FontItalic"), font.Italic);
    WriteINI(prefix + QLatin1String(".FontSize"), font.Size);
    WriteINI(prefix + QLatin1String(".FontStrikethru"), font.Strikethru);
    WriteINI(prefix + QLatin1String(".FontUnderline"), font.Underline);
    WriteINI(prefix + QLatin1String(".Forecolor"), font.Forecolor);
}

} // namespace basINI
