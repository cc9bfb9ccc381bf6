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

} // namespace LengthText
