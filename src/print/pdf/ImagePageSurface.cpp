#include "ImagePageSurface.h"

#include "core/Units.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;

} // namespace

ImagePageSurface::ImagePageSurface(QImage& canvas, const QTransform& toPixels)
    : canvas_(canvas), toPixels_(toPixels), scratch_(1, 1, QImage::Format_ARGB32_Premultiplied),
      current_(&canvas_) {
    UsePrinterResolution(canvas_);
    UsePrinterResolution(scratch_);
}

void ImagePageSurface::UsePrinterResolution(QImage& image) {
    const int dotsPerMetre = int(std::lround(units::kTwipsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

void ImagePageSurface::PreparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(toPixels_);
}

bool ImagePageSurface::NewPage(QPainter& painter, const QPageLayout& /*layout*/) {
    // The picture shows the first page only; the rest is measured but lands nowhere.
    if (current_ == &scratch_) {
        return true;
    }
    painter.end();
    current_ = &scratch_;
    return painter.begin(current_);
}
