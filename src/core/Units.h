#pragma once

// Lengths in one place: stored types use inches, printers and windows twips, fonts points.
namespace units {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kPointsPerPica = 12.0;
// The screen's reference resolution; the real one comes from the screen's logical dpi.
inline constexpr double kDefaultLogicalDpi = 96.0;

constexpr double InchesToTwips(double inches) {
    return inches * kTwipsPerInch;
}
constexpr double TwipsToInches(double twips) {
    return twips / kTwipsPerInch;
}
constexpr double PointsToTwips(double points) {
    return points * kTwipsPerPoint;
}
constexpr double TwipsToPoints(double twips) {
    return twips / kTwipsPerPoint;
}
constexpr double MillimetresToInches(double mm) {
    return mm / kMillimetresPerInch;
}
constexpr double InchesToMillimetres(double inches) {
    return inches * kMillimetresPerInch;
}
constexpr double PointsToInches(double points) {
    return points / kPointsPerInch;
}
// Twips per screen pixel at a logical dpi: 15 at 96 dpi.
constexpr double TwipsPerPixel(double logicalDpi) {
    return kTwipsPerInch / logicalDpi;
}

} // namespace units
