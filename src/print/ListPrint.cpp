#include "ListPrint.h"

#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PrintError.h"
#include "PrintSteps.h"

namespace listprint {

LabelRun PrintLabels(Printer& printer, const MainWindowState& state, const QStringList& addresses) {
    const LabelType& type = state.CurrentLabelType;
    if (type.Columns < 1 || type.Rows < 1) {
        // The window's run would loop over a sheet with no places; a list would never end.
        throw PrintError(
            QStringLiteral("The label type %1 has no columns or no rows.").arg(type.Name));
    }
    printer.SetOrientation(state.LabelOrientation != 0 ? Printer::kLandscape : Printer::kPortrait);
    printsteps::ApplyFont(printer, state.LabelAddressFont);
    printer.SetScaleMode(Printer::kScaleTwips);

    LabelRun run;
    run.sheets = addresses.isEmpty() ? 0 : 1;
    int row = labelgrid::RoundStartValue(type.StartRow);
    int column = labelgrid::RoundStartValue(type.StartColumn);
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const feed::PageOrigin origin = labelgrid::LabelOrigin(type, row, column);
        printsteps::PrintLines(printer, basGlobal::SplitLines(addresses.at(i)), origin.X, origin.Y);
        ++run.labels;
        if (labelgrid::AdvanceLabel(type, row, column)) {
            printer.NewPage();
            if (i + 1 < addresses.size()) {
                ++run.sheets;
            }
        }
    }
    printer.EndDoc();
    run.nextRow = row;
    run.nextColumn = column;
    return run;
}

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
    printer.SetScaleMode(Printer::kScaleTwips);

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
