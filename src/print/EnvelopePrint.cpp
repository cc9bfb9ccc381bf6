#include "FeedMethod.h"
#include "JobDrawing.h"
#include "PostnetGenerator.h"
#include "PrintError.h"
#include "PrintJobs.h"

namespace {

const QString kNoZipQuestion =
    QStringLiteral("You have barcode printing enabled but a valid zip code was not found in the "
                   "address.  Do you want to print this envelope without a barcode?");
const QString kNoEnvelopeType = QStringLiteral("An envelope type must be selected.");
const QString kNoEnvelopePrinter =
    QStringLiteral("The printer to use for printing envelopes must be selected.");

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
        const EnvelopeType& envelope = state_.CurrentEnvelopeType;
        if (envelope.Name.isEmpty()) {
            prompts_.ShowInfo(kNoEnvelopeType);
            host_.SetFocusTo(PrintHost::Focus::EnvelopeTypes);
            return;
        }
        if (state_.EnvelopePrinter.isEmpty()) {
            prompts_.ShowInfo(kNoEnvelopePrinter);
            ShowOptionsPage(PrintHost::Focus::EnvelopePrinter);
            return;
        }
        Printer* printer = SelectPrinter(state_.EnvelopePrinter);
        if (printer == nullptr) {
            return;
        }

        const std::optional<feed::FeedPlacement> placement = feed::PlacementOf(state_.FeedMethod);
        if (!placement) {
            // Only a hand-edited settings file gets here; guessing a place would waste envelopes.
            throw PrintError(QStringLiteral("The feed method ") +
                             QString::number(state_.FeedMethod) +
                             QStringLiteral(" is not one of 0 to 11."));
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
