#pragma once

#include "PrintParts.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

// What of a job's marks falls outside the paper, or outside the envelope on it, and so
// will not be printed.
namespace cutwarnings {

// The pieces of the boxes that lie outside the paper (and the envelope when given).
QList<QRectF> CutAreas(const DrawnBoxes& drawn, const QRectF& paper,
                       const std::optional<QRectF>& envelope);

// One line naming each part that will be cut, how far and past which edge, e.g. "Will be
// cut: the return address (0.25 in past the left edge of the paper)."; empty when nothing is.
QString CutWarning(const DrawnBoxes& drawn, const QRectF& paper,
                   const std::optional<QRectF>& envelope);

} // namespace cutwarnings
