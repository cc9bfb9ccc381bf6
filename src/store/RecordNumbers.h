#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace basRecordNumbers {

// A single-precision value as the data files hold it: a plain decimal with a period, at
// most seven significant digits, no exponent, no trailing zeros and no trailing point
// ("4.125", "0.5", "-2", "12345680"). Values that are not finite are written as "0".
QString FormatSingle(float value);

// FormatSingle's text in a buffer, for callers that format many numbers: at most a sign,
// "0.", 45 zeros and 7 digits (a float's smallest), or 39 digits.
using SingleText = std::array<char, 64>;
// Writes the text into the buffer and returns its length.
int FormatSingleInto(float value, SingleText& text);

// A decimal with a period whatever the locale: an optional sign, digits with an optional
// point (".5" and "5." too) and an optional exponent. Nothing else, not even spaces.
// Empty when the text is not such a number or lies outside the range of a double.
std::optional<double> ParseDecimal(QStringView text);

} // namespace basRecordNumbers
