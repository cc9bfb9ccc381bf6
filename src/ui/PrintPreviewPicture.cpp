#include "PrintPreviewPicture.h"

#include "core/Units.h"
#include "print/CutWarnings.h"
#include "print/PrintError.h"
#include "print/pdf/PicturePrinter.h"

#include <QPageSize>
#include <QPainter>
#include <cmath>

namespace {

// Room around the paper, so what falls off it can be seen.
constexpr double kMarginTwips = units::InchesToTwips(0.375);

const QColor kSurroundings(0xC8, 0xC8, 0xC8);
const QColor kPaperEdge(0x60, 0x60, 0x60);
const QColor kEnvelopeEdge(0x1E, 0x5A, 0xB4);
const QColor kLabelEdge(0xA0, 0xA0, 0xA0);
const QColor kUsedLabel(0x80, 0x80, 0x80, 0x70);
const QColor kCut(0xE0, 0x00, 0x00);
const QColor kCutFill(0xFF, 0x00, 0x00, 0x60);

QRectF PaperRect(const PrintPreview& preview) {
    const QSize paper =
        preview.Orientation == Printer::kLandscape ? preview.Paper.transposed() : preview.Paper;
    return {0, 0, double(paper.width()), double(paper.height())};
}

// The paper, the envelope and a margin around them, twips.
QRectF CanvasRect(const PrintPreview& preview) {
    QRectF area = PaperRect(preview);
    if (preview.Envelope) {
        area = area.united(*preview.Envelope);
    }
    return area.adjusted(-kMarginTwips, -kMarginTwips, kMarginTwips, kMarginTwips);
}

QPen Cosmetic(const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, 1, style);
    pen.setCosmetic(true);
    return pen;
}

void DrawOutlines(QPainter& painter, const PrintPreview& preview, const QRectF& paper,
                  const QList<QRectF>& cuts) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Cosmetic(kLabelEdge, Qt::DotLine));
    for (const QRectF& label : preview.SheetLabels) {
        painter.drawRect(label);
    }
    for (const QRectF& label : preview.UsedLabels) {
        painter.fillRect(label, QBrush(kUsedLabel, Qt::SolidPattern));
        painter.fillRect(label, QBrush(kPaperEdge, Qt::BDiagPattern));
    }
    painter.setPen(Cosmetic(kPaperEdge));
    painter.drawRect(paper);
    if (preview.Envelope) {
        painter.setPen(Cosmetic(kEnvelopeEdge, Qt::DashLine));
        painter.drawRect(*preview.Envelope);
    }
    painter.setPen(Cosmetic(kCut));
    for (const QRectF& cut : cuts) {
        painter.fillRect(cut, kCutFill);
        painter.drawRect(cut);
    }
}

} // namespace

double FittingScale(const PrintPreview& preview, QSize box) {
    const QRectF canvas = CanvasRect(preview);
    // One pixel to spare: the picture's size is rounded up to whole pixels.
    const double across = (box.width() - 1) / units::TwipsToInches(canvas.width());
    const double down = (box.height() - 1) / units::TwipsToInches(canvas.height());
    return std::min(across, down);
}

PreviewPicture DrawPreviewPicture(const PrintPreview& preview, double pixelsPerInch) {
    const double scale = pixelsPerInch / units::kTwipsPerInch; // pixels per twip
    const QRectF paper = PaperRect(preview);
    const QRectF canvasTwips = CanvasRect(preview);
    // Whole pixels around the paper, so the paper's own picture starts on a pixel.
    const int left = int(std::ceil(-canvasTwips.left() * scale));
    const int top = int(std::ceil(-canvasTwips.top() * scale));
    const QSize size(left + int(std::ceil(canvasTwips.right() * scale)),
                     top + int(std::ceil(canvasTwips.bottom() * scale)));
    const QRect paperPixels(left, top, int(std::lround(paper.width() * scale)),
                            int(std::lround(paper.height() * scale)));

    PreviewPicture result;
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(kSurroundings);
    {
        QPainter background(&canvas);
        background.fillRect(paperPixels, Qt::white);
    }
    const QTransform toPixels = QTransform::fromTranslate(left, top).scale(scale, scale);

    DrawnBoxes drawn;
    {
        PicturePrinter printer(canvas, toPixels);
        printer.SetDestination(nullptr,
                               QPageSize(QSizeF(units::TwipsToInches(preview.Paper.width()),
                                                units::TwipsToInches(preview.Paper.height())),
                                         QPageSize::Inch, QString(), QPageSize::ExactMatch));
        try {
            printer.SetOrientation(preview.Orientation);
            if (preview.Draw) {
                preview.Draw(printer, &printer);
            }
        } catch (const PrintError& error) {
            // The job will stop on the same error and say so; the picture shows what came before.
            result.Warning = error.Description();
        } catch (const std::exception& error) {
            result.Warning = QString::fromLocal8Bit(error.what());
        }
        drawn = printer.Drawn();
        printer.DiscardDocument(); // ends its painter on the canvas
    }
    result.Page = canvas.copy(paperPixels);

    const std::optional<QRectF> envelope = preview.Envelope;
    const QList<QRectF> cuts = cutwarnings::CutAreas(drawn, paper, envelope);
    if (result.Warning.isEmpty()) {
        result.Warning = cutwarnings::CutWarning(drawn, paper, envelope);
    }
    {
        QPainter painter(&canvas);
        painter.setTransform(toPixels);
        DrawOutlines(painter, preview, paper, cuts);
    }
    result.Picture = canvas;
    return result;
}
