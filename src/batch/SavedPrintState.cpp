#include "SavedPrintState.h"

#include "settings/basINI.h"

namespace savedprintstate {

namespace {

bool ReadFlag(const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const bool flag = basINI::FlagOf(basINI::ReadINI(QString::fromLatin1(key), fallback), &ok);
    return ok ? flag : basINI::FlagOf(fallback, nullptr);
}

qint16 ReadNumber(const char* key, const char* defaultValue) {
    const QString fallback = QString::fromLatin1(defaultValue);
    bool ok = false;
    const qint16 number =
        basINI::NumberOf(basINI::ReadINI(QString::fromLatin1(key), fallback), &ok);
    return ok ? number : basINI::NumberOf(fallback, nullptr);
}

QString ReadText(const char* key, const QString& defaultValue = {}) {
    return basINI::ReadINI(QString::fromLatin1(key), defaultValue);
}

} // namespace

MainWindowState Load(const QString& defaultPrinter) {
    MainWindowState state;
    state.ConfirmPrint = ReadFlag("ConfirmPrint", "True");
    state.DeliveryAddress = basINI::DecodeAddress(ReadText("DeliveryAddress"));
    state.ReturnAddress = basINI::DecodeAddress(ReadText("ReturnAddress"));
    state.PrintReturn = ReadFlag("PrintReturn", "True");
    state.PrintBarcode = ReadFlag("PrintBarcode", "False");
    state.CurrentEnvelopeType.Name = ReadText("EnvelopeName");
    state.EnvelopePrinter = ReadText("EnvelopePrinter", defaultPrinter);
    state.FeedMethod = ReadNumber("FeedMethod", "0");
    state.ManualSource = ReadText("ManualSource");
    state.FaceSelection = ReadNumber("FaceSelection", "0");
    state.LabelAddress = basINI::DecodeAddress(ReadText("LabelAddress"));
    state.CurrentLabelType.Name = ReadText("LabelName");
    state.LabelPrinter = ReadText("LabelPrinter", defaultPrinter);
    state.LabelOrientation = ReadNumber("LabelOrientation", "0");
    state.ReturnAddressFont = basINI::ReadFontSpec(QStringLiteral("ReturnAddressFont"));
    state.DeliveryAddressFont = basINI::ReadFontSpec(QStringLiteral("DeliveryAddressFont"));
    state.LabelAddressFont = basINI::ReadFontSpec(QStringLiteral("LabelAddressFont"));
    state.Barcode = basINI::ReadBarcodeSettings();
    return state;
}

} // namespace savedprintstate
