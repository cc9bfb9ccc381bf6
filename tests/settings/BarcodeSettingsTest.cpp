#include "settings/BarcodeSettings.h"

#include "SettingsFixture.h"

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
