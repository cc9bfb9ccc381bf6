#pragma once

#include "CupsJobSink.h"
#include "CupsQueues.h"
#include "print/PrinterCollection.h"
#include "print/pdf/PdfFolderSink.h"
#include "print/pdf/PdfPagePrinter.h"

#include <memory>

// The installed printers: the CUPS queues, sorted by name (case ignored first), followed by
// the built-in "Save as PDF" printer, which is always there and prints on the paper of the
// user's locale (read once, at construction). The default printer is the
// CUPS default, else "Save as PDF". The queues are read once: at construction, or (Later)
// on a worker thread from StartReading, so that a window can show meanwhile, else at the
// first call that needs them; every call that needs them waits for them. An unreachable or
// missing CUPS server gives just the built-in printer, after at most a short timeout.
//
// One PdfPagePrinter is the current printer for the whole run: Select points it at another
// destination and paper, throwing away a document that an error left unfinished and going
// back to the printer's own bin; orientation, font and quality stay. Needs a
// QGuiApplication.
class CupsPrinterCollection : public PrinterCollection {
public:
    // "Save as PDF", as stored and as --printer takes it; Entry shows it translated.
    static const QString kPdfPrinterName;

    enum class CupsAccess { Query, Later, Skip };

    // pdfFolder: where "Save as PDF" puts its files. Query reads the queues now, Later when
    // started or needed; Skip leaves CUPS out entirely.
    explicit CupsPrinterCollection(const QString& pdfFolder = PdfFolderSink::DefaultFolder(),
                                   CupsAccess access = CupsAccess::Query);
    // A server that hangs is given up without waiting for it.
    ~CupsPrinterCollection() override;
    CupsPrinterCollection(const CupsPrinterCollection&) = delete;
    CupsPrinterCollection& operator=(const CupsPrinterCollection&) = delete;

    // Starts reading the queues on a worker thread, when not started yet.
    void StartReading();
    bool Loaded() const override;
    QFuture<void> Loading() override;

    int Count() const override;
    PrinterInfo Entry(int index) const override;
    QString DefaultPrinterName() const override;
    QList<PaperBinInfo> Bins(const QString& deviceName, const QString& port) const override;
    QSize PaperTwips(int index) const override;
    std::optional<QRectF> PrintableTwips(int index) const override;
    Printer& Current() override;
    // "Save as PDF" writes a file, which no printer's feed has moved.
    bool TakesAdjustment(int index) const override { return index != PdfIndex(); }

    // The entry that is current now.
    int CurrentIndex() const;
    PdfPagePrinter& CurrentPagePrinter();
    // A short name of what the next documents show ("Envelope", "Labels"): their title in
    // the print queue and the name of a saved PDF.
    void SetDocumentName(const QString& name) { printer_.SetDocumentName(name); }
    // Told of each file "Save as PDF" saves; null tells no one.
    void SetSavedFileNotifier(SavedFileNotifier* notifier) { pdfSink_.SetNotifier(notifier); }
    // Where "Save as PDF" saved its last file; empty before the first.
    QString LastSavedPdf() const { return pdfSink_.LastSavedPath(); }
    // The CUPS id of the last job sent to a queue; 0 before the first.
    int LastCupsJobId() const { return cupsSink_.LastJobId(); }

protected:
    void SelectEntry(int index) override;

private:
    struct Reading;
    // Waits for the queues (reading them here when no worker does) and selects the default
    // printer the first time.
    void Wait() const;
    int PdfIndex() const { return int(queues_.size()); }

    CupsAccess access_;
    std::shared_ptr<Reading> reading_;
    // Filled by Wait; const calls fill them too, as the queues are read only once.
    mutable bool waited_ = false;
    mutable QList<CupsQueue> queues_;
    mutable int defaultIndex_ = 0;
    int currentIndex_ = -1;
    PdfFolderSink pdfSink_;
    QPageSize pdfPaper_;
    CupsJobSink cupsSink_;
    PdfPagePrinter printer_;
};
