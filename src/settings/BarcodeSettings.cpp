#include "BarcodeSettings.h"

#include "IniFile.h"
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
    return ReadBarcodeSettings(IniFile::Load(SettingsFile()));
}

BarcodeSettings ReadBarcodeSettings(const IniFile& ini) {
    BarcodeSettings barcode;
    bool ok = false;
    const qint16 kind =
        NumberOf(ReadValue(ini, kKindKey, QString::number(barcode.BarcodeKind)), &ok);
    barcode.BarcodeKind = ok ? kind : BarcodeSettings::kPostnet;
    barcode.BarcodeID = ReadValue(ini, kBarcodeIdKey, barcode.BarcodeID);
    barcode.ServiceTypeID = ReadValue(ini, kServiceTypeKey, barcode.ServiceTypeID);
    barcode.MailerID = ReadValue(ini, kMailerIdKey, barcode.MailerID);
    barcode.SerialNumber = ReadSerialNumber(ini, barcode.SerialNumber);
    return barcode;
}

void WriteBarcodeSettings(const BarcodeSettings& barcode) {
    EditINI([&barcode](IniFile& ini) {
        WriteBarcodeSettings(ini, barcode);
        return true;
    });
}

void WriteBarcodeSettings(IniFile& ini, const BarcodeSettings& barcode) {
    // The stored serial, from the contents the caller read under the lock and saves.
    const qint32 newest = ReadSerialNumber(ini, BarcodeSettings::kUnreadableSerial);
    SetValue(ini, kKindKey, barcode.BarcodeKind);
    SetValue(ini, kBarcodeIdKey, barcode.BarcodeID);
    SetValue(ini, kServiceTypeKey, barcode.ServiceTypeID);
    SetValue(ini, kMailerIdKey, barcode.MailerID);
    SetValue(ini, kSerialKey, QString::number(std::max(newest, barcode.SerialNumber)));
}

qint32 ReadSerialNumber(qint32 held) {
    return ReadSerialNumber(IniFile::Load(SettingsFile()), held);
}

qint32 ReadSerialNumber(const IniFile& ini, qint32 held) {
    return SerialOf(ReadValue(ini, kSerialKey, QString::number(held)));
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
