#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;

// The device one document of a PdfPagePrinter is drawn on: a PDF in memory, or a picture.
// The printer draws in twips; the surface's device reports 1440 dpi, so fonts are measured
// alike on every surface.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    // The device the painter draws on now.
    virtual QPaintDevice* Device() = 0;
    // Sets up a painter that has just begun on Device().
    virtual void PreparePainter(QPainter& painter) = 0;
    // Turns to a new page laid out as layout; false when the device cannot.
    virtual bool NewPage(QPainter& painter, const QPageLayout& layout) = 0;
    // Ends the document after the painter ended; the PDF's bytes, empty for a picture.
    virtual QByteArray Finish() = 0;
};

// Opens a surface for one document, its first page laid out as layout.
using PageSurfaceFactory =
    std::function<std::unique_ptr<PageSurface>(const QPageLayout& layout, const QString& title)>;
