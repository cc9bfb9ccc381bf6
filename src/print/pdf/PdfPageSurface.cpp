#include "PdfPageSurface.h"

#include "core/Units.h"

PdfPageSurface::PdfPageSurface(const QPageLayout& layout, const QString& title) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(int(units::kTwipsPerInch));
    writer_.setPageLayout(layout);
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("Plimbo"));
}

std::unique_ptr<PageSurface> PdfPageSurface::Open(const QPageLayout& layout, const QString& title) {
    return std::make_unique<PdfPageSurface>(layout, title);
}

bool PdfPageSurface::NewPage(QPainter& /*painter*/, const QPageLayout& layout) {
    writer_.setPageLayout(layout);
    return writer_.newPage();
}

QByteArray PdfPageSurface::Finish() {
    buffer_.close();
    return bytes_;
}
