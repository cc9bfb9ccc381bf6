#include "AdjustmentMeasure.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace adjustmentmeasure {

namespace {

struct Axis {
    double Offset = 0;  // inches
    double Scale = 100; // percent
};

// The texts of one axis's problems, whole sentences for the translator.
struct AxisTexts {
    const char* outside;
    const char* scale;
    const char* offset;
};

constexpr AxisTexts kHorizontal{
    QT_TRANSLATE_NOOP("AdjustmentMeasure", "Each measured distance must be more than 0 and less "
                                           "than the paper's width."),
    //: %1 is a percentage.
    QT_TRANSLATE_NOOP("AdjustmentMeasure",
                      "The measured distances give a horizontal scale of %1 %, but a printer's "
                      "scale lies between 90 % and 110 %. Measure again from the paper's edges "
                      "to the centre of each cross."),
    //: %1 is a length in inches.
    QT_TRANSLATE_NOOP("AdjustmentMeasure",
                      "The measured distances give a horizontal offset of %1 in, more than a "
                      "printer moves a page. Measure again from the paper's edges to the centre "
                      "of each cross.")};

constexpr AxisTexts kVertical{
    QT_TRANSLATE_NOOP("AdjustmentMeasure", "Each measured distance must be more than 0 and less "
                                           "than the paper's height."),
    //: %1 is a percentage.
    QT_TRANSLATE_NOOP("AdjustmentMeasure",
                      "The measured distances give a vertical scale of %1 %, but a printer's "
                      "scale lies between 90 % and 110 %. Measure again from the paper's edges "
                      "to the centre of each cross."),
    //: %1 is a length in inches.
    QT_TRANSLATE_NOOP("AdjustmentMeasure",
                      "The measured distances give a vertical offset of %1 in, more than a "
                      "printer moves a page. Measure again from the paper's edges to the centre "
                      "of each cross.")};

QString Tr(const char* text) {
    return QCoreApplication::translate("AdjustmentMeasure", text);
}

// The correction along one axis of length side, or the problem in that axis's texts.
std::optional<Axis> AxisFrom(double fromStart, double fromEnd, double side, double mark,
                             const AxisTexts& texts, QString& problem) {
    for (const double distance : {fromStart, fromEnd}) {
        if (!std::isfinite(distance) || distance <= 0 || distance >= side) {
            problem = Tr(texts.outside);
            return std::nullopt;
        }
    }
    // Where the printer put the marks meant at mark and side - mark, from the start edge.
    const double first = fromStart;
    const double second = side - fromEnd;
    const double stretch = (second - first) / (side - 2 * mark);
    const double scale = stretch > 0 ? 100.0 / stretch : 0;
    if (!(scale >= PrinterAdjustment::kLowestScale && scale <= PrinterAdjustment::kHighestScale)) {
        problem = Tr(texts.scale).arg(QLocale().toString(scale, 'f', 1));
        return std::nullopt;
    }
    const double shift = first - stretch * mark;
    const double offset = -shift / stretch;
    if (std::abs(offset) > PrinterAdjustment::kLargestOffsetInches) {
        problem = Tr(texts.offset).arg(QLocale().toString(offset, 'f', 2));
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
                 kHorizontal, outcome.Problem);
    if (!across) {
        return outcome;
    }
    const std::optional<Axis> down =
        AxisFrom(measured.FirstFromTop, measured.SecondFromBottom, paperInches.height(), markInches,
                 kVertical, outcome.Problem);
    if (!down) {
        return outcome;
    }
    outcome.Adjustment =
        PrinterAdjustment{across->Offset, down->Offset, across->Scale, down->Scale, turnLandscape};
    return outcome;
}

} // namespace adjustmentmeasure
