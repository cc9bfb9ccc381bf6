#pragma once

#include <QString>

class Printer;

// POSTNET, the postal bar code for ZIP codes: finding the ZIP at the end of an address,
// its check digit, the pattern of full ("|") and half (".") bars, and drawing it.
namespace basPostnetGenerator {

// Bar geometry in twips.
inline constexpr double kBarWidth = 21.6;
inline constexpr double kFullBarHeight = 165.6;
inline constexpr double kHalfBarTop = 108.0; // below the top of a full bar
inline constexpr double kBarGap = 43.2;
inline constexpr double kGapBelowBars = 144.0; // from the bars' bottom to the address

// The last space-separated word of the address (its lines joined by spaces, spaces around the
// whole removed), or empty when the address has fewer than two words: an address needs more
// than its ZIP code.
QString LastAddressWord(const QString& address);

// The ZIP digits of a word: its 5 digits, or the 9 digits of 12345-6789; empty otherwise.
QString ZipDigitsOf(const QString& word);

// The ZIP (5 digits) or ZIP+4 (9 digits, dash removed) that ends the address, followed by
// its check digit; empty when the last of at least two words is no valid ZIP. Never fails.
QString PostnetDigits(const QString& address);

// The digit that brings the digit sum to a multiple of ten, as text; empty for empty input.
QString PostnetCheckDigit(const QString& digits);

// True when every character is one of 0 to 9 (also for the empty text).
bool IsAllDigits(const QString& text);

// A frame bar, five symbols per digit, a frame bar; empty for empty input.
QString PostnetBarPattern(const QString& barcodeDigits);

// Draws the pattern as solid black boxes with the first bar's top-left corner at (x, y)
// and returns the y at which the address below it starts (y + 309.6).
double DrawPostnetBarcode(Printer& printer, double x, double y, const QString& pattern);

} // namespace basPostnetGenerator
