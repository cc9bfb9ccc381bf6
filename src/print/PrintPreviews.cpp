#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PrintJobs.h"
#include "PrintableArea.h"
#include "core/Units.h"

namespace {

// A grid larger than this (only a hand-edited file has one) is not outlined label by label.
constexpr int kMostOutlinedLabels = 10000;

QSize InOrientation(QSize portrait, int orientation) {
    return orientation == Printer::kLandscape ? portrait.transposed() : portrait;
}

} // namespace

cutwarnings::CutLimits PrintPreview::Limits() const {
    const QSize page = InOrientation(Paper, Orientation);
    cutwarnings::CutLimits limits;
    limits.Paper = QRectF(0, 0, page.width(), page.height());
    limits.Envelope = Envelope;
    limits.Printable = Printable;
    limits.Grid = Grid;
    limits.Landscape = Orientation == Printer::kLandscape;
    limits.Metric = cutwarnings::IsMetricPaper(Paper);
    return limits;
}

PrintPreview PrintJobs::EnvelopePreview() const {
    PrintPreview preview;
    const EnvelopeType& envelope = state_.CurrentEnvelopeType;
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state_.FeedMethod);
    const std::optional<int> index = PrinterIndex(state_.EnvelopePrinter);
    if (const std::optional<Refusal> refusal = EnvelopeRefusal(); refusal || !placement || !index) {
        preview.Reason = refusal ? refusal->Reason : QString();
        return preview;
    }
    preview.Drawable = true;
    preview.Paper = printers_.PaperTwips(*index);
    preview.Orientation = placement->Orientation;
    preview.Printable =
        printablearea::OnPage(printers_.PrintableTwips(*index), preview.Paper, preview.Orientation);

    // Without a valid ZIP (or valid Intelligent Mail fields) the job asks whether to go on
    // without a barcode: shown without.
    envelopebarcode::EnvelopeBarcode barcode;
    if (state_.PrintBarcode) {
        barcode = envelopebarcode::BarcodeFor(state_.Barcode, state_.DeliveryAddress);
    }
    preview.Draw = [state = state_, place = *placement, barcode](Printer& printer,
                                                                 PrintPartObserver* observer) {
        jobdrawing::DrawEnvelope(printer, state, place, barcode, observer);
    };

    const QSize page = InOrientation(preview.Paper, preview.Orientation);
    preview.Envelope = feed::EnvelopeOnPage(*placement, page.width(), page.height(), envelope);
    preview.FeedMethod = state_.FeedMethod;
    preview.TypeName = envelope.Name;
    return preview;
}

PrintPreview PrintJobs::LabelsPreview() const {
    PrintPreview preview;
    const LabelType& type = state_.CurrentLabelType;
    const std::optional<int> index = PrinterIndex(state_.LabelPrinter);
    if (const std::optional<Refusal> refusal = LabelsRefusal(); refusal || !index) {
        preview.Reason = refusal ? refusal->Reason : QString();
        return preview;
    }
    const int startRow = labelgrid::RoundStartValue(type.StartRow);
    const int startColumn = labelgrid::RoundStartValue(type.StartColumn);
    preview.Drawable = true;
    preview.Paper = printers_.PaperTwips(*index);
    preview.Orientation = state_.LabelOrientation != 0 ? Printer::kLandscape : Printer::kPortrait;
    preview.Printable =
        printablearea::OnPage(printers_.PrintableTwips(*index), preview.Paper, preview.Orientation);
    preview.Grid = labelgrid::GridOf(type);
    preview.TypeName = type.Name;

    // Walk the run as the job does: how many labels the first sheet takes, how many sheets,
    // and where the next run starts.
    const int count = qMax(0, int(state_.LabelNbrPrint));
    int row = startRow;
    int column = startColumn;
    int onFirstSheet = count;
    int sheets = count > 0 ? 1 : 0;
    for (int label = 0; label < count; ++label) {
        if (labelgrid::AdvanceLabel(type, row, column)) {
            if (onFirstSheet == count) {
                onFirstSheet = label + 1;
            }
            if (label + 1 < count) {
                ++sheets;
            }
        }
    }
    preview.Draw = [state = state_, startRow, startColumn,
                    onFirstSheet](Printer& printer, PrintPartObserver* observer) {
        jobdrawing::ApplyLabelFont(printer, state);
        int r = startRow;
        int c = startColumn;
        jobdrawing::DrawLabels(printer, state, onFirstSheet, r, c, observer);
    };
    if (sheets > 1) {
        preview.RunSummary = QStringLiteral("%1 sheets, %2 labels, next label: column %3, row %4")
                                 .arg(sheets)
                                 .arg(count)
                                 .arg(column)
                                 .arg(row);
    }

    if (type.Rows > 0 && type.Columns > 0 &&
        int(type.Rows) * int(type.Columns) <= kMostOutlinedLabels) {
        const double width = units::InchesToTwips(type.Width);
        const double height = units::InchesToTwips(type.Height);
        for (int r = 1; r <= type.Rows; ++r) {
            for (int c = 1; c <= type.Columns; ++c) {
                const feed::PageOrigin corner = labelgrid::LabelOrigin(type, r, c);
                const QRectF label(corner.X, corner.Y, width, height);
                preview.SheetLabels.append(label);
                if (r < startRow || (r == startRow && c < startColumn)) {
                    preview.UsedLabels.append(label);
                }
            }
        }
    }
    return preview;
}
