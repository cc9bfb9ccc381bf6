/*
 * Converts between a FontSpec and the chooser's two records. Going in, PrepareChooserFlags fixes
 * the flags and device context, and MakeLogFont and MakeChooseFont fill the records. Coming out,
 * TakeChoice reads them back into the spec. Sizes are rounded half to even throughout.
 */
#include "basFontDialogLogic.h"

#include "core/Units.h"

#include <cmath>
#include <limits>

namespace basFontDialog {

namespace {

// Clamping before the cast keeps the result within qint16: 40000.0 gives 32767 and -40000.0 gives
// -32768.
qint16 ToInt16(double value) {
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value < lo ? lo : (value > hi ? hi : value));
}

} // namespace

// Rounding works from the floor. 2.5 has floor 2, which is even, so it stays 2. 3.5 has odd floor
// 3 and goes to 4. -2.5 has floor -3, and fmod(-3, 2) is -1, so it becomes -2.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) {
        return floor;
    }
    if (diff > 0.5) {
        return floor + 1.0;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// With dc kNoHandle and flags 0, dc becomes 0 and flags become 0x141 (screen fonts, effects, start
// from the font description).
void PrepareChooserFlags(qintptr& dc, int& flags, int minSize, int maxSize, qintptr printerDc) {
    const bool dcGiven = dc != kNoHandle;
    if (!dcGiven) {
        dc = (flags & CF_PRINTERFONTS) ? printerDc : 0;
    } else {
        flags |= CF_PRINTERFONTS;
    }
    if (!(flags & CF_PRINTERFONTS)) {
        flags |= CF_SCREENFONTS;
    }
    flags |= CF_EFFECTS;
    if (minSize != 0 || maxSize != 0) {
        flags |= CF_LIMITSIZE;
    }
    flags |= CF_INITTOLOGFONTSTRUCT;
    // These bits are cleared last, so none of them reaches the chooser even if the caller set it.
    flags &= ~(CF_APPLY | CF_ENABLETEMPLATE | CF_ENABLEHOOK);
}

LogFontRecord MakeLogFont(const FontSpec& spec, double twipsPerPixel) {
    LogFontRecord lf;
    // A twip is a twentieth of a point, so 12 points at 15 twips per pixel is 16 pixels, giving
    // Height -16.
    const double pixels = spec.Size * (units::kTwipsPerPoint / twipsPerPixel);
    lf.Height = static_cast<qint32>(-RoundHalfEven(pixels));
    lf.Weight = spec.Bold != 0 ? kWeightBold : kWeightNotBold;
    lf.Italic = spec.Italic != 0 ? 1 : 0;
    lf.Underline = spec.Underline != 0 ? 1 : 0;
    lf.StrikeOut = spec.Strikethru != 0 ? 1 : 0;
    SetFaceName(lf, spec.Name);
    return lf;
}

ChooseFontRecord MakeChooseFont(const FontSpec& spec, LogFontRecord* logFont, qintptr dc, int flags,
                                int minSize, int maxSize) {
    ChooseFontRecord cf;
    cf.DC = dc;
    cf.LogFont = logFont;
    // Tenths of a point: a size of 12 becomes 120.
    cf.PointSize = static_cast<qint32>(spec.Size) * 10;
    cf.Flags = flags;
    cf.Color = spec.Forecolor;
    cf.SizeMin = minSize;
    cf.SizeMax = maxSize;
    return cf;
}

QString FaceNameOf(const LogFontRecord& logFont) {
    qsizetype length = 0;
    // The scan stops at the field's end, so a field with no NUL yields all 32 units.
    while (length < kFaceNameSize && logFont.FaceName[length] != u'\0') {
        ++length;
    }
    return QString::fromUtf16(logFont.FaceName.data(), length);
}

void SetFaceName(LogFontRecord& logFont, const QString& name) {
    logFont.FaceName.fill(u'\0');
    // One unit is kept back for the closing NUL, so at most 31 characters are stored.
    qsizetype length = qMin<qsizetype>(name.size(), kFaceNameSize - 1);
    // A NUL inside the name ends it, as it would in the field.
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    if (nul >= 0 && nul < length) {
        length = nul;
    }
    // Only a cut name is checked. If the 31st unit is a high surrogate, it is dropped so that half
    // a pair is not stored.
    if (length > 0 && length < name.size() && name.at(length - 1).isHighSurrogate()) {
        --length;
    }
    for (qsizetype i = 0; i < length; ++i) {
        logFont.FaceName[i] = name.at(i).unicode();
    }
}

void TakeChoice(FontSpec& spec, const LogFontRecord& logFont, const ChooseFontRecord& chooseFont) {
    spec.Forecolor = chooseFont.Color;
    spec.Bold = logFont.Weight >= kWeightBoldFrom ? -1 : 0;
    spec.Italic = logFont.Italic;
    spec.Strikethru = logFont.StrikeOut;
    spec.Underline = logFont.Underline;
    // Tenths become whole points, half to even: 105 becomes 10 and 115 becomes 12, then the value
    // is clamped to qint16.
    spec.Size = ToInt16(RoundHalfEven(chooseFont.PointSize / 10.0));
    spec.Name = FaceNameOf(logFont);
}

} // namespace basFontDialog
