// The window shows before the printers are known: until they are read its printer lists hold
// the saved printers alone, and a print pressed meanwhile waits for them.
#include "MainWindowFixture.h"
#include "controls/ZEPMultiLineBox.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class MainWindowPrintersLoadingTest : public MainWindowFixture {
protected:
    void SetUp() override {
        WriteEnvelopeTypes("\"No. 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
        printers.StartLoading();
    }
    QStringList Items(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->itemText(i));
        }
        return items;
    }
    // As the sorted lists show them.
    const QStringList kAll{QStringLiteral("Office Laser"), QStringLiteral("Save as PDF")};
};

TEST_F(MainWindowPrintersLoadingTest, ListsHoldTheSavedPrintersUntilThePrintersAreRead) {
    WriteSettings("EnvelopePrinter=Office Laser\r\nLabelPrinter=Save as PDF\r\n"
                  "ManualSource=Manual feed\r\n");
    frmMain& w = Open();
    w.show();
    EXPECT_EQ(printers.waits, 0);
    EXPECT_EQ(Items(w.cboEnvelopePrinter), QStringList{QStringLiteral("Office Laser")});
    EXPECT_EQ(Items(w.cboLabelPrinter), QStringList{QStringLiteral("Save as PDF")});
    EXPECT_TRUE(printers.binQueries.isEmpty());

    printers.Finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.cboEnvelopePrinter->count() == 2; }));
    EXPECT_EQ(printers.waits, 0);
    EXPECT_EQ(Items(w.cboEnvelopePrinter), kAll);
    EXPECT_EQ(Items(w.cboLabelPrinter), kAll);
    EXPECT_EQ(w.cboEnvelopePrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(w.cboLabelPrinter->currentText(), QStringLiteral("Save as PDF"));
    // The trays are the saved printer's, with the saved pick.
    EXPECT_EQ(printers.binQueries, QStringList{QStringLiteral("Office Laser @ ipp://office")});
    EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Manual feed"));
    EXPECT_EQ(w.State().ManualSource, QStringLiteral("Manual feed"));
}

TEST_F(MainWindowPrintersLoadingTest, PrintersNotSavedAreTheDefaultOnceKnown) {
    frmMain& w = Open();
    w.show();
    EXPECT_EQ(w.cboEnvelopePrinter->count(), 0);
    EXPECT_EQ(w.cboLabelPrinter->count(), 0);
    printers.Finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.cboEnvelopePrinter->count() == 2; }));
    EXPECT_EQ(w.cboEnvelopePrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(w.cboLabelPrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Auto select (Default)"));
}

struct EarlyPrintCase {
    const char* name;
    QByteArray saved; // the settings' printer line, if any
    const char* printedOn;
};

class EarlyPrintTest : public MainWindowPrintersLoadingTest,
                       public ::testing::WithParamInterface<EarlyPrintCase> {};

TEST_P(EarlyPrintTest, WaitsForThePrintersAndPrintsToTheSavedPrinter) {
    WriteSettings("EnvelopeName=No. 10\r\nConfirmPrint=False\r\n" + GetParam().saved);
    frmMain& w = Open();
    w.show();
    w.txtDeliveryAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.cmdPrint->click();
    EXPECT_EQ(printers.waits, 1);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
    for (const QString& name : kAll) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(printers.PrinterNamed(name).ended, name == QLatin1String(GetParam().printedOn));
    }
    EXPECT_EQ(Items(w.cboEnvelopePrinter), kAll);
    EXPECT_EQ(w.cboEnvelopePrinter->currentText(), QLatin1String(GetParam().printedOn));
}

INSTANTIATE_TEST_SUITE_P(
    Printers, EarlyPrintTest,
    ::testing::Values(EarlyPrintCase{"Saved", "EnvelopePrinter=Save as PDF\r\n", "Save as PDF"},
                      EarlyPrintCase{"NoneSaved", {}, "Office Laser"}),
    [](const ::testing::TestParamInfo<EarlyPrintCase>& info) { return info.param.name; });

} // namespace
