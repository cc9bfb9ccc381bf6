#pragma once

#include "settings/FontSpec.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The arithmetic between a FontSpec and the font chooser's two records: the flags the
// chooser is opened with, the font description it starts from, and the conversion of its
// answer back into a FontSpec. Qt Core only, so every rule can be checked without a screen.
namespace basFontDialog {

// Chooser flags.
inline constexpr int CF_SCREENFONTS = 0x1;
inline constexpr int CF_PRINTERFONTS = 0x2;
inline constexpr int CF_ENABLEHOOK = 0x8;
inline constexpr int CF_ENABLETEMPLATE = 0x10;
inline constexpr int CF_INITTOLOGFONTSTRUCT = 0x40;
inline constexpr int CF_EFFECTS = 0x100;
inline constexpr int CF_APPLY = 0x200;
inline constexpr int CF_LIMITSIZE = 0x2000;

// A handle value meaning "none given" for the device context and the owner.
inline constexpr qintptr kNoHandle = -1;

inline constexpr int kFaceNameSize = 32; // including the closing NUL
inline constexpr qint32 kWeightBold = 700;
inline constexpr qint32 kWeightNotBold = 300;
inline constexpr qint32 kWeightBoldFrom = 500; // weights from here up come back as bold

// The font description the chooser starts from and fills in: only what the chooser reads or
// answers. The face name is held in UTF-16 so that no face name is lost to an 8-bit code page.
struct LogFontRecord {
    qint32 Height = 0; // negative: character height in pixels
    qint32 Weight = 0; // 100..900, 400 regular, 700 bold
    quint8 Italic = 0;
    quint8 Underline = 0;
    quint8 StrikeOut = 0;
    std::array<char16_t, kFaceNameSize> FaceName{};
};

// The chooser's parameters and its answer (point size, colour, flags). The owner window is
// handed to the chooser itself.
struct ChooseFontRecord {
    qintptr DC = 0;
    LogFontRecord* LogFont = nullptr;
    qint32 PointSize = 0; // tenths of a point
    qint32 Flags = 0;
    qint32 Color = 0; // 0x00BBGGRR
    qint32 SizeMin = 0;
    qint32 SizeMax = 0;
};

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Settles the device context and the flags before the chooser opens. dc of kNoHandle
// becomes 0, or printerDc when the flags ask for printer fonts; any other dc adds printer
// fonts; without printer fonts, screen fonts are asked for. Effects are always on, a size
// limit is set when either bound is not 0, and the chooser starts from the font
// description, without apply button, template or hook.
void PrepareChooserFlags(qintptr& dc, int& flags, int minSize, int maxSize, qintptr printerDc);

// The font description for a spec: height from points on a screen of twipsPerPixel
// (vertical), weight 700 or 300, the effect bytes, the face name cut to 31 characters.
LogFontRecord MakeLogFont(const FontSpec& spec, double twipsPerPixel);

// The chooser's parameters: device context, point size in tenths, flags, colour and size
// bounds.
ChooseFontRecord MakeChooseFont(const FontSpec& spec, LogFontRecord* logFont, qintptr dc, int flags,
                                int minSize, int maxSize);

// The face name up to its first NUL.
QString FaceNameOf(const LogFontRecord& logFont);
// Stores name in the face name field, cut to 31 characters (never in the middle of a
// surrogate pair) and padded with NULs.
void SetFaceName(LogFontRecord& logFont, const QString& name);

// The chooser's answer taken into spec: colour, bold (-1 at weight 500 and up), italic,
// strikethrough and underline as 1 or 0, size in whole points (half to even), face name.
void TakeChoice(FontSpec& spec, const LogFontRecord& logFont, const ChooseFontRecord& chooseFont);

} // namespace basFontDialog
