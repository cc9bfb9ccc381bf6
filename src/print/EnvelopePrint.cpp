#include "FeedMethod.h"
#include "JobDrawing.h"
#include "PostnetGenerator.h"
#include "PrintJobs.h"

namespace {

const QString kNoZipQuestion =
    QStringLiteral("You have barcode printing enabled but a valid zip code was not found in the "
                   "address.  Do you want to print this envelope without a barcode?");

} // namespace

void PrintJobs::EnvelopePrint() {
    using namespace basPostnetGenerator;
    try {
        // Acts on whichever printer is current before this job selects its own.
        SetHighPrintQuality();

        QString pattern;
        if (state_.PrintBarcode) {
            pattern = PostnetBarPattern(PostnetDigits(state_.DeliveryAddress));
            if (pattern.isEmpty() && prompts_.AskYesNo(kNoZipQuestion) != UserPrompts::kYes) {
                return;
            }
        }
        if (const std::optional<Refusal> refusal = EnvelopeRefusal()) {
            Refuse(*refusal);
            return;
        }
        Printer* printer = SelectPrinter(state_.EnvelopePrinter);
        const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state_.FeedMethod);
        if (printer == nullptr || !placement) {
            return; // not after the refusal above
        }
        printer->SetOrientation(placement->Orientation);
        if (const std::optional<int> bin = host_.SelectedPaperBin()) {
            printer->SetPaperBin(qint16(*bin));
        }

        jobdrawing::DrawEnvelope(*printer, state_, *placement, pattern);

        printer->EndDoc();
        PlaySound();
    } catch (const std::exception& error) {
        // No EndDoc: the backend drops what was drawn instead of sending half an envelope.
        Report(error);
    }
}
