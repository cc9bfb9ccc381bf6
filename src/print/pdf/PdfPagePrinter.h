#pragma once

#include "PageSurface.h"
#include "print/Printer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

class PdfJobSink;

// The real printer surface: each document is drawn with QPainter on a QPdfWriter at
// 1440 dpi, so one device unit is one twip, with the origin at the paper's corner; given
// another PageSurfaceFactory, the same drawing goes to that surface (the print preview's
// picture). Needs a QGuiApplication (fonts). The
// document opens with the first output and goes to the sink on EndDoc. A document that is
// never ended (a job stopped by an error) is thrown away when the destination changes, when
// DiscardDocument is called, or when the printer is destroyed: nothing half-drawn is sent.
class PdfPagePrinter : public Printer {
public:
    // Draws on US Letter for sink, which must outlive the printer (or be replaced first).
    explicit PdfPagePrinter(PdfJobSink* sink = nullptr);
    // Draws each document on a surface that surfaces opens.
    PdfPagePrinter(PdfJobSink* sink, PageSurfaceFactory surfaces);
    ~PdfPagePrinter() override;
    PdfPagePrinter(const PdfPagePrinter&) = delete;
    PdfPagePrinter& operator=(const PdfPagePrinter&) = delete;

    // Where the next document goes and on what paper. Throws away an unfinished document
    // and goes back to the printer's own bin (another job must not inherit a tray it never
    // chose); orientation, font and quality stay.
    void SetDestination(PdfJobSink* sink, const QPageSize& paper);
    // A short name of what is printed, used as the document's title and file name.
    void SetDocumentName(const QString& name);
    QString DocumentName() const { return documentName_; }
    void DiscardDocument();
    bool HasOpenDocument() const { return document_ != nullptr; }
    QPageSize PaperSize() const { return paper_; }
    int PaperBin() const { return paperBin_; }
    int PrintQuality() const { return printQuality_; }
    const QFont& CurrentFont() const { return font_; }
    // Portrait width and height of paper in twips, whole numbers as Width and Height give.
    static QSize PortraitTwips(const QPageSize& paper);

    void SetPrintQuality(int quality) override;
    void SetOrientation(int orientation) override;
    int Orientation() const override { return orientation_; }
    void SetPaperBin(int bin) override;
    void SetAdjustment(const PrinterAdjustment& adjustment) override;
    const PrinterAdjustment& Adjustment() const { return adjustment_; }

    void SetFontName(const QString& name) override;
    void SetFontBold(bool bold) override;
    void SetFontItalic(bool italic) override;
    void SetFontStrikethru(bool strikethru) override;
    void SetFontUnderline(bool underline) override;
    void SetFontSize(double points) override;
    void SetForeColor(qint32 rgb) override;

    void SetScaleMode(int mode) override;
    void SetFillStyle(int style) override;
    void SetDrawWidth(int width) override;

    void SetCurrentX(float x) override { currentX_ = x; }
    void SetCurrentY(float y) override { currentY_ = y; }
    float CurrentX() const override { return currentX_; }
    float CurrentY() const override { return currentY_; }

    int Width() const override;
    int Height() const override;

    void Print(const QString& text) override;
    float TextHeight(const QString& text) override;
    float TextWidth(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void NewPage() override;
    void EndDoc() override;

private:
    struct Document;

    // Opens the document or turns to the page the pending NewPage calls asked for.
    QPainter& PageForOutput();
    QPageLayout CurrentLayout() const;
    // Sets the painter's transform for the page just opened: the surface's own, after the
    // printer's adjustment.
    void AdjustPage(QPainter& painter);
    // Where fonts are measured: the open document's device, else a PDF device of the same
    // resolution, so a text measures alike before and after the document opens.
    QPaintDevice* MeasuringDevice();
    // The current font's metrics on the measuring device, kept while both stay.
    const QFontMetricsF& FontMetrics();

    PdfJobSink* sink_ = nullptr;
    PageSurfaceFactory surfaces_;
    QPageSize paper_;
    QString documentName_;
    int orientation_ = kPortrait;
    int paperBin_ = 0;
    PrinterAdjustment adjustment_;
    int printQuality_ = 0;
    int fillStyle_ = kFillSolid;
    int drawWidth_ = 1;
    QFont font_;
    QColor foreColor_ = Qt::black;
    float currentX_ = 0;
    float currentY_ = 0;
    int pendingPageBreaks_ = 0;
    std::unique_ptr<Document> document_;
    std::unique_ptr<QBuffer> measuringBuffer_;
    std::unique_ptr<QPdfWriter> measuringWriter_;
    std::optional<QFontMetricsF> metrics_;
    // Widths measured in metrics_: a list run measures each line before and after drawing it.
    QHash<QString, qreal> widths_;
    QFont metricsFont_;
    QPaintDevice* metricsDevice_ = nullptr;
};
