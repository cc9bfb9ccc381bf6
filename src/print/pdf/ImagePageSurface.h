#pragma once

#include "PageSurface.h"

#include <QImage>
#include <QTransform>

// A picture of a document's first page: the painter draws twips, mapped by toPixels onto an
// image the caller owns. Later pages are drawn on a scratch image, so they never cover the
// first. The image reports 1440 dpi, so text is measured exactly as on the PDF page.
class ImagePageSurface : public PageSurface {
public:
    ImagePageSurface(QImage& canvas, const QTransform& toPixels);

    // Sets an image's resolution to the printers' 1440 dpi.
    static void UsePrinterResolution(QImage& image);

    QPaintDevice* Device() override { return current_; }
    void PreparePainter(QPainter& painter) override;
    bool NewPage(QPainter& painter, const QPageLayout& layout) override;
    QByteArray Finish() override { return {}; }

private:
    QImage& canvas_;
    QTransform toPixels_;
    QImage scratch_;
    QImage* current_;
};
