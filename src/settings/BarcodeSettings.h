#pragma once

#include <QString>
#include <QtGlobal>

class IniFile;

// Which barcode "Print Barcode" prints, and the fields of the Intelligent Mail barcode. The
// identifiers are kept as the digits typed, leading zeros and all; whether they are valid is
// the barcode's question, asked when it is made, so a hand-edited value is never changed
// here.
struct BarcodeSettings {
    static constexpr qint16 kPostnet = 0;
    static constexpr qint16 kIntelligentMail = 1;
    // A serial number that could not be read: no barcode is made with it.
    static constexpr qint32 kUnreadableSerial = -1;

    qint16 BarcodeKind = kPostnet;
    QString BarcodeID = QStringLiteral("00");
    QString ServiceTypeID = QStringLiteral("700");
    QString MailerID;        // empty until the user sets one
    qint32 SerialNumber = 0; // the serial of the next piece printed

    friend bool operator==(const BarcodeSettings&, const BarcodeSettings&) = default;
};

namespace basINI {

// The keys BarcodeKind (0 POSTNET, 1 Intelligent Mail), IntelligentMail.BarcodeID,
// IntelligentMail.ServiceTypeID, IntelligentMail.MailerID and IntelligentMail.SerialNumber;
// a missing key gives the default above. A kind that is not a number gives POSTNET; a serial
// that is not a whole number from 0 up gives kUnreadableSerial rather than 0, which would
// repeat serials already printed.
BarcodeSettings ReadBarcodeSettings();
// The same from a settings file already read.
BarcodeSettings ReadBarcodeSettings(const IniFile& ini);

// Writes the five keys in that order. The serial never moves back: one stored meanwhile by
// another process's print is newer than the one held.
void WriteBarcodeSettings(const BarcodeSettings& barcode);
// The same into a settings file's contents read under the lock, to be saved by EditINI.
void WriteBarcodeSettings(IniFile& ini, const BarcodeSettings& barcode);

// The stored serial of the next piece; held when the key is missing.
qint32 ReadSerialNumber(qint32 held);
// The same from a settings file already read.
qint32 ReadSerialNumber(const IniFile& ini, qint32 held);

// Stores the serial of the next piece at once, so that a piece printed later (by this run or
// a list command) never repeats one. A settings file that does not exist yet is left to the
// first full save, so that it gets its keys in their usual order; false then.
bool StoreSerialNumber(qint32 next);

// Takes count serials for pieces about to print and gives the first: the stored serial (held
// when none is stored), with first + count stored in the same step under the settings file's
// lock, so the window and a list command printing at the same moment never share one.
// kUnreadableSerial, with nothing stored, when the stored serial cannot be read. Without a
// settings file yet, held is given and nothing stored (as StoreSerialNumber).
qint32 TakeSerialNumbers(qint32 held, qint32 count);

// Gives back the serials from next up to takenUpTo that did not print, so the next piece
// takes them; only while the stored serial is still takenUpTo (nobody has taken any since),
// or the serials would be handed out twice.
void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next);

} // namespace basINI
