#include "catalog/LengthText.h"

#include "core/Units.h"

#include <QString>
#include <cmath>

namespace {

constexpr double kLongestInches = 1000;

struct Unit {
    const char* suffix;
    double perInch;
};
constexpr Unit kUnits[] = {
    {"pt", units::kPointsPerInch},
    {"in", 1.0},
    {"mm", units::kMillimetresPerInch},
    {"cm", units::kCentimetresPerInch},
    {"pc", units::kPointsPerInch / units::kPointsPerPica},
};

} // namespace

namespace LengthText {

std::optional<double> ToInches(QStringView text) {
    QStringView number = text.trimmed();
    double perInch = units::kPointsPerInch;
    for (const Unit& unit : kUnits) {
        const QLatin1String suffix(unit.suffix);
        if (number.endsWith(suffix, Qt::CaseInsensitive)) {
            number = number.chopped(suffix.size()).trimmed();
            perInch = unit.perInch;
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    const double inches = value / perInch;
    if (inches > kLongestInches) {
        return std::nullopt;
    }
    return inches;
}

double AsStated(double inches) {
    if (!std::isfinite(inches)) {
        return inches;
    }
    // Single-precision lengths of up to 1000 mm carry about 1e-4 mm of noise.
    constexpr double kTolerance = 2e-4;
    constexpr double kSixtyFourths = 64;
    const double sixtyFourths = std::round(inches * kSixtyFourths) / kSixtyFourths;
    if (std::abs(inches - sixtyFourths) < units::MillimetresToInches(kTolerance)) {
        return inches;
    }
    const double mm = units::InchesToMillimetres(inches);
    double scale = 1; // of the millimetres' last digit
    for (int decimals = 0; decimals <= 3; ++decimals, scale *= 10) {
        if (std::abs(mm * scale - std::round(mm * scale)) < kTolerance * scale) {
            const double inchScale = scale * 1000;
            return std::round(inches * inchScale) / inchScale;
        }
    }
    return inches;
}

} // namespace LengthText
