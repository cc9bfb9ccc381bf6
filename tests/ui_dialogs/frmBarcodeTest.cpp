#include "ui/frmBarcode.h"

#include "support/FakeUserPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BarcodeSettings Saved() {
    BarcodeSettings barcode;
    barcode.BarcodeKind = BarcodeSettings::kIntelligentMail;
    barcode.BarcodeID = QStringLiteral("00");
    barcode.ServiceTypeID = QStringLiteral("040");
    barcode.MailerID = QStringLiteral("012345");
    barcode.SerialNumber = 42;
    return barcode;
}

class BarcodeDialogTest : public ::testing::Test {
protected:
    FakeUserPrompts prompts;
    frmBarcode dialog{Saved(), prompts};
};

} // namespace

TEST_F(BarcodeDialogTest, ShowsTheSettingsAndOkKeepsThem) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Barcode"));
    EXPECT_TRUE(dialog.optBarcodeKind[1]->isChecked());
    EXPECT_EQ(dialog.txtBarcodeID->text(), QStringLiteral("00"));
    EXPECT_EQ(dialog.txtServiceTypeID->text(), QStringLiteral("040"));
    EXPECT_EQ(dialog.txtMailerID->text(), QStringLiteral("012345"));
    EXPECT_EQ(dialog.txtSerialNumber->text(), QStringLiteral("42"));
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.Barcode, Saved());
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(BarcodeDialogTest, PostnetAndAListedServiceTypeAreTakenAndCancelKeepsNothing) {
    dialog.optBarcodeKind[0]->setChecked(true);
    // Choosing a listed service type puts its code in the box.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(dialog.cboServiceType, Qt::Key_Down);
    }
    EXPECT_EQ(dialog.cboServiceType->currentIndex(), 2);
    EXPECT_EQ(dialog.txtServiceTypeID->text(), QStringLiteral("702"));
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.Barcode.BarcodeKind, BarcodeSettings::kPostnet);
    EXPECT_EQ(dialog.Barcode.ServiceTypeID, frmBarcode::CommonServiceTypes().at(2).left(3));

    frmBarcode other(Saved(), prompts);
    other.txtMailerID->setText(QStringLiteral("999999999"));
    other.cmdCancel->click();
    EXPECT_TRUE(other.Canceled);
    EXPECT_EQ(other.Barcode, Saved());
}

TEST_F(BarcodeDialogTest, WithoutAMailerIdTheFieldsAreKept) {
    dialog.txtMailerID->clear();
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_TRUE(dialog.Barcode.MailerID.isEmpty());
    EXPECT_TRUE(prompts.all.isEmpty());
}

struct RefusedCase {
    const char* what;
    QLineEdit* frmBarcode::*box;
    const char* text;
    const char* field; // the message names it
};

class BarcodeDialogRefusalTest : public BarcodeDialogTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(BarcodeDialogRefusalTest, NamesTheFieldAndPutsTheFocusOnIt) {
    const RefusedCase& c = GetParam();
    dialog.show();
    QLineEdit* field = dialog.*(c.box);
    field->setText(QString::fromLatin1(c.text));
    dialog.txtBarcodeID->setFocus();
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(dialog.Barcode, Saved());
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos.first().contains(QString::fromLatin1(c.field)))
        << prompts.infos.first().toStdString();
    EXPECT_EQ(dialog.focusWidget(), field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BarcodeDialogRefusalTest,
    testing::Values(
        RefusedCase{"BarcodeIdSecondDigit", &frmBarcode::txtBarcodeID, "05", "barcode ID"},
        RefusedCase{"BarcodeIdOneDigit", &frmBarcode::txtBarcodeID, "1", "barcode ID"},
        RefusedCase{"ServiceTwoDigits", &frmBarcode::txtServiceTypeID, "70", "service type ID"},
        RefusedCase{"MailerFiveDigits", &frmBarcode::txtMailerID, "12345", "mailer ID"},
        RefusedCase{"MailerNineBelow900000000", &frmBarcode::txtMailerID, "123456789", "mailer ID"},
        RefusedCase{"SerialEmpty", &frmBarcode::txtSerialNumber, "", "serial number"},
        RefusedCase{"PasteTooShort", &frmBarcode::txtPaste, "1234", "pasted code"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

TEST_F(BarcodeDialogTest, ASerialTooLongForANineDigitMailerIdIsRefused) {
    dialog.txtMailerID->setText(QStringLiteral("912345678"));
    dialog.txtSerialNumber->setText(QStringLiteral("1000000"));
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.Canceled);
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos.first().contains(QStringLiteral("serial number")));
    dialog.txtSerialNumber->setText(QStringLiteral("999999"));
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.Barcode.SerialNumber, 999999);
}

TEST_F(BarcodeDialogTest, APastedTrackingCodeIsSplitIntoTheFields) {
    dialog.optBarcodeKind[0]->setChecked(true);
    QTest::keyClicks(dialog.txtPaste, QStringLiteral("01 040 912345678 000077-62704"));
    EXPECT_TRUE(dialog.optBarcodeKind[1]->isChecked());
    EXPECT_EQ(dialog.txtBarcodeID->text(), QStringLiteral("01"));
    EXPECT_EQ(dialog.txtServiceTypeID->text(), QStringLiteral("040"));
    EXPECT_EQ(dialog.txtMailerID->text(), QStringLiteral("912345678"));
    EXPECT_EQ(dialog.txtSerialNumber->text(), QStringLiteral("77"));
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.Barcode.MailerID, QStringLiteral("912345678"));
    EXPECT_EQ(dialog.Barcode.SerialNumber, 77);
}

TEST_F(BarcodeDialogTest, TheNumberBoxesTakeOnlyDigits) {
    dialog.txtMailerID->clear();
    QTest::keyClicks(dialog.txtMailerID, QStringLiteral("12a3-4 5678901"));
    EXPECT_EQ(dialog.txtMailerID->text(), QStringLiteral("123456789"));
    dialog.txtBarcodeID->clear();
    QTest::keyClicks(dialog.txtBarcodeID, QStringLiteral("x123"));
    EXPECT_EQ(dialog.txtBarcodeID->text(), QStringLiteral("12"));
}
