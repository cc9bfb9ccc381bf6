#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PrintJobs.h"
#include "PrintableArea.h"
#include "core/Units.h"

#include <QCoreApplication>

namespace {

// A grid larger than this (only a hand-edited file has one) is not outlined label by label.
constexpr int kMostOutlinedLabels = 10000;

QSize InOrientation(QSize portrait, int orientation) {
    return orientation == Printer::kLandscape ? portrait.transposed() : portrait;
}

// "3 sheets, 75 labels, next label: column 1, row 6" for a run of several sheets.
QString RunSummary(const labelgrid::RunExtent& extent, int count) {
    if (extent.sheets <= 1) {
        return {};
    }
    //: Below the preview of a run of several sheets; %1 counts sheets, %2 labels.
    return QCoreApplication::translate("PrintJobs",
                                       "%1 sheets, %2 labels, next label: column %3, row %4")
        .arg(extent.sheets)
        .arg(count)
        .arg(extent.nextColumn)
        .arg(extent.nextRow);
}

// Every label of the sheet, and those before the start position as used.
void OutlineSheet(PrintPreview& preview, const LabelType& type, int startRow, int startColumn) {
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
    return EnvelopePreviewOf(state_);
}

PrintPreview PrintJobs::EnvelopePreviewOf(const MainWindowState& state) const {
    PrintPreview preview;
    const EnvelopeType& envelope = state.CurrentEnvelopeType;
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state.FeedMethod);
    const std::optional<int> index = PrinterIndex(state.EnvelopePrinter);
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
    if (state.PrintBarcode) {
        barcode = envelopebarcode::BarcodeFor(state.Barcode, state.DeliveryAddress);
    }
    preview.Draw = [state, place = *placement, barcode](Printer& printer,
                                                        PrintPartObserver* observer) {
        jobdrawing::DrawEnvelope(printer, state, place, barcode, observer);
    };

    const QSize page = InOrientation(preview.Paper, preview.Orientation);
    preview.Envelope = feed::EnvelopeOnPage(*placement, page.width(), page.height(), envelope);
    preview.FeedMethod = state.FeedMethod;
    preview.TypeName = envelope.Name;
    return preview;
}

PrintPreview PrintJobs::SheetPreview(const std::optional<Refusal>& refusal, int count,
                                     labelgrid::RunExtent& extent) const {
    PrintPreview preview;
    const LabelType& type = state_.CurrentLabelType;
    const std::optional<int> index = PrinterIndex(state_.LabelPrinter);
    if (refusal || !index) {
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
    extent = labelgrid::ExtentOf(type, count, startRow, startColumn);
    preview.RunSummary = RunSummary(extent, count);
    OutlineSheet(preview, type, startRow, startColumn);
    return preview;
}

PrintPreview PrintJobs::LabelsPreview() const {
    labelgrid::RunExtent extent;
    PrintPreview preview =
        SheetPreview(LabelsRefusal(), qMax(0, int(state_.LabelNbrPrint)), extent);
    if (preview.Drawable) {
        const int startRow = labelgrid::RoundStartValue(state_.CurrentLabelType.StartRow);
        const int startColumn = labelgrid::RoundStartValue(state_.CurrentLabelType.StartColumn);
        preview.Draw = [state = state_, startRow, startColumn, onFirstSheet = extent.onFirstSheet](
                           Printer& printer, PrintPartObserver* observer) {
            jobdrawing::ApplyLabelFont(printer, state);
            int r = startRow;
            int c = startColumn;
            jobdrawing::DrawLabels(printer, state, onFirstSheet, r, c, observer);
        };
    }
    return preview;
}
