#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "JobDrawing.h"
#include "PrintError.h"
#include "PrintJobs.h"

namespace {

const QString kNoZipQuestion =
    QStringLiteral("You have barcode printing enabled but a valid zip code was not found in the "
                   "address.  Do you want to print this envelope without a barcode?");
const QString kWithoutBarcodeQuestion =
    QStringLiteral("  Do you want to print this envelope without a barcode?");
const QString kNoIntelligentMail = QStringLiteral(
    "You have barcode printing enabled but the Intelligent Mail barcode cannot be printed: ");
const QString kNoEnvelopeType = QStringLiteral("An envelope type must be selected.");
const QString kNoEnvelopePrinter =
    QStringLiteral("The printer to use for printing envelopes must be selected.");

} // namespace

void PrintJobs::EnvelopePrint() {
    using envelopebarcode::EnvelopeBarcode;
    try {
        // Acts on whichever printer is current before this job selects its own.
        SetHighPrintQuality();

        EnvelopeBarcode barcode;
        if (state_.PrintBarcode) {
            if (state_.Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail) {
                TakeStoredSerialNumber();
                // A wrong barcode is worse than none: without valid fields there is no barcode.
                if (const auto problem = envelopebarcode::CheckFields(state_.Barcode)) {
                    if (prompts_.AskYesNo(kNoIntelligentMail + problem->Message +
                                          kWithoutBarcodeQuestion) != UserPrompts::kYes) {
                        return;
                    }
                }
            }
            barcode = envelopebarcode::BarcodeFor(state_.Barcode, state_.DeliveryAddress);
            if (barcode.IsEmpty() &&
                state_.Barcode.BarcodeKind != BarcodeSettings::kIntelligentMail &&
                prompts_.AskYesNo(kNoZipQuestion) != UserPrompts::kYes) {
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

        jobdrawing::DrawEnvelope(*printer, state_, *placement, barcode);

        printer->EndDoc();
        if (state_.PrintBarcode && barcode.BarKind == EnvelopeBarcode::Kind::IntelligentMail) {
            ++state_.Barcode.SerialNumber;
            host_.StoreSerialNumber(state_.Barcode.SerialNumber);
        }
        PlaySound();
    } catch (const std::exception& error) {
        // No EndDoc: the backend drops what was drawn instead of sending half an envelope.
        Report(error);
    }
}
