#include "ListPrint.h"

#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PostnetGenerator.h"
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
    using namespace basPostnetGenerator;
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
    EnvelopeRun run;
    MainWindowState one = state;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (i > 0) {
            printer.NewPage();
        }
        one.DeliveryAddress = addresses.at(i);
        QString pattern;
        if (state.PrintBarcode) {
            pattern = PostnetBarPattern(PostnetDigits(one.DeliveryAddress));
            run.withoutBarcode += pattern.isEmpty() ? 1 : 0;
        }
        jobdrawing::DrawEnvelope(printer, one, *placement, pattern);
        ++run.envelopes;
    }
    printer.EndDoc();
    return run;
}

} // namespace listprint
