#include "PicturePrinter.h"

#include <QFontMetricsF>

PicturePrinter::PicturePrinter(QImage& canvas, const QTransform& toPixels)
    : PdfPagePrinter(nullptr,
                     [&canvas, toPixels](const QPageLayout& /*layout*/, const QString& /*title*/) {
                         return std::make_unique<ImagePageSurface>(canvas, toPixels);
                     }),
      canvas_(canvas) {
    ImagePageSurface::UsePrinterResolution(canvas_);
}

void PicturePrinter::Print(const QString& text) {
    const double width = QFontMetricsF(CurrentFont(), &canvas_).horizontalAdvance(text);
    drawn_.append({part_, QRectF(CurrentX(), CurrentY(), width, TextHeight(text))});
    PdfPagePrinter::Print(text);
}

void PicturePrinter::Line(float x1, float y1, float x2, float y2) {
    drawn_.append({part_, QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()});
    PdfPagePrinter::Line(x1, y1, x2, y2);
}
