#include "ListPrint.h"

#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PrintError.h"

namespace listprint {

// The window's label job, one label per address: the same steps and the same drawing.
LabelRun PrintLabels(Printer& printer, const MainWindowState& state, const QStringList& addresses) {
    const LabelType& type = state.CurrentLabelType;
    printer.SetOrientation(state.LabelOrientation != 0 ? Printer::kLandscape : Printer::kPortrait);
    jobdrawing::ApplyLabelFont(printer, state);

    LabelRun run;
    run.sheets = addresses.isEmpty() ? 0 : 1;
    int row = labelgrid::RoundStartValue(type.StartRow);
    int column = labelgrid::RoundStartValue(type.StartColumn);
    MainWindowState one = state;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        one.LabelAddress = addresses.at(i);
        const int pagesEnded = jobdrawing::DrawLabels(printer, one, 1, row, column);
        ++run.labels;
        if (i + 1 < addresses.size()) {
            run.sheets += pagesEnded;
        }
    }
    printer.EndDoc();
    run.nextRow = row;
    run.nextColumn = column;
    return run;
}

// The window's envelope job, one envelope per address on its own page.
EnvelopeRun PrintEnvelopes(Printer& printer, const MainWindowState& state,
                           const QStringList& addresses, std::optional<int> paperBin) {
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state.FeedMethod);
    if (!placement) {
        throw PrintError(QStringLiteral("The feed method ") + QString::number(state.FeedMethod) +
                         QStringLiteral(" is not one of 0 to 11."));
    }
    const bool intelligentMail =
        state.PrintBarcode && state.Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail;
    if (intelligentMail) {
        // Nobody is there to ask: a run that cannot carry the barcode it was set up for stops.
        if (const auto problem = envelopebarcode::CheckFields(state.Barcode)) {
            throw PrintError(problem->Message);
        }
        const qint32 last = envelopebarcode::LastSerialNumber(state.Barcode.MailerID);
        if (!addresses.isEmpty() &&
            qint64(state.Barcode.SerialNumber) + addresses.size() - 1 > last) {
            throw PrintError(QStringLiteral("The serial numbers from %1 to %2 do not last for %3 "
                                            "envelopes.")
                                 .arg(state.Barcode.SerialNumber)
                                 .arg(last)
                                 .arg(addresses.size()));
        }
    }
    printer.SetPrintQuality(Printer::kHighQuality);
    printer.SetOrientation(placement->Orientation);
    if (paperBin) {
        printer.SetPaperBin(qint16(*paperBin));
    }
    EnvelopeRun run;
    run.firstSerialNumber = state.Barcode.SerialNumber;
    MainWindowState piece = state;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (i > 0) {
            printer.NewPage();
        }
        piece.DeliveryAddress = addresses.at(i);
        envelopebarcode::EnvelopeBarcode barcode;
        if (state.PrintBarcode) {
            barcode = envelopebarcode::BarcodeFor(piece.Barcode, piece.DeliveryAddress);
            if (barcode.IsEmpty()) {
                ++run.withoutBarcode;
            }
        }
        jobdrawing::DrawEnvelope(printer, piece, *placement, barcode);
        if (barcode.BarKind == envelopebarcode::EnvelopeBarcode::Kind::IntelligentMail) {
            ++piece.Barcode.SerialNumber;
            ++run.intelligentMail;
        }
        ++run.envelopes;
    }
    printer.EndDoc();
    return run;
}

} // namespace listprint
