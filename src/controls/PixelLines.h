#pragma once

#include <QColor>
#include <QPoint>

class QPainter;

// The drawing the controls' own surfaces use: one-pixel lines that include their first point
// and leave out their last, so lines that meet at a corner never paint it twice.
namespace PixelLines {

// A horizontal or vertical line from `from` up to, but not including, `to`.
void Line(QPainter& painter, QPoint from, QPoint to, const QColor& color);

// A filled box with both corners included.
void FillBox(QPainter& painter, QPoint corner1, QPoint corner2, const QColor& color);

} // namespace PixelLines
