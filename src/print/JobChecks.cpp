#include "JobChecks.h"

#include "LabelGrid.h"

#include <cmath>

namespace jobchecks {

namespace {

QString Number(double value) {
    return QString::number(value);
}

QString Count(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// The fields as the type dialogs name them.
QString TypeFault(const char* kind, const QString& name, const char* field, const QString& value,
                  const char* rule) {
    return QStringLiteral("The %1 type \"%2\" cannot be printed: %3 is %4 and must be %5. "
                          "Change the type to correct it.")
        .arg(QLatin1String(kind), name, QLatin1String(field), value, QLatin1String(rule));
}

bool PositiveLength(float inches) {
    return std::isfinite(inches) && inches > 0;
}

} // namespace

std::optional<QString> LabelTypeFault(const LabelType& type) {
    if (!PositiveLength(type.Height)) {
        return TypeFault("label", type.Name, "Label Height", Number(type.Height), "greater than 0");
    }
    if (!PositiveLength(type.Width)) {
        return TypeFault("label", type.Name, "Label Width", Number(type.Width), "greater than 0");
    }
    if (type.Columns < 1) {
        return TypeFault("label", type.Name, "Columns per page", Number(type.Columns),
                         "at least 1");
    }
    if (type.Rows < 1) {
        return TypeFault("label", type.Name, "Rows per page", Number(type.Rows), "at least 1");
    }
    return std::nullopt;
}

std::optional<QString> EnvelopeTypeFault(const EnvelopeType& type) {
    if (!PositiveLength(type.Height)) {
        return TypeFault("envelope", type.Name, "Envelope Height", Number(type.Height),
                         "greater than 0");
    }
    if (!PositiveLength(type.Width)) {
        return TypeFault("envelope", type.Name, "Envelope Width", Number(type.Width),
                         "greater than 0");
    }
    return std::nullopt;
}

std::optional<QString> CountFault(int count) {
    if (count >= 1) {
        return std::nullopt;
    }
    return QStringLiteral("There is nothing to print: Number to print is %1.").arg(count);
}

std::optional<StartFault> StartPositionFault(const LabelType& type) {
    const QString sheet = QStringLiteral("the label type \"%1\" has %2 and %3.")
                              .arg(type.Name, Count(type.Columns, "column", "columns"),
                                   Count(type.Rows, "row", "rows"));
    const double column = labelgrid::NearestWhole(type.StartColumn);
    if (!(column >= 1 && column <= type.Columns)) {
        return StartFault{StartFault::Box::Column,
                          QStringLiteral("Start at column must be between 1 and %1: %2")
                              .arg(type.Columns)
                              .arg(sheet)};
    }
    const double row = labelgrid::NearestWhole(type.StartRow);
    if (!(row >= 1 && row <= type.Rows)) {
        return StartFault{
            StartFault::Box::Row,
            QStringLiteral("Start at row must be between 1 and %1: %2").arg(type.Rows).arg(sheet)};
    }
    return std::nullopt;
}

} // namespace jobchecks
