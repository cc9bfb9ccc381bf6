#include "ListPrint.h"

#include "CutWarnings.h"
#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "JobDrawing.h"
#include "LabelGrid.h"
#include "MarkRecorder.h"
#include "PrintError.h"
#include "PrintSteps.h"
#include "PrintableArea.h"

#include <QCoreApplication>
#include <cmath>

namespace listprint {

namespace {

constexpr double kTenthsPerPoint = 10.0;

// The page as the printer lays it out now, with what may be printed on it.
cutwarnings::CutLimits PageLimits(Printer& printer, const std::optional<QRectF>& printable) {
    const QSize page(printer.Width(), printer.Height());
    const bool landscape = printer.Orientation() == Printer::kLandscape;
    const QSize portrait = landscape ? page.transposed() : page;
    cutwarnings::CutLimits limits;
    limits.Paper = QRectF(0, 0, page.width(), page.height());
    limits.Printable = printablearea::OnPage(printable, portrait, printer.Orientation());
    limits.Landscape = landscape;
    limits.Metric = cutwarnings::IsMetricPaper(portrait);
    return limits;
}

// The largest size, in tenths of a point from kSmallestShrunkFontPoints up, at which the
// lines fit the label at row and column; chosen when they fit at it or fit at none. Leaves
// the printer's font at chosen.
double FittingSize(Printer& printer, const LabelType& type, const AddressLines& lines, int row,
                   int column, const cutwarnings::CutLimits& limits, double chosen) {
    const LabelRoom room = labelgrid::RoomOf(type, row, column);
    const auto fitsNow = [&] {
        return cutwarnings::FitsLabel(
            printsteps::LineBoxes(printer, lines, room.Box.left(), room.Box.top()), room, limits);
    };
    int low = int(std::ceil(kSmallestShrunkFontPoints * kTenthsPerPoint));
    int high = int(std::ceil(chosen * kTenthsPerPoint)) - 1;
    if (high < low || fitsNow()) {
        return chosen; // measured in the font as set: nothing changes for an address that fits
    }
    const auto fits = [&](int tenths) {
        printer.SetFontSize(tenths / kTenthsPerPoint);
        return fitsNow();
    };
    double size = chosen;
    if (fits(low)) {
        // Text grows with the font: the largest size that fits lies between.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(middle)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        size = low / kTenthsPerPoint;
    }
    printer.SetFontSize(chosen);
    return size;
}

// Notes what of one piece will be cut.
void NoteCuts(RunCuts& cuts, DrawnBoxes& cutMarks, const MarkRecorder& recorder,
              const cutwarnings::CutLimits& limits, int address) {
    if (cutwarnings::IsCut(recorder.Drawn(), limits)) {
        cuts.addresses.append(address);
        cutMarks.append(recorder.Drawn());
    }
}

// Tells both a recorder and the caller's observer of each part and label.
class BothObservers : public PrintPartObserver {
public:
    BothObservers(PrintPartObserver& first, PrintPartObserver* second)
        : first_(first), second_(second) {}
    void PartStarts(PrintPart part) override {
        first_.PartStarts(part);
        if (second_ != nullptr) {
            second_->PartStarts(part);
        }
    }
    void LabelStarts(const LabelRoom& room) override {
        first_.LabelStarts(room);
        if (second_ != nullptr) {
            second_->LabelStarts(room);
        }
    }

private:
    PrintPartObserver& first_;
    PrintPartObserver* second_;
};

void Told(const RunProgress& progress, qsizetype drawn) {
    if (progress && !progress(int(drawn))) {
        throw RunCancelled();
    }
}

// One label per address from the type's start position on, each shrunk to fit as far as it
// may; stops after the first sheet when firstSheetOnly. Leaves row and column at the place
// after the last label drawn.
void DrawLabelRun(Printer& printer, const MainWindowState& state, const QStringList& addresses,
                  const cutwarnings::CutLimits& limits, bool firstSheetOnly,
                  PrintPartObserver* observer, const RunProgress& progress, LabelRun& run, int& row,
                  int& column) {
    const LabelType& type = state.CurrentLabelType;
    const double chosen = state.LabelAddressFont.Size;
    MarkRecorder recorder(printer);
    BothObservers told(recorder, observer);
    DrawnBoxes cutMarks;
    MainWindowState one = state;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        one.LabelAddress = addresses.at(i);
        const double size = FittingSize(printer, type, basGlobal::SplitLines(one.LabelAddress), row,
                                        column, limits, chosen);
        if (size < chosen) {
            printer.SetFontSize(size);
            ++run.shrunk;
        }
        recorder.Clear();
        const int pagesEnded = jobdrawing::DrawLabels(recorder, one, 1, row, column, &told);
        if (size < chosen) {
            printer.SetFontSize(chosen);
        }
        NoteCuts(run.cuts, cutMarks, recorder, limits, int(i));
        ++run.labels;
        if (firstSheetOnly && pagesEnded > 0) {
            break;
        }
        if (i + 1 < addresses.size()) {
            run.sheets += pagesEnded;
        }
        Told(progress, i + 1);
    }
    run.cuts.warning = cutwarnings::CutWarning(cutMarks, limits);
    run.cuts.sheet = cutwarnings::SheetWarning(limits);
}

// The page limits of a label run on printer, turned and in the label font.
cutwarnings::CutLimits StartLabelRun(Printer& printer, const MainWindowState& state,
                                     const std::optional<QRectF>& printable) {
    printer.SetOrientation(state.LabelOrientation != 0 ? Printer::kLandscape : Printer::kPortrait);
    jobdrawing::ApplyLabelFont(printer, state);
    cutwarnings::CutLimits limits = PageLimits(printer, printable);
    limits.Grid = labelgrid::GridOf(state.CurrentLabelType);
    return limits;
}

} // namespace

