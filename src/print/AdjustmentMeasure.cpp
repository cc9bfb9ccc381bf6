#include "AdjustmentMeasure.h"

#include <cmath>

namespace adjustmentmeasure {

namespace {

struct Axis {
    double Offset = 0;  // inches
    double Scale = 100; // percent
};

// The correction along one axis of length side, or the problem, named by what (horizontal or
// vertical).
std::optional<Axis> AxisFrom(double fromStart, double fromEnd, double side, double mark,
                             const QString& what, QString& problem) {
    for (const double distance : {fromStart, fromEnd}) {
        if (!std::isfinite(distance) || distance <= 0 || distance >= side) {
            problem = QStringLiteral("Each measured distance must be more than 0 and less than the "
                                     "paper's %1.")
                          .arg(what == QStringLiteral("horizontal") ? QStringLiteral("width")
                                                                    : QStringLiteral("height"));
            return std::nullopt;
        }
    }
    // Where the printer put the marks meant at mark and side - mark, from the start edge.
    const double first = fromStart;
    const double second = side - fromEnd;
    const double stretch = (second - first) / (side - 2 * mark);
    const double scale = stretch > 0 ? 100.0 / stretch : 0;
    if (!(scale >= PrinterAdjustment::kLowestScale && scale <= PrinterAdjustment::kHighestScale)) {
        problem = QStringLiteral("The measured distances give a %1 scale of %2 %, but a printer's "
                                 "scale lies between 90 % and 110 %. Measure again from the "
                                 "paper's edges to the centre of each cross.")
                      .arg(what)
                      .arg(scale, 0, 'f', 1);
        return std::nullopt;
    }
    const double shift = first - stretch * mark;
    const double offset = -shift / stretch;
    if (std::abs(offset) > PrinterAdjustment::kLargestOffsetInches) {
        problem = QStringLiteral("The measured distances give a %1 offset of %2 in, more than a "
                                 "printer moves a page. Measure again from the paper's edges to "
                                 "the centre of each cross.")
                      .arg(what)
                      .arg(offset, 0, 'f', 2);
        return std::nullopt;
    }
    return Axis{offset, scale};
}

} // namespace

Outcome FromMeasured(const Measured& measured, QSizeF paperInches, double markInches,
                     bool turnLandscape) {
    Outcome outcome;
    const std::optional<Axis> across =
        AxisFrom(measured.FirstFromLeft, measured.SecondFromRight, paperInches.width(), markInches,
                 QStringLiteral("horizontal"), outcome.Problem);
    if (!across) {
        return outcome;
    }
    const std::optional<Axis> down =
        AxisFrom(measured.FirstFromTop, measured.SecondFromBottom, paperInches.height(), markInches,
                 QStringLiteral("vertical"), outcome.Problem);
    if (!down) {
        return outcome;
    }
    outcome.Adjustment =
        PrinterAdjustment{across->Offset, down->Offset, across->Scale, down->Scale, turnLandscape};
    return outcome;
}

} // namespace adjustmentmeasure
