#include "BarcodeSettings.h"

#include "SettingsFile.h"
#include "ValueForms.h"

#include <QFileInfo>

namespace basINI {

namespace {

const QString kKindKey = QStringLiteral("BarcodeKind");
const QString kBarcodeIdKey = QStringLiteral("IntelligentMail.BarcodeID");
const QString kServiceTypeKey = QStringLiteral("IntelligentMail.ServiceTypeID");
const QString kMailerIdKey = QStringLiteral("IntelligentMail.MailerID");
const QString kSerialKey = QStringLiteral("IntelligentMail.SerialNumber");

qint32 SerialOf(const QString& text) {
    bool ok = false;
    const qint32 serial = LongNumberOf(text, &ok);
    // Only whole numbers: a fraction would be rounded to a serial never stored.
    bool parsed = false;
    const double exact = NumberOfText(text, &parsed);
    if (!ok || !parsed || exact != double(serial) || serial < 0) {
        return BarcodeSettings::kUnreadableSerial;
    }
    return serial;
}

} // namespace

BarcodeSettings ReadBarcodeSettings() {
    BarcodeSettings barcode;
    bool ok = false;
    const qint16 kind = NumberOf(ReadINI(kKindKey, QString::number(barcode.BarcodeKind)), &ok);
    barcode.BarcodeKind = ok ? kind : BarcodeSettings::kPostnet;
    barcode.BarcodeID = ReadINI(kBarcodeIdKey, barcode.BarcodeID);
    barcode.ServiceTypeID = ReadINI(kServiceTypeKey, barcode.ServiceTypeID);
    barcode.MailerID = ReadINI(kMailerIdKey, barcode.MailerID);
    barcode.SerialNumber = SerialOf(ReadINI(kSerialKey, QString::number(barcode.SerialNumber)));
    return barcode;
}

void WriteBarcodeSettings(const BarcodeSettings& barcode) {
    WriteINI(kKindKey, barcode.BarcodeKind);
    WriteINI(kBarcodeIdKey, barcode.BarcodeID);
    WriteINI(kServiceTypeKey, barcode.ServiceTypeID);
    WriteINI(kMailerIdKey, barcode.MailerID);
    WriteINI(kSerialKey, barcode.SerialNumber);
}

qint32 ReadSerialNumber(qint32 held) {
    return SerialOf(ReadINI(kSerialKey, QString::number(held)));
}

bool StoreSerialNumber(qint32 next) {
    if (!QFileInfo::exists(SettingsFile())) {
        return false;
    }
    WriteINI(kSerialKey, next);
    return true;
}

} // namespace basINI
