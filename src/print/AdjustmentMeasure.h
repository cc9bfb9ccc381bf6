#pragma once

#include "settings/PrinterAdjustment.h"

#include <QSizeF>
#include <QString>
#include <optional>

// From what a user measured on the test page to the adjustment that makes up for it. The
// printer is taken to move and stretch each axis evenly: a mark meant at d lands at
// e + k * d. The two crosses give e and k per axis; the adjustment draws at (d - e) / k.
namespace adjustmentmeasure {

// The centres of the two crosses as measured, in inches: the first from the paper's left
// and top edges, the second from its right and bottom edges.
struct Measured {
    double FirstFromLeft = 0;
    double FirstFromTop = 0;
    double SecondFromRight = 0;
    double SecondFromBottom = 0;
};

struct Outcome {
    std::optional<PrinterAdjustment> Adjustment;
    QString Problem; // why there is none, as the user is told
};

// The adjustment for a test page on paper (portrait, inches) whose crosses lie markInches
// from the corners, printed without an adjustment. turnLandscape is kept as given. Refused:
// a distance that is not on the paper, a scale outside 90 % to 110 % (also one of 0 or
// none, when the two crosses measure alike), and an offset beyond an inch.
Outcome FromMeasured(const Measured& measured, QSizeF paperInches, double markInches,
                     bool turnLandscape);

} // namespace adjustmentmeasure
