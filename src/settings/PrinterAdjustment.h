#pragma once

#include <QString>

class IniFile;

// What corrects one printer's feed: its marks moved (inches, on the upright sheet as it goes
// through the printer: right and down are positive) and stretched (percent of the intended
// size, from the sheet's top-left corner), and landscape pages turned half round for a
// printer that turns them onto the sheet the other way than most.
struct PrinterAdjustment {
    // Scales outside this range are measurement mistakes, not a printer's feed.
    static constexpr double kLowestScale = 90.0;
    static constexpr double kHighestScale = 110.0;
    // No printer feeds a sheet further off than this; a larger offset is a typing mistake.
    static constexpr double kLargestOffsetInches = 1.0;

    double HorizontalOffset = 0;  // inches
    double VerticalOffset = 0;    // inches
    double HorizontalScale = 100; // percent
    double VerticalScale = 100;   // percent
    bool TurnLandscape = false;

    // True when it changes nothing.
    bool IsNone() const { return *this == PrinterAdjustment{}; }

    friend bool operator==(const PrinterAdjustment&, const PrinterAdjustment&) = default;
};

namespace basINI {

// The queue's name as it appears in its keys: letters, digits, '-' and '_' as they are,
// every other byte of its UTF-8 as %XX, so that no name can break a line of the settings
// file or run into another key.
QString AdjustmentKeyName(const QString& queue);

// The keys PrinterAdjustment.<name>.HorizontalOffset, .VerticalOffset, .HorizontalScale,
// .VerticalScale and .TurnLandscape. A missing key, or a value that is not a number or lies
// outside the ranges above, gives that value's default.
PrinterAdjustment ReadPrinterAdjustment(const QString& queue);
// The same from a settings file already read.
PrinterAdjustment ReadPrinterAdjustment(const IniFile& ini, const QString& queue);

// Writes the five keys in that order. A queue's keys stay when the queue is gone.
void WritePrinterAdjustment(const QString& queue, const PrinterAdjustment& adjustment);

} // namespace basINI
