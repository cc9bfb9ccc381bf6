#include "PrintJobs.h"

#include "FeedMethod.h"
#include "JobChecks.h"
#include "LabelGrid.h"
#include "PrintError.h"
#include "Printer.h"
#include "PrinterLookup.h"

namespace {

QString PrinterNotFound(const QString& deviceName) {
    return QCoreApplication::translate("PrintJobs", "The specified printer (%1) cannot be found.")
        .arg(deviceName);
}

// Shows the busy pointer for as long as it lives, also when a job throws.
class BusyPointer {
public:
    explicit BusyPointer(PrintHost& host) : host_(host) { host_.SetBusyPointer(true); }
    ~BusyPointer() { host_.SetBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    PrintHost& host_;
};

} // namespace

PrintJobs::PrintJobs(MainWindowState& state, PrinterCollection& printers, UserPrompts& prompts,
                     PrintHost& host, std::function<void()> playPrintedSound,
                     PrintConfirmation* confirmation)
    : state_(state), printers_(printers), prompts_(prompts), host_(host),
      playPrintedSound_(std::move(playPrintedSound)), confirmation_(confirmation) {}

void PrintJobs::PrintClick() {
    try {
        host_.GetControlValues();
        if (state_.CurrTab == tabs::kEnvelopes) {
            // The picture shows the serial number the envelope will carry.
            TakeStoredSerialNumber();
            if (state_.ConfirmPrint &&
                !Confirmed(tr("Are you sure you want to print this envelope?"), EnvelopePreview(),
                           EnvelopeRefusal())) {
                return;
            }
            BusyPointer busy(host_);
            EnvelopePrint();
        } else if (state_.CurrTab == tabs::kLabels) {
            if (const std::optional<Refusal> refusal = LabelsRefusal();
                refusal && refusal->BeforeAsking) {
                Refuse(*refusal);
                return;
            }
            if (state_.ConfirmPrint && !Confirmed(tr("Are you sure you want to print labels?"),
                                                  LabelsPreview(), LabelsRefusal())) {
                return;
            }
            BusyPointer busy(host_);
            if (LabelsPrint()) {
                host_.UpdateLabelType(state_.CurrentLabelType);
            }
            // Also after a run that failed: the start fields show the state's values.
            host_.SetControlValues();
        }
    } catch (const std::exception& error) {
        Report(error);
    }
}

bool PrintJobs::Confirmed(const QString& question, const PrintPreview& preview,
                          const std::optional<Refusal>& refusal) {
    if (refusal) {
        if (confirmation_ != nullptr) {
            confirmation_->Confirm(question, preview);
            FocusOnFix(*refusal);
        } else {
            Refuse(*refusal);
        }
        return false;
    }
    const int answer = confirmation_ != nullptr ? confirmation_->Confirm(question, preview)
                                                : prompts_.AskYesNo(question);
    return answer == UserPrompts::kYes;
}

void PrintJobs::TakeStoredSerialNumber() {
    state_.Barcode.SerialNumber = host_.StoredSerialNumber(state_.Barcode.SerialNumber);
}

void PrintJobs::SetHighPrintQuality() {
    printers_.Current().SetPrintQuality(Printer::kHighQuality);
}

void PrintJobs::Report(const std::exception& error) {
    if (const auto* printError = dynamic_cast<const PrintError*>(&error)) {
        prompts_.ShowInfo(printError->Description());
    } else {
        prompts_.ShowInfo(QString::fromLocal8Bit(error.what()));
    }
}

std::optional<int> PrintJobs::PrinterIndex(const QString& deviceName) const {
    return basPrinters::FindPrinter(printers_, deviceName);
}

Printer* PrintJobs::SelectPrinter(const QString& deviceName) {
    if (const std::optional<int> index = PrinterIndex(deviceName)) {
        printers_.Select(*index);
        return &printers_.Current();
    }
    prompts_.ShowInfo(PrinterNotFound(deviceName));
    return nullptr;
}

std::optional<PrintJobs::Refusal> PrintJobs::EnvelopeRefusal() const {
    if (state_.CurrentEnvelopeType.Name.isEmpty()) {
        return Refusal{tr("An envelope type must be selected."), PrintHost::Focus::EnvelopeTypes};
    }
    if (const std::optional<QString> fault =
            jobchecks::EnvelopeTypeFault(state_.CurrentEnvelopeType)) {
        return Refusal{*fault, PrintHost::Focus::EnvelopeTypes};
    }
    if (state_.EnvelopePrinter.isEmpty()) {
        return Refusal{tr("The printer to use for printing envelopes must be selected."),
                       PrintHost::Focus::EnvelopePrinter};
    }
    if (!PrinterIndex(state_.EnvelopePrinter)) {
        return Refusal{PrinterNotFound(state_.EnvelopePrinter), std::nullopt};
    }
    if (!feed::PlacementOf(state_.FeedMethod)) {
        // Only a hand-edited settings file gets here; guessing a place would waste envelopes.
        return Refusal{feed::NoPlacementMessage(state_.FeedMethod), std::nullopt};
    }
    return std::nullopt;
}

std::optional<PrintJobs::Refusal> PrintJobs::LabelsRefusal(bool countMatters) const {
    const LabelType& type = state_.CurrentLabelType;
    if (type.Name.isEmpty()) {
        return Refusal{tr("A label type must be selected."), PrintHost::Focus::LabelTypes};
    }
    if (const std::optional<QString> fault = jobchecks::LabelTypeFault(type)) {
        return Refusal{*fault, PrintHost::Focus::LabelTypes};
    }
    if (const std::optional<QString> fault = jobchecks::CountFault(state_.LabelNbrPrint);
        fault && countMatters) {
        return Refusal{*fault, PrintHost::Focus::NumberToPrint, true};
    }
    if (const std::optional<jobchecks::StartFault> fault = jobchecks::StartPositionFault(type)) {
        return Refusal{fault->Message,
                       fault->FixAt == jobchecks::StartFault::Box::Column
                           ? PrintHost::Focus::StartColumn
                           : PrintHost::Focus::StartRow,
                       true};
    }
    if (state_.LabelPrinter.isEmpty()) {
        return Refusal{tr("The printer to use for printing labels must be selected."),
                       PrintHost::Focus::LabelPrinter};
    }
    if (!PrinterIndex(state_.LabelPrinter)) {
        return Refusal{PrinterNotFound(state_.LabelPrinter), std::nullopt};
    }
    try {
        labelgrid::RoundStartValue(type.StartRow);
        labelgrid::RoundStartValue(type.StartColumn);
    } catch (const PrintError& error) {
        return Refusal{error.Description(), std::nullopt};
    }
    return std::nullopt;
}

void PrintJobs::Refuse(const Refusal& refusal) {
    prompts_.ShowInfo(refusal.Reason);
    FocusOnFix(refusal);
}

void PrintJobs::FocusOnFix(const Refusal& refusal) {
    if (!refusal.FixAt) {
        return;
    }
    switch (*refusal.FixAt) {
    case PrintHost::Focus::EnvelopeTypes:
    case PrintHost::Focus::LabelTypes:
    case PrintHost::Focus::NumberToPrint:
    case PrintHost::Focus::StartColumn:
    case PrintHost::Focus::StartRow:
        host_.SetFocusTo(*refusal.FixAt);
        break;
    case PrintHost::Focus::EnvelopePrinter:
    case PrintHost::Focus::LabelPrinter:
        ShowOptionsPage(*refusal.FixAt);
        break;
    }
}

void PrintJobs::ShowOptionsPage(PrintHost::Focus list) {
    state_.CurrTab = tabs::kOptions;
    host_.ShowTab();
    host_.SetFocusTo(list);
    host_.UpdatePrintButton();
}

void PrintJobs::PlaySound() {
    // The job is done once its document went out; a sound that fails is simply not heard.
    try {
        if (playPrintedSound_) {
            playPrintedSound_();
        }
    } catch (...) {
    }
}
