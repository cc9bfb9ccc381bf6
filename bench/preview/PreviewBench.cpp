// Opening the confirmation before printing: the preview built from the job, its picture
// drawn by the page printer, the dialog laid out and shown. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/preview/preview_bench
// Targets: under 100 ms for an envelope, under 300 ms for a 1,000-sheet label run.
#include "print/PrintJobs.h"
#include "print/PrinterCollection.h"
#include "support/QuietPrintHost.h"
#include "ui/PrintPreviewDialog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class NoUserPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& /*message*/) override {}
    int AskYesNo(const QString& /*message*/) override { return kNo; }
};

// One printer on US Letter; the preview never selects it.
class LetterPrinters : public PrinterCollection {
public:
    int Count() const override { return 1; }
    PrinterInfo Entry(int /*index*/) const override {
        return {QStringLiteral("Office Laser"), QStringLiteral("bench:"), 0};
    }
    QString DefaultPrinterName() const override { return QStringLiteral("Office Laser"); }
    QList<PaperBinInfo> Bins(const QString&, const QString&) const override { return {}; }
    Printer& Current() override { throw std::logic_error("the preview prints nothing"); }

protected:
    void SelectEntry(int /*index*/) override {
        throw std::logic_error("the preview selects nothing");
    }
};

MainWindowState BenchState() {
    MainWindowState state;
    state.ReturnAddress = QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901");
    state.DeliveryAddress =
        QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704-1234");
    state.PrintReturn = true;
    state.PrintBarcode = true;
    state.EnvelopePrinter = QStringLiteral("Office Laser");
    state.FeedMethod = 1;
    state.ReturnAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
    state.DeliveryAddressFont = {QStringLiteral("Times New Roman"), -1, 0, 14, 0, 0, 0};
    state.CurrentEnvelopeType = {
        1, QStringLiteral("No. 10"), 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f, false};
    state.LabelAddress = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704");
    state.LabelPrinter = QStringLiteral("Office Laser");
    state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 11, 0, 0, 0};
    // 30 labels a sheet: 30,000 labels are 1,000 sheets.
    state.CurrentLabelType = {
        3,    QStringLiteral("Address 1 x 2 5/8"), 3, 10, 0.5f, 0.1875f, 1.0f, 2.75f, 1.0f, 1.0f,
        false};
    state.LabelNbrPrint = 30000;
    return state;
}

void BM_OpenConfirmation(benchmark::State& bench, bool labels) {
    MainWindowState state = BenchState();
    LetterPrinters printers;
    NoUserPrompts prompts;
    QuietPrintHost host;
    PrintJobs jobs(state, printers, prompts, host, {});
    for (auto _ : bench) {
        const PrintPreview preview = labels ? jobs.LabelsPreview() : jobs.EnvelopePreview();
        PrintPreviewDialog dialog(QStringLiteral("Are you sure?"), preview);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.Picture().Picture.constBits());
    }
}

BENCHMARK_CAPTURE(BM_OpenConfirmation, Envelope, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenConfirmation, Labels1000Sheets, true)->Unit(benchmark::kMillisecond);

} // namespace
