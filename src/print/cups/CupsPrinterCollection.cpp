#include "CupsPrinterCollection.h"

#include "CupsConnection.h"
#include "print/PrintError.h"
#include "print/pdf/LocalePaper.h"

#include <QUrl>

const QString CupsPrinterCollection::kPdfPrinterName = QStringLiteral("Save as PDF");

CupsPrinterCollection::CupsPrinterCollection(const QString& pdfFolder, CupsAccess access)
    : pdfSink_(pdfFolder), pdfPaper_(localepaper::UserPaper()) {
    if (access == CupsAccess::Query) {
        const CupsConnection connection;
        queues_ = CupsQueues::Read(connection);
    }
    defaultIndex_ = PdfIndex();
    for (int i = 0; i < queues_.size(); ++i) {
        if (queues_[i].isDefault) {
            defaultIndex_ = i;
        }
    }
    Select(defaultIndex_);
}

int CupsPrinterCollection::Count() const {
    return PdfIndex() + 1;
}

PrinterInfo CupsPrinterCollection::Entry(int index) const {
    if (index < 0 || index >= Count()) {
        throw PrintError(QStringLiteral("There is no printer number %1.").arg(index));
    }
    if (index == PdfIndex()) {
        return {kPdfPrinterName, QUrl::fromLocalFile(pdfSink_.Folder()).toString(), 0};
    }
    const CupsQueue& queue = queues_[index];
    return {queue.name, queue.deviceUri, queue.defaultBin};
}

QString CupsPrinterCollection::DefaultPrinterName() const {
    return Entry(defaultIndex_).DeviceName;
}

QList<PaperBinInfo> CupsPrinterCollection::Bins(const QString& deviceName,
                                                const QString& /*port*/) const {
    QList<PaperBinInfo> bins;
    for (const CupsQueue& queue : queues_) {
        if (queue.name == deviceName) {
            for (const CupsBin& bin : queue.bins) {
                bins.append(bin.info);
            }
            break;
        }
    }
    return bins; // the built-in printer and unknown names have none
}

QSize CupsPrinterCollection::PaperTwips(int index) const {
    const bool queue = index >= 0 && index < PdfIndex();
    return PdfPagePrinter::PortraitTwips(queue ? queues_[index].paper : pdfPaper_);
}

std::optional<QRectF> CupsPrinterCollection::PrintableTwips(int index) const {
    // "Save as PDF" writes a file: nothing is cut at its edges.
    if (index < 0 || index >= PdfIndex()) {
        return std::nullopt;
    }
    return CupsQueues::PrintableOf(queues_[index]);
}

void CupsPrinterCollection::SelectEntry(int index) {
    if (index < 0 || index >= Count()) {
        throw PrintError(QStringLiteral("There is no printer number %1.").arg(index));
    }
    // Every job selects its printer before drawing, so this is also where a document that
    // an earlier job left unfinished is thrown away.
    if (index == PdfIndex()) {
        printer_.SetDestination(&pdfSink_, pdfPaper_);
    } else {
        cupsSink_.SetQueue(queues_[index]);
        printer_.SetDestination(&cupsSink_, queues_[index].paper);
    }
    currentIndex_ = index;
}
