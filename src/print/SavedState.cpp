#include "SavedState.h"

#include "FeedMethod.h"
#include "PrinterLookup.h"
#include "settings/IniFile.h"
#include "settings/basINI.h"

namespace basSavedState {

namespace {

// Text that does not convert (a damaged or hand-edited file) gives the key's default rather
// than the empty state, so such a file cannot turn off the print confirmation or ask for
// zero labels.
void ReadFlag(const IniFile& ini, bool& value, const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const bool flag =
        basINI::FlagOf(basINI::ReadValue(ini, QString::fromLatin1(key), fallback), &ok);
    value = ok ? flag : basINI::FlagOf(fallback, nullptr);
}

void ReadNumber(const IniFile& ini, qint16& value, const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const qint16 number =
        basINI::NumberOf(basINI::ReadValue(ini, QString::fromLatin1(key), fallback), &ok);
    value = ok ? number : basINI::NumberOf(fallback, nullptr);
}

QString ReadText(const IniFile& ini, const char* key, const QString& defaultValue = {}) {
    return basINI::ReadValue(ini, QString::fromLatin1(key), defaultValue);
}

} // namespace

void ReadPrintState(MainWindowState& state, const QString& defaultPrinter) {
    ReadPrintState(IniFile::Load(basINI::SettingsFile()), state, defaultPrinter);
}

void ReadPrintState(const IniFile& ini, MainWindowState& state, const QString& defaultPrinter) {
    ReadNumber(ini, state.CurrTab, "CurrTab", "1");
    if (state.CurrTab < tabs::kEnvelopes || state.CurrTab > tabs::kOptions) {
        state.CurrTab = tabs::kEnvelopes;
    }
    ReadFlag(ini, state.ConfirmPrint, "ConfirmPrint", "True");
    ReadFlag(ini, state.PreviewFonts, "PreviewFonts", "True");
    state.DeliveryAddress = basINI::DecodeAddress(ReadText(ini, "DeliveryAddress"));
    state.ReturnAddress = basINI::DecodeAddress(ReadText(ini, "ReturnAddress"));
    ReadFlag(ini, state.PrintReturn, "PrintReturn", "True");
    ReadFlag(ini, state.PrintBarcode, "PrintBarcode", "False");
    state.CurrentEnvelopeType.Name = ReadText(ini, "EnvelopeName");
    state.EnvelopePrinter =
        basPrinters::ShownPrinterName(ReadText(ini, "EnvelopePrinter", defaultPrinter));
    ReadNumber(ini, state.FeedMethod, "FeedMethod", "0");
    state.ManualSource = ReadText(ini, "ManualSource");
    ReadNumber(ini, state.FaceSelection, "FaceSelection", "0");
    if (state.FaceSelection != feed::kFaceUp && state.FaceSelection != feed::kFaceDown) {
        state.FaceSelection = feed::kFaceUp;
    }
    if (state.FeedMethod < 0 || state.FeedMethod >= feed::kMethodCount) {
        state.FeedMethod = state.FaceSelection == feed::kFaceDown ? feed::kFirstFaceDownMethod
                                                                  : feed::kFirstFaceUpMethod;
    }
    state.FeedMethod = feed::FaceClick(state.FaceSelection, state.FeedMethod).FeedMethod;
    state.LabelAddress = basINI::DecodeAddress(ReadText(ini, "LabelAddress"));
    ReadNumber(ini, state.LabelNbrPrint, "LabelNbrPrint", "1");
    state.CurrentLabelType.Name = ReadText(ini, "LabelName");
    state.LabelPrinter =
        basPrinters::ShownPrinterName(ReadText(ini, "LabelPrinter", defaultPrinter));
    ReadNumber(ini, state.LabelOrientation, "LabelOrientation", "0");
    state.ReturnAddressFont = basINI::ReadFontSpec(ini, QStringLiteral("ReturnAddressFont"));
    state.DeliveryAddressFont = basINI::ReadFontSpec(ini, QStringLiteral("DeliveryAddressFont"));
    state.LabelAddressFont = basINI::ReadFontSpec(ini, QStringLiteral("LabelAddressFont"));
    state.Barcode = basINI::ReadBarcodeSettings(ini);
}

void WritePrintState(const MainWindowState& state) {
    basINI::EditINI([&state](IniFile& ini) {
        WritePrintState(ini, state);
        return true;
    });
}

void WritePrintState(IniFile& ini, const MainWindowState& state) {
    using basINI::Flag;
    using basINI::SetValue;
    SetValue(ini, QStringLiteral("CurrTab"), state.CurrTab);
    SetValue(ini, QStringLiteral("ConfirmPrint"), Flag(state.ConfirmPrint));
    SetValue(ini, QStringLiteral("PreviewFonts"), Flag(state.PreviewFonts));
    SetValue(ini, QStringLiteral("DeliveryAddress"), basINI::EncodeAddress(state.DeliveryAddress));
    SetValue(ini, QStringLiteral("ReturnAddress"), basINI::EncodeAddress(state.ReturnAddress));
    SetValue(ini, QStringLiteral("PrintReturn"), Flag(state.PrintReturn));
    SetValue(ini, QStringLiteral("PrintBarcode"), Flag(state.PrintBarcode));
    SetValue(ini, QStringLiteral("EnvelopeName"), state.CurrentEnvelopeType.Name);
    SetValue(ini, QStringLiteral("FeedMethod"), state.FeedMethod);
    SetValue(ini, QStringLiteral("FaceSelection"), state.FaceSelection);
    SetValue(ini, QStringLiteral("EnvelopePrinter"),
             basPrinters::StoredPrinterName(state.EnvelopePrinter));
    SetValue(ini, QStringLiteral("ManualSource"), state.ManualSource);
    SetValue(ini, QStringLiteral("LabelAddress"), basINI::EncodeAddress(state.LabelAddress));
    SetValue(ini, QStringLiteral("LabelNbrPrint"), state.LabelNbrPrint);
    SetValue(ini, QStringLiteral("LabelName"), state.CurrentLabelType.Name);
    SetValue(ini, QStringLiteral("LabelPrinter"),
             basPrinters::StoredPrinterName(state.LabelPrinter));
    SetValue(ini, QStringLiteral("LabelOrientation"), state.LabelOrientation);
    basINI::WriteFontSpec(ini, QStringLiteral("ReturnAddressFont"), state.ReturnAddressFont);
    basINI::WriteFontSpec(ini, QStringLiteral("DeliveryAddressFont"), state.DeliveryAddressFont);
    basINI::WriteFontSpec(ini, QStringLiteral("LabelAddressFont"), state.LabelAddressFont);
    basINI::WriteBarcodeSettings(ini, state.Barcode);
}

} // namespace basSavedState
