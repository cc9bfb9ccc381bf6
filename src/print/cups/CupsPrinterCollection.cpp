#include "CupsPrinterCollection.h"

#include "CupsConnection.h"
#include "print/PrintError.h"
#include "print/PrinterLookup.h"
#include "print/pdf/LocalePaper.h"

#include <QCoreApplication>
#include <QPromise>
#include <QUrl>
#include <thread>

const QString CupsPrinterCollection::kPdfPrinterName =
    QString::fromLatin1(basPrinters::kPdfPrinterName);

// The queues read on a worker thread, shared with it: a worker still waiting for a hung
// server when the collection goes ends on its own, after the connection's timeouts.
struct CupsPrinterCollection::Reading {
    QPromise<void> promise;
    QFuture<void> future;
    QList<CupsQueue> queues;
    std::thread thread;
};

CupsPrinterCollection::CupsPrinterCollection(const QString& pdfFolder, CupsAccess access)
    : access_(access), pdfSink_(pdfFolder), pdfPaper_(localepaper::UserPaper()) {
    if (access_ != CupsAccess::Later) {
        Wait();
    }
}

CupsPrinterCollection::~CupsPrinterCollection() {
    if (reading_ && reading_->thread.joinable()) {
        if (reading_->future.isFinished()) {
            reading_->thread.join();
        } else {
            reading_->thread.detach();
        }
    }
}

void CupsPrinterCollection::StartReading() {
    if (reading_ || waited_ || access_ == CupsAccess::Skip) {
        return;
    }
    reading_ = std::make_shared<Reading>();
    reading_->future = reading_->promise.future();
    reading_->promise.start();
    reading_->thread = std::thread([reading = reading_] {
        const CupsConnection connection;
        reading->queues = CupsQueues::Read(connection);
        reading->promise.finish();
    });
}

bool CupsPrinterCollection::Loaded() const {
    return waited_ || access_ == CupsAccess::Skip || (reading_ && reading_->future.isFinished());
}

QFuture<void> CupsPrinterCollection::Loading() {
    StartReading();
    if (!reading_) {
        return QtFuture::makeReadyFuture();
    }
    return reading_->future;
}

void CupsPrinterCollection::Wait() const {
    if (waited_) {
        return;
    }
    if (reading_) {
        reading_->future.waitForFinished();
        queues_ = reading_->queues;
    } else if (access_ != CupsAccess::Skip) {
        const CupsConnection connection;
        queues_ = CupsQueues::Read(connection);
    }
    waited_ = true;
    defaultIndex_ = PdfIndex();
    for (int i = 0; i < queues_.size(); ++i) {
        if (queues_[i].isDefault) {
            defaultIndex_ = i;
        }
    }
    // Before any Select the default printer is current, as if the queues had been there from
    // the start; the collection itself is never const.
    const_cast<CupsPrinterCollection*>(this)->Select(defaultIndex_);
}

Printer& CupsPrinterCollection::Current() {
    Wait();
    return printer_;
}

int CupsPrinterCollection::CurrentIndex() const {
    Wait();
    return currentIndex_;
}

PdfPagePrinter& CupsPrinterCollection::CurrentPagePrinter() {
    Wait();
    return printer_;
}

int CupsPrinterCollection::Count() const {
    Wait();
    return PdfIndex() + 1;
}

PrinterInfo CupsPrinterCollection::Entry(int index) const {
    Wait();
    if (index < 0 || index >= Count()) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "There is no printer number %1.").arg(index));
    }
    if (index == PdfIndex()) {
        return {basPrinters::ShownPrinterName(kPdfPrinterName),
                QUrl::fromLocalFile(pdfSink_.Folder()).toString(), 0};
    }
    const CupsQueue& queue = queues_[index];
    return {queue.name, queue.deviceUri, queue.defaultBin};
}

QString CupsPrinterCollection::DefaultPrinterName() const {
    Wait();
    return Entry(defaultIndex_).DeviceName;
}

QList<PaperBinInfo> CupsPrinterCollection::Bins(const QString& deviceName,
                                                const QString& /*port*/) const {
    Wait();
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
    Wait();
    const bool queue = index >= 0 && index < PdfIndex();
    return PdfPagePrinter::PortraitTwips(queue ? queues_[index].paper : pdfPaper_);
}

std::optional<QRectF> CupsPrinterCollection::PrintableTwips(int index) const {
    Wait();
    // "Save as PDF" writes a file: nothing is cut at its edges.
    if (index < 0 || index >= PdfIndex()) {
        return std::nullopt;
    }
    return CupsQueues::PrintableOf(queues_[index]);
}

void CupsPrinterCollection::SelectEntry(int index) {
    Wait();
    if (index < 0 || index >= Count()) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "There is no printer number %1.").arg(index));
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
