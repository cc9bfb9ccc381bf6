#pragma once

#include "PageSurface.h"

#include <QBuffer>
#include <QPdfWriter>

// A PDF growing in memory (QPdfWriter at 1440 dpi, one device unit a twip), so a document
// that is never finished leaves no trace.
class PdfPageSurface : public PageSurface {
public:
    PdfPageSurface(const QPageLayout& layout, const QString& title);

    // The factory PdfPagePrinter uses unless told otherwise.
    static std::unique_ptr<PageSurface> Open(const QPageLayout& layout, const QString& title);

    QPaintDevice* Device() override { return &writer_; }
    void PreparePainter(QPainter& /*painter*/) override {}
    bool NewPage(QPainter& painter, const QPageLayout& layout) override;
    QByteArray Finish() override;

private:
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QPdfWriter writer_{&buffer_};
};
