#include "catalog/TemplatePaper.h"

#include "core/Units.h"

namespace {

struct Size {
    const char* id;
    double width, height; // millimetres when metric, else inches
    bool metric;
};

// ISO 216, and the North American sizes in inches.
constexpr Size kSizes[] = {
    {"A0", 841, 1189, true},
    {"A1", 594, 841, true},
    {"A2", 420, 594, true},
    {"A3", 297, 420, true},
    {"A4", 210, 297, true},
    {"A5", 148, 210, true},
    {"A6", 105, 148, true},
    {"A7", 74, 105, true},
    {"A8", 52, 74, true},
    {"A9", 37, 52, true},
    {"A10", 26, 37, true},
    {"B0", 1000, 1414, true},
    {"B1", 707, 1000, true},
    {"B2", 500, 707, true},
    {"B3", 353, 500, true},
    {"B4", 250, 353, true},
    {"B5", 176, 250, true},
    {"B6", 125, 176, true},
    {"B7", 88, 125, true},
    {"B8", 62, 88, true},
    {"B9", 44, 62, true},
    {"B10", 31, 44, true},
    {"Letter", 8.5, 11, false},
    {"Legal", 8.5, 14, false},
    {"Executive", 7.25, 10.5, false},
    {"Tabloid", 11, 17, false},
};

} // namespace

namespace TemplatePaper {

std::optional<Paper> Named(QStringView id) {
    QStringView name = id.trimmed();
    if (name.startsWith(QLatin1String("US-"), Qt::CaseInsensitive)) {
        name = name.mid(3);
    }
    for (const Size& size : kSizes) {
        if (name.compare(QLatin1String(size.id), Qt::CaseInsensitive) == 0) {
            const double perInch = size.metric ? units::kMillimetresPerInch : 1.0;
            return Paper{QString::fromLatin1(size.id), size.width / perInch, size.height / perInch,
                         size.metric};
        }
    }
    return std::nullopt;
}

} // namespace TemplatePaper
