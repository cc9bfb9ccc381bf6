#include "PrintPreviewPicture.h"

#include "FeedPictures.h"
#include "core/Units.h"
#include "print/CutWarnings.h"
#include "print/FeedMethod.h"
#include "print/MarkRecorder.h"
#include "print/PrintError.h"
#include "print/pdf/PicturePrinter.h"

#include <QCoreApplication>
#include <QLocale>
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
const QColor kPrintableEdge(0x20, 0x80, 0x40);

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
    for (const QRectF& label : preview.SheetLabels) {
        // A label that does not lie wholly on the paper is outlined in red.
        painter.setPen(Cosmetic(paper.contains(label) ? kLabelEdge : kCut, Qt::DotLine));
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
    if (preview.Printable) {
        painter.setPen(Cosmetic(kPrintableEdge, Qt::DashLine));
        painter.drawRect(*preview.Printable);
    }
    painter.setPen(Cosmetic(kCut));
    for (const QRectF& cut : cuts) {
        painter.fillRect(cut, kCutFill);
        painter.drawRect(cut);
    }
}

// Behind the envelope, an arrow pointing the way it goes into the printer, as the feed
// buttons show it; with "face down" beside it when the printed side faces down.
void DrawFeed(QPainter& painter, const PrintPreview& preview, const QTransform& toPixels,
              double pixelsPerInch, PreviewPicture& result) {
    if (!preview.Envelope || !preview.FeedMethod) {
        return;
    }
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(*preview.FeedMethod);
    if (!placement) {
        return;
    }
    const QRectF envelope = toPixels.mapRect(*preview.Envelope);
    const double scale = qMax(1.0, pixelsPerInch / 40);
    const double gap = 4 * scale;
    const double length = qMax(24.0, pixelsPerInch * 0.6);
    QPointF tip;
    QPointF direction; // towards the printer
    switch (feed::LeadingEdgeOf(*placement)) {
    case feed::LeadingEdge::Top:
        tip = QPointF(envelope.center().x(), envelope.bottom() + gap);
        direction = QPointF(0, -1);
        break;
    case feed::LeadingEdge::Left:
        tip = QPointF(envelope.right() + gap, envelope.center().y());
        direction = QPointF(-1, 0);
        break;
    case feed::LeadingEdge::Right:
        tip = QPointF(envelope.left() - gap, envelope.center().y());
        direction = QPointF(1, 0);
        break;
    }
    const QPointF tail = tip - direction * length;
    FeedPictures::DrawFeedArrow(painter, tail, tip, scale);
    result.EnvelopePixels = envelope;
    result.FeedArrow = QLineF(tail, tip);
    if (feed::FaceOf(qint16(*preview.FeedMethod)) == feed::kFaceDown) {
        painter.save();
        painter.setPen(FeedPictures::FeedArrowColour());
        QFont font = painter.font();
        font.setPixelSize(int(std::lround(qMax(11.0, 5 * scale))));
        font.setBold(true);
        painter.setFont(font);
        // Beside the middle of the arrow, clear of its line: right of an upright arrow,
        // below a level one.
        const QPointF middle = (tip + tail) / 2;
        const double size = font.pixelSize();
        const bool upright = direction.x() == 0;
        const QRectF box =
            upright ? QRectF(middle.x() + 6 * scale, middle.y() - size, 6 * size, 2 * size)
                    : QRectF(middle.x() - 3 * size, middle.y() + 6 * scale, 6 * size, 2 * size);
        painter.drawText(
            box, upright ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignTop,
            FaceDownText());
        painter.restore();
    }
}

} // namespace

QString FaceDownText() {
    //: Drawn beside the feed arrow of the preview; keep it short.
    return QCoreApplication::translate("PrintPreviewPicture", "face down");
}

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
        PicturePrinter picture(canvas, toPixels);
        MarkRecorder printer(picture);
        picture.SetDestination(nullptr,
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
        picture.DiscardDocument(); // ends its painter on the canvas
    }
    result.Page = canvas.copy(paperPixels);

    const cutwarnings::CutLimits limits = preview.Limits();
    const QList<QRectF> cuts = cutwarnings::CutAreas(drawn, limits);
    if (result.Warning.isEmpty()) {
        result.Warning = cutwarnings::JobWarning(drawn, limits);
    }
    {
        QPainter painter(&canvas);
        painter.setTransform(toPixels);
        DrawOutlines(painter, preview, paper, cuts);
    }
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawFeed(painter, preview, toPixels, pixelsPerInch, result);
    }
    result.Picture = canvas;
    return result;
}

QString DescribePreview(const PrintPreview& preview, const PreviewPicture& picture) {
    // The paper by its common name ("Letter", "A4"), else by its size in inches.
    const QSizeF inches(units::TwipsToInches(preview.Paper.width()),
                        units::TwipsToInches(preview.Paper.height()));
    const QPageSize::PageSizeId id = QPageSize::id(inches, QPageSize::Inch, QPageSize::FuzzyMatch);
    const QString paper =
        id != QPageSize::Custom
            ? QPageSize::name(id).section(QStringLiteral(" / "), 0, 0)
            //: %1 and %2 are the paper's width and height in inches.
            : QCoreApplication::translate("PrintPreviewPicture", "%1 x %2 in paper")
                  .arg(QLocale().toString(inches.width(), 'g', 4))
                  .arg(QLocale().toString(inches.height(), 'g', 4));
    // Whole sentences, so that a language can put the words in its own order.
    const bool cut = !picture.Warning.isEmpty();
    if (preview.Envelope && preview.FeedMethod) {
        const QString way = FeedPictures::FeedMethodWay(*preview.FeedMethod);
        return (cut
                    //: %1 is the envelope type's name, %2 the paper, %3 the way it goes in
                    //: ("upright at the left, face up").
                    ? QCoreApplication::translate(
                          "PrintPreviewPicture",
                          "%1 envelope on %2, fed %3; part of it will be cut.")
                    //: %1 is the envelope type's name, %2 the paper, %3 the way it goes in
                    //: ("upright at the left, face up").
                    : QCoreApplication::translate(
                          "PrintPreviewPicture", "%1 envelope on %2, fed %3; nothing will be cut."))
            .arg(preview.TypeName, paper, way);
    }
    const bool landscape = preview.Orientation == Printer::kLandscape;
    const char* const kLabels[2][2] = {
        //: %1 is the label type's name, %2 the paper.
        {QT_TRANSLATE_NOOP("PrintPreviewPicture",
                           "%1 labels on %2, portrait; nothing will be cut."),
         //: %1 is the label type's name, %2 the paper.
         QT_TRANSLATE_NOOP("PrintPreviewPicture",
                           "%1 labels on %2, portrait; part of it will be cut.")},
        //: %1 is the label type's name, %2 the paper.
        {QT_TRANSLATE_NOOP("PrintPreviewPicture",
                           "%1 labels on %2, landscape; nothing will be cut."),
         //: %1 is the label type's name, %2 the paper.
         QT_TRANSLATE_NOOP("PrintPreviewPicture",
                           "%1 labels on %2, landscape; part of it will be cut.")}};
    return QCoreApplication::translate("PrintPreviewPicture", kLabels[landscape][cut])
        .arg(preview.TypeName, paper);
}
