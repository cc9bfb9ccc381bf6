#include "JobDrawing.h"

#include "LabelGrid.h"
#include "PrintSteps.h"

namespace jobdrawing {

namespace {

void Tell(PrintPartObserver* observer, PrintPart part) {
    if (observer != nullptr) {
        observer->PartStarts(part);
    }
}

} // namespace

void DrawEnvelope(Printer& printer, const MainWindowState& state,
                  const feed::FeedPlacement& placement,
                  const envelopebarcode::EnvelopeBarcode& barcode, PrintPartObserver* observer) {
    const EnvelopeType& envelope = state.CurrentEnvelopeType;
    if (state.PrintReturn) {
        Tell(observer, PrintPart::ReturnAddress);
        printsteps::ApplyFont(printer, state.ReturnAddressFont);
        printer.SetScaleMode(Printer::kScaleTwips);
        const AddressLines lines = basGlobal::SplitLines(state.ReturnAddress);
        const feed::PageOrigin origin =
            feed::BlockOrigin(placement, printer.Width(), printer.Height(), envelope,
                              envelope.ReturnLeft, envelope.ReturnTop);
        printsteps::PrintLines(printer, lines, origin.X, origin.Y);
    }

    printsteps::ApplyFont(printer, state.DeliveryAddressFont);
    const AddressLines lines = basGlobal::SplitLines(state.DeliveryAddress);
    feed::PageOrigin origin =
        feed::BlockOrigin(placement, printer.Width(), printer.Height(), envelope,
                          envelope.DeliveryLeft, envelope.DeliveryTop);
    if (state.PrintBarcode && !barcode.IsEmpty()) {
        Tell(observer, PrintPart::Barcode);
        origin.Y = envelopebarcode::DrawBarcode(printer, origin.X, origin.Y, barcode);
    }
    Tell(observer, PrintPart::DeliveryAddress);
    printsteps::PrintLines(printer, lines, origin.X, origin.Y);
}

void ApplyLabelFont(Printer& printer, const MainWindowState& state) {
    printsteps::ApplyFont(printer, state.LabelAddressFont);
    printer.SetScaleMode(Printer::kScaleTwips);
}

int DrawLabels(Printer& printer, const MainWindowState& state, int count, int& row, int& column,
               PrintPartObserver* observer) {
    const LabelType& type = state.CurrentLabelType;
    Tell(observer, PrintPart::Labels);
    const AddressLines lines = basGlobal::SplitLines(state.LabelAddress);
    int pagesEnded = 0;
    for (int label = 0; label < count; ++label) {
        const feed::PageOrigin origin = labelgrid::LabelOrigin(type, row, column);
        if (observer != nullptr) {
            observer->LabelStarts(labelgrid::RoomOf(type, row, column));
        }
        printsteps::PrintLines(printer, lines, origin.X, origin.Y);
        if (labelgrid::AdvanceLabel(type, row, column)) {
            printer.NewPage();
            ++pagesEnded;
        }
    }
    return pagesEnded;
}

} // namespace jobdrawing
