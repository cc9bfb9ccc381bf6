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

// A length in inches as the size it came from states it, for showing. A whole number of
// 64ths of an inch stays as it is. A length that is a whole number of millimetres, or of
// tenths, hundredths or thousandths of one, is rounded to three more decimals than the
// millimetres have (162 mm = 6.377953 in becomes 6.378): each inch decimal then stands for
// about a fortieth of the millimetres' last digit, so nothing the product states is lost.
// Any other length stays as it is.
double AsStated(double inches);

} // namespace LengthText
