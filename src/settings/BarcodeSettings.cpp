#include "BarcodeSettings.h"

#include "SettingsFile.h"
#include "ValueForms.h"

#include <QFileInfo>
#include <algorithm>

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
    UpdateINI(kSerialKey, [&barcode](const std::optional<QString>& stored) {
        const qint32 newest = stored ? SerialOf(*stored) : BarcodeSettings::kUnreadableSerial;
        return std::optional<QString>(QString::number(std::max(newest, barcode.SerialNumber)));
    });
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

qint32 TakeSerialNumbers(qint32 held, qint32 count) {
    if (!QFileInfo::exists(SettingsFile())) {
        return held;
    }
    qint32 first = held;
    UpdateINI(kSerialKey, [&](const std::optional<QString>& stored) -> std::optional<QString> {
        first = stored ? SerialOf(*stored) : held;
        if (first == BarcodeSettings::kUnreadableSerial) {
            return std::nullopt;
        }
        return QString::number(qint64(first) + count);
    });
    return first;
}

void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) {
    if (next < 0 || next >= takenUpTo || !QFileInfo::exists(SettingsFile())) {
        return;
    }
    UpdateINI(kSerialKey, [&](const std::optional<QString>& stored) -> std::optional<QString> {
        if (!stored || SerialOf(*stored) != takenUpTo) {
            return std::nullopt;
        }
        return QString::number(next);
    });
}

} // namespace basINI
