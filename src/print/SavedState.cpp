#include "SavedState.h"

#include "FeedMethod.h"
#include "settings/basINI.h"

namespace basSavedState {

namespace {

// Text that does not convert (a damaged or hand-edited file) gives the key's default rather
// than the empty state, so such a file cannot turn off the print confirmation or ask for
// zero labels.
void ReadFlag(bool& value, const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const bool flag = basINI::FlagOf(basINI::ReadINI(QString::fromLatin1(key), fallback), &ok);
    value = ok ? flag : basINI::FlagOf(fallback, nullptr);
}

void ReadNumber(qint16& value, const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const qint16 number =
        basINI::NumberOf(basINI::ReadINI(QString::fromLatin1(key), fallback), &ok);
    value = ok ? number : basINI::NumberOf(fallback, nullptr);
}

QString ReadText(const char* key, const QString& defaultValue = {}) {
    return basINI::ReadINI(QString::fromLatin1(key), defaultValue);
}

} // namespace

void ReadPrintState(MainWindowState& state, const QString& defaultPrinter) {
    ReadNumber(state.CurrTab, "CurrTab", "1");
    if (state.CurrTab < tabs::kEnvelopes || state.CurrTab > tabs::kOptions) {
        state.CurrTab = tabs::kEnvelopes;
    }
    ReadFlag(state.ConfirmPrint, "ConfirmPrint", "True");
    ReadFlag(state.PreviewFonts, "PreviewFonts", "True");
    state.DeliveryAddress = basINI::DecodeAddress(ReadText("DeliveryAddress"));
    state.ReturnAddress = basINI::DecodeAddress(ReadText("ReturnAddress"));
    ReadFlag(state.PrintReturn, "PrintReturn", "True");
    ReadFlag(state.PrintBarcode, "PrintBarcode", "False");
    state.CurrentEnvelopeType.Name = ReadText("EnvelopeName");
    state.EnvelopePrinter = ReadText("EnvelopePrinter", defaultPrinter);
    ReadNumber(state.FeedMethod, "FeedMethod", "0");
    state.ManualSource = ReadText("ManualSource");
    ReadNumber(state.FaceSelection, "FaceSelection", "0");
    if (state.FaceSelection != feed::kFaceUp && state.FaceSelection != feed::kFaceDown) {
        state.FaceSelection = feed::kFaceUp;
    }
    if (state.FeedMethod < 0 || state.FeedMethod >= feed::kMethodCount) {
        state.FeedMethod = state.FaceSelection == feed::kFaceDown ? feed::kFirstFaceDownMethod
                                                                  : feed::kFirstFaceUpMethod;
    }
    state.FeedMethod = feed::FaceClick(state.FaceSelection, state.FeedMethod).FeedMethod;
    state.LabelAddress = basINI::DecodeAddress(ReadText("LabelAddress"));
    ReadNumber(state.LabelNbrPrint, "LabelNbrPrint", "1");
    state.CurrentLabelType.Name = ReadText("LabelName");
    state.LabelPrinter = ReadText("LabelPrinter", defaultPrinter);
    ReadNumber(state.LabelOrientation, "LabelOrientation", "0");
    state.ReturnAddressFont = basINI::ReadFontSpec(QStringLiteral("ReturnAddressFont"));
    state.DeliveryAddressFont = basINI::ReadFontSpec(QStringLiteral("DeliveryAddressFont"));
    state.LabelAddressFont = basINI::ReadFontSpec(QStringLiteral("LabelAddressFont"));
    state.Barcode = basINI::ReadBarcodeSettings();
}

void WritePrintState(const MainWindowState& state) {
    using basINI::Flag;
    using basINI::WriteINI;
    WriteINI(QStringLiteral("CurrTab"), state.CurrTab);
    WriteINI(QStringLiteral("ConfirmPrint"), Flag(state.ConfirmPrint));
    WriteINI(QStringLiteral("PreviewFonts"), Flag(state.PreviewFonts));
    WriteINI(QStringLiteral("DeliveryAddress"), basINI::EncodeAddress(state.DeliveryAddress));
    WriteINI(QStringLiteral("ReturnAddress"), basINI::EncodeAddress(state.ReturnAddress));
    WriteINI(QStringLiteral("PrintReturn"), Flag(state.PrintReturn));
    WriteINI(QStringLiteral("PrintBarcode"), Flag(state.PrintBarcode));
    WriteINI(QStringLiteral("EnvelopeName"), state.CurrentEnvelopeType.Name);
    WriteINI(QStringLiteral("FeedMethod"), state.FeedMethod);
    WriteINI(QStringLiteral("FaceSelection"), state.FaceSelection);
    WriteINI(QStringLiteral("EnvelopePrinter"), state.EnvelopePrinter);
    WriteINI(QStringLiteral("ManualSource"), state.ManualSource);
    WriteINI(QStringLiteral("LabelAddress"), basINI::EncodeAddress(state.LabelAddress));
    WriteINI(QStringLiteral("LabelNbrPrint"), state.LabelNbrPrint);
    WriteINI(QStringLiteral("LabelName"), state.CurrentLabelType.Name);
    WriteINI(QStringLiteral("LabelPrinter"), state.LabelPrinter);
    WriteINI(QStringLiteral("LabelOrientation"), state.LabelOrientation);
    basINI::WriteFontSpec(QStringLiteral("ReturnAddressFont"), state.ReturnAddressFont);
    basINI::WriteFontSpec(QStringLiteral("DeliveryAddressFont"), state.DeliveryAddressFont);
    basINI::WriteFontSpec(QStringLiteral("LabelAddressFont"), state.LabelAddressFont);
    basINI::WriteBarcodeSettings(state.Barcode);
}

} // namespace basSavedState
