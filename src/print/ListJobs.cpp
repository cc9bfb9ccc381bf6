// The window's list runs: the list commands' job over the window's state.
#include "JobChecks.h"
#include "LabelGrid.h"
#include "ListPrint.h"
#include "PrintError.h"
#include "PrintJobs.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

QString ConfirmLabels(qsizetype count) {
    return count == 1
               ? QCoreApplication::translate("PrintJobs", "Are you sure you want to print 1 label?")
               : QCoreApplication::translate("PrintJobs",
                                             "Are you sure you want to print %1 labels?")
                     .arg(count);
}

QString ConfirmEnvelopes(qsizetype count) {
    return count == 1 ? QCoreApplication::translate("PrintJobs",
                                                    "Are you sure you want to print 1 envelope?")
                      : QCoreApplication::translate("PrintJobs",
                                                    "Are you sure you want to print %1 envelopes?")
                            .arg(count);
}

} // namespace

PrintJobs::ListRunResult PrintJobs::ListPrintClick(const QStringList& addresses,
                                                   const listprint::RunProgress& progress) {
    try {
        host_.GetControlValues();
        if (addresses.isEmpty()) {
            return {};
        }
        if (state_.CurrTab == tabs::kEnvelopes) {
            return ListEnvelopesPrint(addresses, progress);
        }
        if (state_.CurrTab == tabs::kLabels) {
            const ListRunResult result = ListLabelsPrint(addresses, progress);
            // Also after a run that failed: the start fields show the state's values.
            host_.SetControlValues();
            return result;
        }
    } catch (const std::exception& error) {
        Report(error);
    }
    return {};
}

PrintPreview PrintJobs::ListLabelsPreview(const QStringList& addresses) const {
    labelgrid::RunExtent extent;
    PrintPreview preview = SheetPreview(LabelsRefusal(false), int(addresses.size()), extent);
    if (preview.Drawable) {
        const std::optional<QRectF> printable =
            printers_.PrintableTwips(*PrinterIndex(state_.LabelPrinter));
        preview.Draw = [state = state_, first = addresses.mid(0, extent.onFirstSheet),
                        printable](Printer& printer, PrintPartObserver* observer) {
            listprint::DrawFirstSheet(printer, state, first, printable, observer);
        };
    }
    return preview;
}

PrintPreview PrintJobs::ListEnvelopePreview(const QStringList& addresses) const {
    MainWindowState first = state_;
    first.DeliveryAddress = addresses.value(0);
    return EnvelopePreviewOf(first);
}

PrintJobs::ListRunResult PrintJobs::ListLabelsPrint(const QStringList& addresses,
                                                    const listprint::RunProgress& progress) {
    ListRunResult result;
    const std::optional<Refusal> refusal = LabelsRefusal(false);
    if (refusal && (refusal->BeforeAsking || !state_.ConfirmPrint)) {
        Refuse(*refusal);
        return result;
    }
    if (state_.ConfirmPrint &&
        !Confirmed(ConfirmLabels(addresses.size()), ListLabelsPreview(addresses), refusal)) {
        return result;
    }
    Printer* printer = SelectPrinter(state_.LabelPrinter);
    if (printer == nullptr) {
        return result;
    }
    // The progress lets the window handle events while the run draws: the run keeps the
    // state it started with, whatever the window takes in meanwhile.
    const MainWindowState started = state_;
    try {
        const listprint::LabelRun run = listprint::PrintLabels(
            *printer, started, addresses,
            printers_.PrintableTwips(*PrinterIndex(started.LabelPrinter)), progress);
        // Only what went out moves the start position on.
        state_.CurrentLabelType = started.CurrentLabelType;
        state_.CurrentLabelType.StartRow = float(run.nextRow);
        state_.CurrentLabelType.StartColumn = float(run.nextColumn);
        host_.UpdateLabelType(state_.CurrentLabelType);
        PlaySound();
        result.Outcome = ListOutcome::Printed;
        result.Pieces = run.labels;
        result.Sheets = run.sheets;
        result.Warning = run.cuts.warning;
    } catch (const listprint::RunCancelled&) {
        // No EndDoc: the backend drops the sheets drawn so far.
        result.Outcome = ListOutcome::Cancelled;
    }
    return result;
}

PrintJobs::ListRunResult PrintJobs::ListEnvelopesPrint(const QStringList& addresses,
                                                       const listprint::RunProgress& progress) {
    ListRunResult result;
    // The picture shows the serial number the first envelope will carry.
    TakeStoredSerialNumber();
    const std::optional<Refusal> refusal = EnvelopeRefusal();
    if (refusal && !state_.ConfirmPrint) {
        Refuse(*refusal);
        return result;
    }
    if (state_.ConfirmPrint &&
        !Confirmed(ConfirmEnvelopes(addresses.size()), ListEnvelopePreview(addresses), refusal)) {
        return result;
    }
    SetHighPrintQuality();
    Printer* printer = SelectPrinter(state_.EnvelopePrinter);
    if (printer == nullptr) {
        return result;
    }
    // The serials are taken before drawing, so a list command printing meanwhile cannot take
    // them too; those not printed go back.
    const bool intelligentMail =
        state_.PrintBarcode && state_.Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail;
    const qint32 taken = intelligentMail ? qint32(addresses.size()) : 0;
    if (intelligentMail) {
        state_.Barcode.SerialNumber = host_.TakeSerialNumbers(state_.Barcode.SerialNumber, taken);
    }
    const qint32 firstTaken = state_.Barcode.SerialNumber;
    qint32 printed = 0;
    const auto giveBack = qScopeGuard([&] {
        if (taken > 0 && firstTaken != BarcodeSettings::kUnreadableSerial) {
            host_.GiveBackSerialNumbers(firstTaken + taken, firstTaken + printed);
        }
    });
    try {
        const MainWindowState started = state_; // as for labels
        const listprint::EnvelopeRun run = listprint::PrintEnvelopes(
            *printer, started, addresses, host_.SelectedPaperBin(),
            printers_.PrintableTwips(*PrinterIndex(started.EnvelopePrinter)), progress);
        printed = run.intelligentMail;
        state_.Barcode.SerialNumber = firstTaken + printed;
        PlaySound();
        result.Outcome = ListOutcome::Printed;
        result.Pieces = run.envelopes;
        QStringList cut{run.cuts.sheet, run.cuts.warning};
        cut.removeAll(QString());
        result.Warning = cut.join(u' ');
    } catch (const listprint::RunCancelled&) {
        result.Outcome = ListOutcome::Cancelled;
    }
    return result;
}
