#pragma once

#include "ImagePageSurface.h"
#include "PdfPagePrinter.h"
#include "print/PrintParts.h"

// The page printer drawing on a picture instead of a PDF (the confirmation before printing
// shows it): the same drawing code, the first page only, and each mark's box noted in twips
// with the part of the job it belongs to.
class PicturePrinter : public PdfPagePrinter, public PrintPartObserver {
public:
    // Draws on canvas (which it sets to 1440 dpi), twips mapped to pixels by toPixels.
    PicturePrinter(QImage& canvas, const QTransform& toPixels);

    void PartStarts(PrintPart part) override { part_ = part; }
    const DrawnBoxes& Drawn() const { return drawn_; }

    void Print(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2) override;

private:
    QImage& canvas_;
    PrintPart part_ = PrintPart::Labels;
    DrawnBoxes drawn_;
};
