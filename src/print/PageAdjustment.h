#pragma once

#include "Printer.h"
#include "core/Units.h"
#include "settings/PrinterAdjustment.h"

#include <QPointF>
#include <QSize>

// Where a printer adjustment moves the marks of one page. The adjustment is measured on the
// upright sheet; a landscape page reaches the sheet turned a quarter to the left (its top
// along the sheet's left edge), or, for a printer that turns it the other way, a quarter to
// the right, which the job makes good by drawing the page turned half round.
namespace pageadjustment {

// x' = ScaleX * x + ShiftX and y' = ScaleY * y + ShiftY, in twips on the page as the job lays
// it out; a negative scale turns the axis round.
struct PageMapping {
    double ScaleX = 1;
    double ShiftX = 0;
    double ScaleY = 1;
    double ShiftY = 0;

    bool IsIdentity() const { return *this == PageMapping{}; }
    QPointF Map(const QPointF& point) const {
        return {ScaleX * point.x() + ShiftX, ScaleY * point.y() + ShiftY};
    }

    friend bool operator==(const PageMapping&, const PageMapping&) = default;
};

// The mapping for a page of pageTwips (width and height as laid out) in orientation
// (Printer::kPortrait or Printer::kLandscape). Inline: the page printers, which link no job
// code, apply it.
inline PageMapping MappingFor(const PrinterAdjustment& adjustment, int orientation,
                              QSize pageTwips) {
    const double scaleX = adjustment.HorizontalScale / 100.0;
    const double scaleY = adjustment.VerticalScale / 100.0;
    const double offsetX = units::InchesToTwips(adjustment.HorizontalOffset);
    const double offsetY = units::InchesToTwips(adjustment.VerticalOffset);
    if (orientation != Printer::kLandscape) {
        return {scaleX, offsetX, scaleY, offsetY};
    }
    // The page's x runs up the sheet from its bottom edge, and its y across from the left:
    // the sheet's correction worked out in the page's own terms.
    const double width = pageTwips.width();
    const double height = pageTwips.height();
    PageMapping mapping{scaleY, (1.0 - scaleY) * width - offsetY, scaleX, offsetX};
    if (adjustment.TurnLandscape) {
        mapping = {-mapping.ScaleX, width - mapping.ShiftX, -mapping.ScaleY,
                   height - mapping.ShiftY};
    }
    return mapping;
}

} // namespace pageadjustment
