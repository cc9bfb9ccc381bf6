#include "PdfPagePrinter.h"

#include "GlyphRunCache.h"
#include "PdfJob.h"
#include "PdfPageSurface.h"
#include "PrinterFonts.h"
#include "core/Units.h"
#include "print/PageAdjustment.h"
#include "print/PrintError.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <cmath>

namespace {

// The largest font size the printer takes, 2160 points (30 inches); a larger or
// non-positive size ends the job with a print error.
constexpr double kMaxFontPoints = 2160.0;
constexpr int kTwipsPerInch = int(units::kTwipsPerInch);
constexpr double kMillimetresPerInch = 25.4;
// Text widths kept for the current font.
constexpr qsizetype kMostWidthsKept = 4096;

QString TitleOrDefault(const QString& name) {
    return name.isEmpty() ? QStringLiteral("Plimbo") : name;
}

} // namespace

// One open document on its surface until EndDoc hands it on. Members are destroyed
// painter first.
struct PdfPagePrinter::Document {
    std::unique_ptr<PageSurface> surface;
    QPainter painter;
    // The lines drawn so far, laid out for this document's device.
    GlyphRunCache lines;
    int pageCount = 1;
    int firstOrientation = kPortrait;
    // The surface's transform, which each page's adjustment goes before.
    QTransform surfaceTransform;
};

PdfPagePrinter::PdfPagePrinter(PdfJobSink* sink) : PdfPagePrinter(sink, &PdfPageSurface::Open) {}

PdfPagePrinter::PdfPagePrinter(PdfJobSink* sink, PageSurfaceFactory surfaces)
    : sink_(sink), surfaces_(std::move(surfaces)), paper_(QPageSize::Letter),
      font_(PrinterFonts::DefaultFont()) {}

PdfPagePrinter::~PdfPagePrinter() = default;

void PdfPagePrinter::SetDestination(PdfJobSink* sink, const QPageSize& paper) {
    DiscardDocument();
    paperBin_ = 0;
    sink_ = sink;
    paper_ = paper.isValid() ? paper : QPageSize(QPageSize::Letter);
}

void PdfPagePrinter::SetDocumentName(const QString& name) {
    documentName_ = name;
}

void PdfPagePrinter::DiscardDocument() {
    metrics_.reset(); // a new document's device may take the old one's place
    document_.reset();
    pendingPageBreaks_ = 0;
}

void PdfPagePrinter::SetPrintQuality(int quality) {
    printQuality_ = quality;
}

void PdfPagePrinter::SetOrientation(int orientation) {
    if (orientation != kPortrait && orientation != kLandscape) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The orientation %1 is not valid.")
                .arg(orientation));
    }
    orientation_ = orientation;
}

void PdfPagePrinter::SetPaperBin(int bin) {
    paperBin_ = bin;
}

void PdfPagePrinter::SetAdjustment(const PrinterAdjustment& adjustment) {
    adjustment_ = adjustment;
}

void PdfPagePrinter::SetFontName(const QString& name) {
    font_.setFamily(name);
}

void PdfPagePrinter::SetFontBold(bool bold) {
    font_.setBold(bold);
}

void PdfPagePrinter::SetFontItalic(bool italic) {
    font_.setItalic(italic);
}

void PdfPagePrinter::SetFontStrikethru(bool strikethru) {
    font_.setStrikeOut(strikethru);
}

void PdfPagePrinter::SetFontUnderline(bool underline) {
    font_.setUnderline(underline);
}

void PdfPagePrinter::SetFontSize(double points) {
    if (!(points > 0.0 && points <= kMaxFontPoints)) {
        throw PrintError(QCoreApplication::translate("PrintError", "The font size %1 is not valid.")
                             .arg(points));
    }
    font_.setPointSizeF(points);
}

void PdfPagePrinter::SetForeColor(qint32 rgb) {
    foreColor_ = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void PdfPagePrinter::SetScaleMode(int mode) {
    // The page is laid out in twips only; every job works in them.
    if (mode != kScaleTwips) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The scale mode %1 is not supported.")
                .arg(mode));
    }
}

void PdfPagePrinter::SetFillStyle(int style) {
    fillStyle_ = style;
}

void PdfPagePrinter::SetDrawWidth(int width) {
    drawWidth_ = width;
}

QSize PdfPagePrinter::PortraitTwips(const QPageSize& paper) {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return {int(std::lround(mm.width() / kMillimetresPerInch * kTwipsPerInch)),
            int(std::lround(mm.height() / kMillimetresPerInch * kTwipsPerInch))};
}

int PdfPagePrinter::Width() const {
    const QSize portrait = PortraitTwips(paper_);
    return orientation_ == kLandscape ? portrait.height() : portrait.width();
}

int PdfPagePrinter::Height() const {
    const QSize portrait = PortraitTwips(paper_);
    return orientation_ == kLandscape ? portrait.width() : portrait.height();
}

