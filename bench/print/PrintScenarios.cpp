#include "PrintScenarios.h"

#include "core/UserPrompts.h"
#include "print/PrintJobs.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/QuietPrintHost.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <stdexcept>

namespace PrintScenarios {

namespace {

constexpr int kTwipsPerInch = 1440;

const QString kReturnAddress = QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901");
const QString kDeliveryAddress =
    QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704");
// 62704 and its check digit 1.
const QString kBarPattern = QStringLiteral("|.||....|.||...|||....|..|...|||");

class NoPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& message) override {
        throw std::runtime_error(message.toStdString());
    }
    int AskYesNo(const QString& message) override {
        throw std::runtime_error(message.toStdString());
    }
};

MainWindowState StateFor(Kind kind) {
    MainWindowState state;
    const FontSpec arial10{QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
    state.EnvelopePrinter = state.LabelPrinter = CupsPrinterCollection::kPdfPrinterName;
    state.FeedMethod = 4;
    state.PrintReturn = true;
    state.PrintBarcode = true;
    state.ReturnAddress = kReturnAddress;
    state.DeliveryAddress = kDeliveryAddress;
    state.ReturnAddressFont = state.DeliveryAddressFont = state.LabelAddressFont = arial10;
    state.CurrentEnvelopeType = {
        2, QStringLiteral("Small"), 3.625f, 6.5f, 2.75f, 1.5f, 0.25f, 0.25f, false};
    state.LabelAddress = kDeliveryAddress;
    state.LabelNbrPrint = kind == Kind::LabelsProgram ? kLabelCount : 0;
    state.CurrentLabelType = {
        3, QStringLiteral("Address"), 3, 10, 0.5f, 0.25f, 1.0f, 2.625f, 1.0f, 1.0f, false};
    return state;
}

QString RunProgram(Kind kind, const QString& folder) {
    MainWindowState state = StateFor(kind);
    CupsPrinterCollection printers(folder, CupsPrinterCollection::CupsAccess::Skip);
    NoPrompts prompts;
    QuietPrintHost window;
    PrintJobs jobs(state, printers, prompts, window, [] {});
    if (kind == Kind::EnvelopeProgram) {
        printers.SetDocumentName(QStringLiteral("Envelope"));
        jobs.EnvelopePrint();
    } else {
        printers.SetDocumentName(QStringLiteral("Labels"));
        jobs.LabelsPrint();
    }
    return printers.LastSavedPdf();
}

void DrawLines(QPainter& painter, const QStringList& lines, double x, double y, double ascent,
               double lineSpacing) {
    for (const QString& line : lines) {
        painter.drawText(QPointF(x, y + ascent), line);
        y += lineSpacing;
    }
}

// One line laid out once, as glyph runs with its top-left corner at (0, 0).
QList<QGlyphRun> LaidOut(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return layout.glyphRuns();
}

QString RunBare(Kind kind, const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("bare-%1.pdf").arg(Name(kind)));
    // Kept in memory and written whole, as the real printer does with every document.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kTwipsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    const QStringList delivery = kDeliveryAddress.split(QStringLiteral("\r\n"));
    if (kind == Kind::EnvelopeBare) {
        DrawLines(painter, kReturnAddress.split(QStringLiteral("\r\n")), 1800, 360,
                  metrics.ascent(), metrics.lineSpacing());
        const double x = 5400;
        const double y = 2160;
        for (int i = 0; i < kBarPattern.size(); ++i) {
            const double top = kBarPattern[i] == u'|' ? y : y + 108;
            painter.fillRect(
                QRectF(QPointF(x + 65 * i, top), QPointF(x + 65 * i + 21.6, y + 165.6)), Qt::black);
        }
        DrawLines(painter, delivery, x, y + 309.6, metrics.ascent(), metrics.lineSpacing());
    } else if (kind == Kind::LabelsGlyphRuns) {
        QList<QList<QGlyphRun>> lines;
        for (const QString& line : delivery) {
            lines.append(LaidOut(line, font, &writer));
        }
        for (int label = 0; label < kLabelCount; ++label) {
            const int place = label % 30;
            if (label > 0 && place == 0) {
                writer.newPage();
            }
            const double x = (0.25 + (place % 3) * 2.625) * kTwipsPerInch;
            double y = (0.5 + (place / 3) * 1.0) * kTwipsPerInch;
            for (const QList<QGlyphRun>& runs : lines) {
                for (const QGlyphRun& run : runs) {
                    painter.drawGlyphRun(QPointF(x, y), run);
                }
                y += metrics.lineSpacing();
            }
        }
    } else {
        for (int label = 0; label < kLabelCount; ++label) {
            const int place = label % 30;
            if (label > 0 && place == 0) {
                writer.newPage();
            }
            const double x = (0.25 + (place % 3) * 2.625) * kTwipsPerInch;
            const double y = (0.5 + (place / 3) * 1.0) * kTwipsPerInch;
            DrawLines(painter, delivery, x, y, metrics.ascent(), metrics.lineSpacing());
        }
    }
    painter.end();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

} // namespace

QString Run(Kind kind, const QString& folder) {
    const bool program = kind == Kind::EnvelopeProgram || kind == Kind::LabelsProgram;
    const QString path = program ? RunProgram(kind, folder) : RunBare(kind, folder);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        throw std::runtime_error(std::string(Name(kind)) + " made no PDF");
    }
    return path;
}

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::EnvelopeProgram:
        return "EnvelopeProgram";
    case Kind::EnvelopeBare:
        return "EnvelopeBare";
    case Kind::LabelsProgram:
        return "LabelsProgram";
    case Kind::LabelsBare:
        return "LabelsBare";
    case Kind::LabelsGlyphRuns:
        return "LabelsGlyphRuns";
    }
    return "";
}

} // namespace PrintScenarios
