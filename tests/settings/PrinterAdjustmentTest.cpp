#include "settings/PrinterAdjustment.h"

#include "SettingsFixture.h"

using namespace basINI;

TEST_F(SettingsFixture, AQueueWithoutKeysHasNoAdjustment) {
    WriteRaw("[Plimbo]\r\nCurrTab=1\r\n");
    EXPECT_TRUE(ReadPrinterAdjustment(QStringLiteral("Office")).IsNone());
}

TEST_F(SettingsFixture, AdjustmentsAreStoredPerQueueAfterTheExistingKeys) {
    WriteRaw("[Plimbo]\r\nCurrTab=1\r\nLabelName=x\r\n");
    PrinterAdjustment office;
    office.HorizontalOffset = 0.0625;
    office.VerticalOffset = -0.04;
    office.HorizontalScale = 100.5;
    office.VerticalScale = 99.25;
    office.TurnLandscape = true;
    WritePrinterAdjustment(QStringLiteral("Office"), office);
    PrinterAdjustment hall;
    hall.VerticalOffset = 0.1;
    WritePrinterAdjustment(QStringLiteral("Hall_2"), hall);

    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\nCurrTab=1\r\nLabelName=x\r\n"
                                    "PrinterAdjustment.Office.HorizontalOffset=0.0625\r\n"
                                    "PrinterAdjustment.Office.VerticalOffset=-0.04\r\n"
                                    "PrinterAdjustment.Office.HorizontalScale=100.5\r\n"
                                    "PrinterAdjustment.Office.VerticalScale=99.25\r\n"
                                    "PrinterAdjustment.Office.TurnLandscape=-1\r\n"
                                    "PrinterAdjustment.Hall_2.HorizontalOffset=0\r\n"
                                    "PrinterAdjustment.Hall_2.VerticalOffset=0.1\r\n"
                                    "PrinterAdjustment.Hall_2.HorizontalScale=100\r\n"
                                    "PrinterAdjustment.Hall_2.VerticalScale=100\r\n"
                                    "PrinterAdjustment.Hall_2.TurnLandscape=0\r\n"));
    EXPECT_EQ(ReadPrinterAdjustment(QStringLiteral("Office")), office);
    EXPECT_EQ(ReadPrinterAdjustment(QStringLiteral("Hall_2")), hall);
    // Queue names ignore letter case, as CUPS does.
    EXPECT_EQ(ReadPrinterAdjustment(QStringLiteral("OFFICE")), office);
    EXPECT_TRUE(ReadPrinterAdjustment(QStringLiteral("Hall")).IsNone());
}

// A name comes from the print server: whatever it holds, it stays inside its own keys.
TEST_F(SettingsFixture, AnyQueueNameRoundTripsWithoutBreakingTheFile) {
    const QStringList names{QStringLiteral("a=b"),
                            QStringLiteral("[Plimbo]"),
                            QStringLiteral("line\r\nCurrTab=9"),
                            QStringLiteral("dot.Office"),
                            QStringLiteral("Office.HorizontalOffset"),
                            QStringLiteral(" spaced ; comment"),
                            QStringLiteral("100%"),
                            QStringLiteral("Bürodrucker"),
                            QString()};
    WriteRaw("[Plimbo]\r\nCurrTab=1\r\n");
    PrinterAdjustment adjustment;
    for (qsizetype i = 0; i < names.size(); ++i) {
        adjustment.HorizontalOffset = 0.01 * double(i + 1);
        WritePrinterAdjustment(names.at(i), adjustment);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_DOUBLE_EQ(ReadPrinterAdjustment(names.at(i)).HorizontalOffset, 0.01 * double(i + 1))
            << names.at(i).toStdString();
        const QString keyName = AdjustmentKeyName(names.at(i));
        for (const QChar c : keyName) {
            EXPECT_TRUE(c.isLetterOrNumber() || c == u'%' || c == u'-' || c == u'_')
                << keyName.toStdString();
        }
    }
    EXPECT_EQ(ReadINI(QStringLiteral("CurrTab"), {}), QStringLiteral("1"));
    EXPECT_EQ(ReadRaw().count("\r\n"), 2 + 5 * names.size());
}

TEST_F(SettingsFixture, AdjustmentValuesOutsideTheirRangeReadAsTheirDefault) {
    struct Case {
        const char* stored;
        PrinterAdjustment expected;
    };
    PrinterAdjustment shifted;
    shifted.HorizontalOffset = -1;
    PrinterAdjustment scaled;
    scaled.VerticalScale = 90;
    PrinterAdjustment turned;
    turned.TurnLandscape = true;
    const QList<Case> cases{
        {"HorizontalOffset=abc", {}},     {"HorizontalOffset=1.5", {}},
        {"HorizontalOffset=-1", shifted}, {"HorizontalOffset=nan", {}},
        {"VerticalOffset=inf", {}},       {"HorizontalScale=0", {}},
        {"HorizontalScale=110.01", {}},   {"VerticalScale=90", scaled},
        {"VerticalScale=", {}},           {"TurnLandscape=maybe", {}},
        {"TurnLandscape=True", turned},
    };
    for (const Case& c : cases) {
        WriteRaw(QByteArray("[Plimbo]\r\nPrinterAdjustment.Q.") + c.stored + "\r\n");
        EXPECT_EQ(ReadPrinterAdjustment(QStringLiteral("Q")), c.expected) << c.stored;
    }
}
