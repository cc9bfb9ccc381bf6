#include "settings/BarcodeSettings.h"

#include "SettingsFixture.h"

#include <QSet>
#include <thread>

using namespace basINI;

TEST_F(SettingsFixture, BarcodeSettingsFromNothingArePostnetWithNoMailerId) {
    const BarcodeSettings barcode = ReadBarcodeSettings();
    EXPECT_EQ(barcode.BarcodeKind, BarcodeSettings::kPostnet);
    EXPECT_EQ(barcode.BarcodeID, QStringLiteral("00"));
    EXPECT_EQ(barcode.ServiceTypeID, QStringLiteral("700"));
    EXPECT_TRUE(barcode.MailerID.isEmpty());
    EXPECT_EQ(barcode.SerialNumber, 0);
}

TEST_F(SettingsFixture, BarcodeSettingsWriteFiveKeysInOrderAndKeepLeadingZeros) {
    BarcodeSettings barcode;
    barcode.BarcodeKind = BarcodeSettings::kIntelligentMail;
    barcode.BarcodeID = QStringLiteral("04");
    barcode.ServiceTypeID = QStringLiteral("040");
    barcode.MailerID = QStringLiteral("012345");
    barcode.SerialNumber = 999999999;
    WriteBarcodeSettings(barcode);
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\n"
                                    "BarcodeKind=1\r\n"
                                    "IntelligentMail.BarcodeID=04\r\n"
                                    "IntelligentMail.ServiceTypeID=040\r\n"
                                    "IntelligentMail.MailerID=012345\r\n"
                                    "IntelligentMail.SerialNumber=999999999\r\n"));
    EXPECT_EQ(ReadBarcodeSettings(), barcode);
}

// A serial that does not read as a whole number must not restart the count at 0.
TEST_F(SettingsFixture, ADamagedSerialNumberReadsAsUnreadableNotZero) {
    for (const char* stored : {"abc", "12.5", "-3", "99999999999", ""}) {
        WriteRaw(QByteArray("[Plimbo]\r\nBarcodeKind=x\r\nIntelligentMail.SerialNumber=") + stored +
                 "\r\n");
        const BarcodeSettings barcode = ReadBarcodeSettings();
        EXPECT_EQ(barcode.SerialNumber, BarcodeSettings::kUnreadableSerial) << stored;
        EXPECT_EQ(barcode.BarcodeKind, BarcodeSettings::kPostnet) << stored;
        EXPECT_EQ(ReadSerialNumber(5), BarcodeSettings::kUnreadableSerial) << stored;
    }
}

TEST_F(SettingsFixture, SerialNumberIsStoredAtOnceOnlyIntoAFileThatExists) {
    EXPECT_FALSE(StoreSerialNumber(43));
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(ReadSerialNumber(7), 7);

    WriteRaw("[Plimbo]\r\nCurrTab=1\r\nIntelligentMail.SerialNumber=42\r\nLabelName=x\r\n");
    EXPECT_EQ(ReadSerialNumber(7), 42);
    EXPECT_TRUE(StoreSerialNumber(43));
    EXPECT_EQ(
        ReadRaw(),
        QByteArray("[Plimbo]\r\nCurrTab=1\r\nIntelligentMail.SerialNumber=43\r\nLabelName=x\r\n"));
}

// The window and a list command print at the same moment: each piece must still get a serial
// of its own. Two writers taking serials side by side never get the same one.
TEST_F(SettingsFixture, SerialsTakenSideBySideAreNeverShared) {
    WriteRaw("[Plimbo]\r\nIntelligentMail.SerialNumber=42\r\n");
    constexpr int kTakes = 100;
    QList<qint32> firsts[2];
    std::thread writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = std::thread([&firsts, w] {
            for (int i = 0; i < kTakes; ++i) {
                firsts[w].append(TakeSerialNumbers(0, w == 0 ? 1 : 3));
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    QSet<qint32> serials;
    for (const qint32 first : firsts[0]) {
        serials.insert(first);
    }
    for (const qint32 first : firsts[1]) {
        for (qint32 s = first; s < first + 3; ++s) {
            serials.insert(s);
        }
    }
    EXPECT_EQ(serials.size(), kTakes * 4);
    EXPECT_EQ(ReadSerialNumber(0), 42 + kTakes * 4);
}

// What does not print goes back, unless someone took serials since; a full save never moves
// the stored serial back past ones printed by another process.
TEST_F(SettingsFixture, SerialsNotPrintedGoBackOnlyWhileNobodyTookAnySince) {
    EXPECT_EQ(TakeSerialNumbers(7, 5), 7); // no settings file yet: nothing stored
    EXPECT_FALSE(QFile::exists(Path()));

    WriteRaw("[Plimbo]\r\nCurrTab=1\r\n");
    EXPECT_EQ(TakeSerialNumbers(7, 5), 7); // no key: the held serial is the first
    EXPECT_EQ(ReadSerialNumber(0), 12);
    GiveBackSerialNumbers(12, 9); // two of five printed
    EXPECT_EQ(ReadSerialNumber(0), 9);

    EXPECT_EQ(TakeSerialNumbers(0, 1), 9);
    EXPECT_EQ(TakeSerialNumbers(0, 4), 10); // another process, meanwhile
    GiveBackSerialNumbers(10, 9);           // the first one's piece did not print
    EXPECT_EQ(ReadSerialNumber(0), 14);

    BarcodeSettings held;
    held.SerialNumber = 10; // what a window read before the other process printed
    WriteBarcodeSettings(held);
    EXPECT_EQ(ReadSerialNumber(0), 14);
    held.SerialNumber = 20;
    WriteBarcodeSettings(held);
    EXPECT_EQ(ReadSerialNumber(0), 20);

    WriteRaw("[Plimbo]\r\nIntelligentMail.SerialNumber=x\r\n");
    EXPECT_EQ(TakeSerialNumbers(7, 1), BarcodeSettings::kUnreadableSerial);
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\nIntelligentMail.SerialNumber=x\r\n"));
}
