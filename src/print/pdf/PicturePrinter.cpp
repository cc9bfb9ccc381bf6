#include "PicturePrinter.h"

PicturePrinter::PicturePrinter(QImage& canvas, const QTransform& toPixels)
    : PdfPagePrinter(nullptr,
                     [&canvas, toPixels](const QPageLayout& /*layout*/, const QString& /*title*/) {
                         return std::make_unique<ImagePageSurface>(canvas, toPixels);
                     }) {
    ImagePageSurface::UsePrinterResolution(canvas);
}