QPageLayout PdfPagePrinter::CurrentLayout() const {
    return QPageLayout(paper_,
                       orientation_ == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QPainter& PdfPagePrinter::PageForOutput() {
    if (!document_) {
        auto document = std::make_unique<Document>();
        document->surface = surfaces_(CurrentLayout(), TitleOrDefault(documentName_));
        if (!document->painter.begin(document->surface->Device())) {
            throw PrintError(QCoreApplication::translate(
                "PrintError", "The printer could not start a document."));
        }
        document->surface->PreparePainter(document->painter);
        document->surfaceTransform = document->painter.transform();
        document->lines.Reset(document->painter.device());
        document->firstOrientation = orientation_;
        document_ = std::move(document);
        metrics_.reset();
        AdjustPage(document_->painter);
    }
    while (pendingPageBreaks_ > 0) {
        if (!document_->surface->NewPage(document_->painter, CurrentLayout())) {
            throw PrintError(QCoreApplication::translate(
                "PrintError", "The printer could not start a new page."));
        }
        ++document_->pageCount;
        --pendingPageBreaks_;
        AdjustPage(document_->painter);
    }
    return document_->painter;
}

void PdfPagePrinter::AdjustPage(QPainter& painter) {
    if (adjustment_.IsNone()) {
        return; // the page exactly as before adjustments existed
    }
    const pageadjustment::PageMapping mapping =
        pageadjustment::MappingFor(adjustment_, orientation_, QSize(Width(), Height()));
    painter.setTransform(
        QTransform(mapping.ScaleX, 0, 0, mapping.ScaleY, mapping.ShiftX, mapping.ShiftY) *
        document_->surfaceTransform);
}

void PdfPagePrinter::Print(const QString& text) {
    QPainter& painter = PageForOutput();
    if (painter.pen().color() != foreColor_) {
        painter.setPen(foreColor_);
    }
    // A line that repeats (the same address on every label) is shaped once per font and
    // drawn from its glyph runs: drawText would lay it out again for every label.
    GlyphRunCache& lines = document_->lines;
    const GlyphRunCache::Metrics& metrics = lines.MetricsOf(font_);
    if (const QList<QGlyphRun>* runs = lines.RunsIfRepeated(font_, text)) {
        const QPointF topLeft(currentX_, currentY_);
        for (const QGlyphRun& run : *runs) {
            painter.drawGlyphRun(topLeft, run);
        }
    } else {
        painter.setFont(font_);
        painter.drawText(QPointF(currentX_, currentY_ + metrics.ascent), text);
    }
    // The next line starts at the left edge, one line lower.
    currentX_ = 0;
    currentY_ += float(metrics.lineSpacing);
}

QPaintDevice* PdfPagePrinter::MeasuringDevice() {
    if (document_) {
        return document_->painter.device();
    }
    if (!measuringWriter_) {
        measuringBuffer_ = std::make_unique<QBuffer>();
        measuringWriter_ = std::make_unique<QPdfWriter>(measuringBuffer_.get());
        measuringWriter_->setResolution(kTwipsPerInch);
    }
    return measuringWriter_.get();
}

const QFontMetricsF& PdfPagePrinter::FontMetrics() {
    QPaintDevice* device = MeasuringDevice();
    if (!metrics_ || metricsDevice_ != device || metricsFont_ != font_) {
        widths_.clear();
        metrics_.emplace(font_, device);
        metricsFont_ = font_;
        metricsDevice_ = device;
    }
    return *metrics_;
}

float PdfPagePrinter::TextHeight(const QString& /*text*/) {
    // Every line of a font is equally high, an empty one too.
    if (document_) {
        return float(document_->lines.MetricsOf(font_).lineSpacing);
    }
    return float(FontMetrics().lineSpacing());
}

float PdfPagePrinter::TextWidth(const QString& text) {
    const QFontMetricsF& metrics = FontMetrics();
    if (const auto known = widths_.constFind(text); known != widths_.cend()) {
        return float(*known);
    }
    if (widths_.size() >= kMostWidthsKept) {
        widths_.clear(); // a long list of different lines keeps memory flat
    }
    return float(*widths_.insert(text, metrics.horizontalAdvance(text)));
}

void PdfPagePrinter::Line(float x1, float y1, float x2, float y2) {
    QPainter& painter = PageForOutput();
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (fillStyle_ == kFillSolid) {
        painter.fillRect(box, Qt::black);
        return;
    }
    painter.setPen(QPen(Qt::black, qMax(1, drawWidth_)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void PdfPagePrinter::NewPage() {
    // Turned only when more output follows, so a break right before EndDoc adds no sheet.
    ++pendingPageBreaks_;
}

void PdfPagePrinter::EndDoc() {
    pendingPageBreaks_ = 0;
    if (!document_) {
        return; // nothing was drawn: nothing is sent
    }
    // The document is gone from here on, whether or not it can be delivered.
    const std::unique_ptr<Document> document = std::move(document_);
    metrics_.reset();
    if (!document->painter.end()) {
        throw PrintError(QCoreApplication::translate("PrintError",
                                                     "The printer could not finish the document."));
    }
    const QByteArray pdf = document->surface->Finish();
    if (!sink_) {
        throw PrintError(QCoreApplication::translate(
            "PrintError", "The printer has no destination for the document."));
    }
    PdfJob job;
    job.pdf = pdf;
    job.title = TitleOrDefault(documentName_);
    job.pageCount = document->pageCount;
    job.orientation = document->firstOrientation;
    job.paperBin = paperBin_;
    job.printQuality = printQuality_;
    sink_->Deliver(job);
}
