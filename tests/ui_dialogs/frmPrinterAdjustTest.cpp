#include "ui/frmPrinterAdjust.h"

#include "settings/SettingsFile.h"
#include "support/FakePrinterCollection.h"
#include "support/FakeUserPrompts.h"
#include "support/TempAppData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Two queues, one on A4, and the built-in file printer, which takes no adjustment.
class PrinterAdjustDialogTest : public ::testing::Test {
protected:
    PrinterAdjustDialogTest() {
        printers.Add(QStringLiteral("Hall A4")).portraitSize = QSize(11906, 16838);
        printers.Add(QStringLiteral("Office Laser"));
        printers.Add(QStringLiteral("Save as PDF"));
        printers.files = {2};
        PrinterAdjustment stored;
        stored.HorizontalOffset = 0.05;
        stored.VerticalScale = 100.5;
        basINI::WritePrinterAdjustment(QStringLiteral("Office Laser"), stored);
    }

    QStringList Listed(const frmPrinterAdjust& dialog) const {
        QStringList names;
        for (int i = 0; i < dialog.cboPrinter->count(); ++i) {
            names.append(dialog.cboPrinter->itemText(i));
        }
        return names;
    }

    static void Measure(frmPrinterAdjust& dialog, const char* left, const char* top,
                        const char* right, const char* bottom) {
        dialog.txtFirstLeft->setText(QString::fromLatin1(left));
        dialog.txtFirstTop->setText(QString::fromLatin1(top));
        dialog.txtSecondRight->setText(QString::fromLatin1(right));
        dialog.txtSecondBottom->setText(QString::fromLatin1(bottom));
    }

    TempAppData appData;
    FakeUserPrompts prompts;
    FakePrinterCollection printers;
};

TEST_F(PrinterAdjustDialogTest, ListsThePrintQueuesAndShowsTheChosenOnesAdjustment) {
    frmPrinterAdjust dialog(printers, prompts, QStringLiteral("office laser"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer Adjustment"));
    EXPECT_EQ(Listed(dialog),
              (QStringList{QStringLiteral("Hall A4"), QStringLiteral("Office Laser")}));
    EXPECT_EQ(dialog.cboPrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(dialog.txtOffsetX->text(), QStringLiteral("0.050"));
    EXPECT_EQ(dialog.txtOffsetY->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dialog.txtScaleX->text(), QStringLiteral("100.00"));
    EXPECT_EQ(dialog.txtScaleY->text(), QStringLiteral("100.50"));
    EXPECT_FALSE(dialog.chkTurnLandscape->isChecked());
    EXPECT_EQ(dialog.txtOffsetX->accessibleName(), QStringLiteral("Move across"));

    // A4 paper measures in millimetres, and its printer has no adjustment yet.
    dialog.cboPrinter->setCurrentIndex(0);
    EXPECT_EQ(dialog.txtOffsetX->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dialog.txtScaleY->text(), QStringLiteral("100.00"));
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Move &across (mm):");
    }));
}

TEST_F(PrinterAdjustDialogTest, ComputeShowsTheResultAndOnlyOkStoresIt) {
    frmPrinterAdjust dialog(printers, prompts, QStringLiteral("Hall A4"));
    // 2 mm too far right, 1 mm too high, on A4 with crosses 25 mm from the corners.
    Measure(dialog, "27", "24", "23", "26");
    dialog.cmdCompute->click();
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    EXPECT_EQ(dialog.txtOffsetX->text(), QStringLiteral("-2.00"));
    EXPECT_EQ(dialog.txtOffsetY->text(), QStringLiteral("1.00"));
    EXPECT_EQ(dialog.txtScaleX->text(), QStringLiteral("100.00"));
    EXPECT_TRUE(dialog.lblResult->text().startsWith(QStringLiteral("Computed: -2.0 mm across")))
        << dialog.lblResult->text().toStdString();
    EXPECT_TRUE(basINI::ReadPrinterAdjustment(QStringLiteral("Hall A4")).IsNone());

    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    const PrinterAdjustment stored = basINI::ReadPrinterAdjustment(QStringLiteral("Hall A4"));
    EXPECT_NEAR(stored.HorizontalOffset, -2 / 25.4, 1e-9);
    EXPECT_NEAR(stored.VerticalOffset, 1 / 25.4, 1e-9);
    EXPECT_EQ(stored.HorizontalScale, 100);
}

TEST_F(PrinterAdjustDialogTest, NonsenseIsRefusedWithAMessageAndNothingChanges) {
    frmPrinterAdjust dialog(printers, prompts, QStringLiteral("Office Laser"));
    // Both crosses measured 4 in from the left edge: a scale of 0.
    Measure(dialog, "4", "1", "4.5", "1");
    dialog.cmdCompute->click();
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos.first().startsWith(
        QStringLiteral("The measured distances give a horizontal scale of 0.0 %")));
    EXPECT_EQ(dialog.txtOffsetX->text(), QStringLiteral("0.050"));

    Measure(dialog, "1", "x", "1", "1");
    dialog.cmdCompute->click();
    ASSERT_EQ(prompts.infos.size(), 2);
    EXPECT_EQ(prompts.infos.last(),
              QStringLiteral("The top cross's distance from the top edge must be a number."));

    // A typed scale outside 90 to 110 % is not stored.
    dialog.txtScaleX->setText(QStringLiteral("120"));
    dialog.cmdOK->click();
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(prompts.infos.last(), QStringLiteral("Width must be between 90 and 110 %."));
    EXPECT_DOUBLE_EQ(basINI::ReadPrinterAdjustment(QStringLiteral("Office Laser")).HorizontalScale,
                     100);
}

TEST_F(PrinterAdjustDialogTest, TestPagesPrintPlainOrWithTheAdjustmentShown) {
    frmPrinterAdjust dialog(printers, prompts, QStringLiteral("Office Laser"));
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    dialog.cmdTestPage->click();
    EXPECT_TRUE(laser.ended);
    ASSERT_FALSE(laser.adjustments.isEmpty());
    EXPECT_TRUE(laser.adjustments.last().IsNone());

    dialog.txtOffsetY->setText(QStringLiteral("-0.02"));
    dialog.chkTurnLandscape->setChecked(true);
    dialog.cmdAdjustedPage->click();
    const PrinterAdjustment used = laser.adjustments.last();
    EXPECT_DOUBLE_EQ(used.HorizontalOffset, 0.05);
    EXPECT_DOUBLE_EQ(used.VerticalOffset, -0.02);
    EXPECT_TRUE(used.TurnLandscape);
    // Printing stores nothing.
    EXPECT_FALSE(basINI::ReadPrinterAdjustment(QStringLiteral("Office Laser")).TurnLandscape);
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(PrinterAdjustDialogTest, ResetAndOkLeaveAPrinterWithoutKeysAlone) {
    frmPrinterAdjust dialog(printers, prompts, QStringLiteral("Hall A4"));
    dialog.cmdOK->click();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(basINI::ReadINI(QStringLiteral("PrinterAdjustment.Hall%20A4.HorizontalScale"),
                              QStringLiteral("missing")),
              QStringLiteral("missing"));

    frmPrinterAdjust again(printers, prompts, QStringLiteral("Office Laser"));
    again.cmdReset->click();
    EXPECT_EQ(again.txtOffsetX->text(), QStringLiteral("0.000"));
    again.cmdOK->click();
    EXPECT_TRUE(basINI::ReadPrinterAdjustment(QStringLiteral("Office Laser")).IsNone());
}

} // namespace
