#include "PixelLines.h"

#include <QPainter>
#include <QRect>

namespace PixelLines {

void Line(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from == to) {
        return;
    }
    if (from.y() == to.y()) {
        const int step = to.x() > from.x() ? 1 : -1;
        const int last = to.x() - step;
        painter.fillRect(
            QRect(QPoint(qMin(from.x(), last), from.y()), QPoint(qMax(from.x(), last), from.y())),
            color);
    } else if (from.x() == to.x()) {
        const int step = to.y() > from.y() ? 1 : -1;
        const int last = to.y() - step;
        painter.fillRect(
            QRect(QPoint(from.x(), qMin(from.y(), last)), QPoint(from.x(), qMax(from.y(), last))),
            color);
    } else {
        // Slanted lines are not drawn by the controls; keep them thin and unsmoothed.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, 1));
        painter.drawLine(from, to);
        painter.restore();
    }
}

void FillBox(QPainter& painter, QPoint corner1, QPoint corner2, const QColor& color) {
    painter.fillRect(QRect(corner1, corner2).normalized(), color);
}

} // namespace PixelLines