// The window's label job, one label per address: the same steps and the same drawing.
LabelRun PrintLabels(Printer& printer, const MainWindowState& state, const QStringList& addresses,
                     const std::optional<QRectF>& printable, const RunProgress& progress) {
    const cutwarnings::CutLimits limits = StartLabelRun(printer, state, printable);
    LabelRun run;
    run.sheets = addresses.isEmpty() ? 0 : 1;
    int row = labelgrid::RoundStartValue(state.CurrentLabelType.StartRow);
    int column = labelgrid::RoundStartValue(state.CurrentLabelType.StartColumn);
    DrawLabelRun(printer, state, addresses, limits, false, nullptr, progress, run, row, column);
    printer.EndDoc();
    run.nextRow = row;
    run.nextColumn = column;
    return run;
}

void DrawFirstSheet(Printer& printer, const MainWindowState& state, const QStringList& addresses,
                    const std::optional<QRectF>& printable, PrintPartObserver* observer) {
    const cutwarnings::CutLimits limits = StartLabelRun(printer, state, printable);
    LabelRun run;
    int row = labelgrid::RoundStartValue(state.CurrentLabelType.StartRow);
    int column = labelgrid::RoundStartValue(state.CurrentLabelType.StartColumn);
    DrawLabelRun(printer, state, addresses, limits, true, observer, {}, run, row, column);
}

// The window's envelope job, one envelope per address on its own page.
EnvelopeRun PrintEnvelopes(Printer& printer, const MainWindowState& state,
                           const QStringList& addresses, std::optional<int> paperBin,
                           const std::optional<QRectF>& printable, const RunProgress& progress) {
    const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state.FeedMethod);
    if (!placement) {
        throw PrintError(feed::NoPlacementMessage(state.FeedMethod));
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
            throw PrintError(QCoreApplication::translate("ListPrint",
                                                         "The serial numbers from %1 to %2 do "
                                                         "not last for %3 envelopes.")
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
    cutwarnings::CutLimits limits = PageLimits(printer, printable);
    limits.Envelope = feed::EnvelopeOnPage(*placement, printer.Width(), printer.Height(),
                                           state.CurrentEnvelopeType);
    MarkRecorder recorder(printer);
    DrawnBoxes cutMarks;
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
        recorder.Clear();
        jobdrawing::DrawEnvelope(recorder, piece, *placement, barcode, &recorder);
        NoteCuts(run.cuts, cutMarks, recorder, limits, int(i));
        if (barcode.BarKind == envelopebarcode::EnvelopeBarcode::Kind::IntelligentMail) {
            ++piece.Barcode.SerialNumber;
            ++run.intelligentMail;
        }
        ++run.envelopes;
        Told(progress, i + 1);
    }
    printer.EndDoc();
    run.cuts.warning = cutwarnings::CutWarning(cutMarks, limits);
    run.cuts.sheet = cutwarnings::SheetWarning(limits);
    return run;
}

} // namespace listprint
