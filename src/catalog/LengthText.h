#pragma once

#include <QStringView>
#include <optional>

// A length written as a number and a unit, as label template files write them: "2.625in",
// "189pt", "63.5mm", "0.5cm", "1pc"; a bare number is points. Spaces around the number and
// before the unit are allowed.
namespace LengthText {

// The length in inches; nothing for an unknown unit, a number that does not read, a
// negative length, or one beyond 1000 inches (no sheet is that big).
std::optional<double> ToInches(QStringView text);

} // namespace LengthText
