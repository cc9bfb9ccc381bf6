#include "ListPrint.h"

#include "FeedMethod.h"
#include "LabelGrid.h"
#include "PostnetGenerator.h"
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
    using namespace basPostnetGenerator;
    const EnvelopeType& envelope = state.CurrentEnvelopeType;
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state.FeedMethod);
    if (!placement) {
        throw PrintError(QStringLiteral("The feed method ") + QString::number(state.FeedMethod) +
                         QStringLiteral(" is not one of 0 to 11."));
    }
    printer.SetPrintQuality(Printer::kHighQuality);
    printer.SetOrientation(placement->Orientation);
    if (paperBin) {
        printer.SetPaperBin(qint16(*paperBin));
    }
    printer.SetScaleMode(Printer::kScaleTwips);
    const AddressLines returnLines = basGlobal::SplitLines(state.ReturnAddress);
    const feed::PageOrigin returnOrigin =
        feed::BlockOrigin(*placement, printer.Width(), printer.Height(), envelope,
                          envelope.ReturnLeft, envelope.ReturnTop);
    const feed::PageOrigin deliveryOrigin =
        feed::BlockOrigin(*placement, printer.Width(), printer.Height(), envelope,
                          envelope.DeliveryLeft, envelope.DeliveryTop);

    EnvelopeRun run;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (i > 0) {
            printer.NewPage();
        }
        if (state.PrintReturn) {
            printsteps::ApplyFont(printer, state.ReturnAddressFont);
            printsteps::PrintLines(printer, returnLines, returnOrigin.X, returnOrigin.Y);
        }
        printsteps::ApplyFont(printer, state.DeliveryAddressFont);
        double y = deliveryOrigin.Y;
        if (state.PrintBarcode) {
            const QString pattern = PostnetBarPattern(PostnetDigits(addresses.at(i)));
            if (pattern.isEmpty()) {
                ++run.withoutBarcode;
            } else {
                y = DrawPostnetBarcode(printer, deliveryOrigin.X, y, pattern);
            }
        }
        printsteps::PrintLines(printer, basGlobal::SplitLines(addresses.at(i)), deliveryOrigin.X,
                               y);
        ++run.envelopes;
    }
    printer.EndDoc();
    return run;
}

} // namespace listprint
