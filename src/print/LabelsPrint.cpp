#include "JobDrawing.h"
#include "LabelGrid.h"
#include "PrintJobs.h"

bool PrintJobs::LabelsPrint() {
    try {
        const LabelType& type = state_.CurrentLabelType;
        if (const std::optional<Refusal> refusal = LabelsRefusal()) {
            Refuse(*refusal);
            return false;
        }
        Printer* printer = SelectPrinter(state_.LabelPrinter);
        if (printer == nullptr) {
            return false;
        }

        printer->SetOrientation(state_.LabelOrientation != 0 ? Printer::kLandscape
                                                             : Printer::kPortrait);
        jobdrawing::ApplyLabelFont(*printer, state_);
        int row = labelgrid::RoundStartValue(type.StartRow);
        int column = labelgrid::RoundStartValue(type.StartColumn);
        jobdrawing::DrawLabels(*printer, state_, state_.LabelNbrPrint, row, column);

        printer->EndDoc();
        // Only a run whose document went out moves the start position on; a failed run
        // leaves it where the user will print again.
        state_.CurrentLabelType.StartRow = float(row);
        state_.CurrentLabelType.StartColumn = float(column);
        PlaySound();
        return true;
    } catch (const std::exception& error) {
        // No EndDoc: the backend drops the unfinished sheets instead of sending them.
        Report(error);
        return false;
    }
}
