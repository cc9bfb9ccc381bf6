#pragma once

#include "ImagePageSurface.h"
#include "PdfPagePrinter.h"

// The page printer drawing on a picture instead of a PDF (the confirmation before printing
// shows it): the same drawing code, the first page only.
class PicturePrinter : public PdfPagePrinter {
public:
    // Draws on canvas (which it sets to 1440 dpi), twips mapped to pixels by toPixels.
    PicturePrinter(QImage& canvas, const QTransform& toPixels);
};
