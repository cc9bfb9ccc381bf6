#include "PrintableArea.h"

#include "Printer.h"

namespace printablearea {

std::optional<QRectF> OnPage(const std::optional<QRectF>& portrait, QSize portraitPaper,
                             int orientation) {
    if (!portrait || orientation != Printer::kLandscape) {
        return portrait;
    }
    // A page point (x, y) lies on the paper at (y, paper height - x).
    const double paperHeight = portraitPaper.height();
    return QRectF(QPointF(paperHeight - portrait->bottom(), portrait->left()),
                  QPointF(paperHeight - portrait->top(), portrait->right()));
}

} // namespace printablearea
