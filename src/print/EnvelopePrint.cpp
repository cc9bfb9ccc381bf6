#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "JobDrawing.h"
#include "PrintJobs.h"

#include <QScopeGuard>
#include <optional>

void PrintJobs::EnvelopePrint() {
    using envelopebarcode::EnvelopeBarcode;
    try {
        // Acts on whichever printer is current before this job selects its own.
        SetHighPrintQuality();

        EnvelopeBarcode barcode;
        // The serial is taken before drawing, so a list command printing meanwhile cannot
        // take it too; an envelope that does not print gives it back.
        std::optional<qint32> takenSerial;
        auto giveBackSerial = qScopeGuard([&] {
            if (takenSerial) {
                host_.GiveBackSerialNumbers(*takenSerial + 1, *takenSerial);
            }
        });
        if (state_.PrintBarcode) {
            if (state_.Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail) {
                state_.Barcode.SerialNumber =
                    host_.TakeSerialNumbers(state_.Barcode.SerialNumber, 1);
                if (state_.Barcode.SerialNumber != BarcodeSettings::kUnreadableSerial) {
                    takenSerial = state_.Barcode.SerialNumber;
                }
                // A wrong barcode is worse than none: without valid fields there is no barcode.
                if (const auto problem = envelopebarcode::CheckFields(state_.Barcode)) {
                    //: %1 says which barcode field is wrong.
                    if (prompts_.AskYesNo(
                            tr("You have barcode printing enabled but the Intelligent Mail "
                               "barcode cannot be printed: %1  Do you want to print this "
                               "envelope without a barcode?")
                                .arg(problem->Message)) != UserPrompts::kYes) {
                        return;
                    }
                }
            }
            barcode = envelopebarcode::BarcodeFor(state_.Barcode, state_.DeliveryAddress);
            if (barcode.IsEmpty() &&
                state_.Barcode.BarcodeKind != BarcodeSettings::kIntelligentMail &&
                prompts_.AskYesNo(
                    tr("You have barcode printing enabled but a valid zip code was not "
                       "found in the address.  Do you want to print this envelope "
                       "without a barcode?")) != UserPrompts::kYes) {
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

        jobdrawing::DrawEnvelope(*printer, state_, *placement, barcode);

        printer->EndDoc();
        if (state_.PrintBarcode && barcode.BarKind == EnvelopeBarcode::Kind::IntelligentMail) {
            ++state_.Barcode.SerialNumber;
            giveBackSerial.dismiss();
        }
        PlaySound();
    } catch (const std::exception& error) {
        // No EndDoc: the backend drops what was drawn instead of sending half an envelope.
        Report(error);
    }
}
