#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace basRecordNumbers {

// A single-precision value as the data files hold it: a plain decimal with a period, at
// most seven significant digits, no exponent, no trailing zeros and no trailing point
// ("4.125", "0.5", "-2", "12345680"). Values that are not finite are written as "0".
QString FormatSingle(float value);

// A decimal with a period whatever the locale: an optional sign, digits with an optional
// point (".5" and "5." too) and an optional exponent. Nothing else, not even spaces.
// Empty when the text is not such a number or lies outside the range of a double.
std::optional<double> ParseDecimal(QStringView text);

} // namespace basRecordNumbers
