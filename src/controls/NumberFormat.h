#pragma once

#include "InputConversions.h"

// Numbers by the digit placeholders of a format string ("$###,###,##0.00", "0.0%",
// "#,##0;(#,##0);\"zero\""), rounding half away from zero on the value's decimal digits.
namespace NumberFormat {

QString Format(InputConversions::NumberValue value, const QString& formatString);

// The plain form: no grouping, no trailing zeros, 7 significant digits for a single and 15
// for any other kind, an exponent ("1E+20") only for very large or very small values.
QString Plain(InputConversions::NumberValue value);

} // namespace NumberFormat
