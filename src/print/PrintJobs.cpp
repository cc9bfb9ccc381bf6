#include "PrintJobs.h"

#include "PrintError.h"
#include "Printer.h"
#include "PrinterLookup.h"

namespace {

const QString kConfirmEnvelope = QStringLiteral("Are you sure you want to print this envelope?");
const QString kConfirmLabels = QStringLiteral("Are you sure you want to print labels?");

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
            if (state_.ConfirmPrint && !Confirmed(kConfirmEnvelope, EnvelopePreview())) {
                return;
            }
            BusyPointer busy(host_);
            EnvelopePrint();
        } else if (state_.CurrTab == tabs::kLabels) {
            if (state_.ConfirmPrint && !Confirmed(kConfirmLabels, LabelsPreview())) {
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

bool PrintJobs::Confirmed(const QString& question, const PrintPreview& preview) {
    const int answer = confirmation_ != nullptr ? confirmation_->Confirm(question, preview)
                                                : prompts_.AskYesNo(question);
    return answer == UserPrompts::kYes;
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
    prompts_.ShowInfo(QStringLiteral("The specified printer (") + deviceName +
                      QStringLiteral(") cannot be found."));
    return nullptr;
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
