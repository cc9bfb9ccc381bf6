#include "MainWindowFixture.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "store/basLabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using MainWindowPrintTest = MainWindowFixture;

TEST_F(MainWindowPrintTest, ALabelRunAdvancesTheStartFieldsAndTheStore) {
    WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
    WriteSettings("LabelName=Three across\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                  "ConfirmPrint=False\r\n");
    frmMain& w = Open();
    ASSERT_EQ(w.cboLabelTypes->currentIndex(), 0);
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtNbrPrint->SetValue(5);
    w.cmdPrint->click();
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.txtStartColumn->Value(), 3);
    EXPECT_EQ(w.txtStartRow->Value(), 2);
    RecordingPrinter& pdf = printers.PrinterNamed(QStringLiteral("Save as PDF"));
    EXPECT_EQ(pdf.CountOf(QStringLiteral("Print")), 10);
    EXPECT_TRUE(pdf.ended);
    LabelType stored;
    stored.ID = 1;
    ASSERT_TRUE(w.Labels().GetLabelType(stored));
    EXPECT_EQ(stored.StartColumn, 3);
    EXPECT_EQ(stored.StartRow, 2);
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("system:SystemAsterisk")});
}

// A label run shows the state again, which selects the envelope printer again; that is not
// another printer, so a tray picked by hand stays picked, in the window and in the file.
TEST_F(MainWindowPrintTest, AHandPickedTrayStandsThroughLabelRunsAndRestarts) {
    WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
    WriteSettings("LabelName=Three across\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                  "ConfirmPrint=False\r\n");
    {
        frmMain& w = Open();
        w.cboPrinterSource->setCurrentIndex(
            w.cboPrinterSource->findText(QStringLiteral("Manual feed")));
        Close();
    }
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        frmMain& w = Open();
        EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Manual feed"));
        w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
        w.cmdPrint->click();
        ASSERT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Manual feed"));
        EXPECT_EQ(w.cboPrinterSource->count(), 3);
        EXPECT_EQ(w.SelectedPaperBin(), 4);
        Close();
        EXPECT_EQ(Setting("ManualSource"), QStringLiteral("Manual feed"));
    }
}

// Another envelope printer ends the pick: coming back to the first one selects its default.
TEST_F(MainWindowPrintTest, AnotherEnvelopePrinterEndsTheHandPickedTray) {
    frmMain& w = Open();
    w.cboPrinterSource->setCurrentIndex(
        w.cboPrinterSource->findText(QStringLiteral("Manual feed")));
    w.cboEnvelopePrinter->setCurrentIndex(
        w.cboEnvelopePrinter->findText(QStringLiteral("Save as PDF")));
    EXPECT_TRUE(w.State().ManualSource.isEmpty());
    w.cboEnvelopePrinter->setCurrentIndex(
        w.cboEnvelopePrinter->findText(QStringLiteral("Office Laser")));
    EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Auto select (Default)"));
    Close();
    EXPECT_EQ(Setting("ManualSource"), QString());
}

TEST_F(MainWindowPrintTest, AFailedLabelRunLeavesTheStoredPositionAndShowsIt) {
    WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
    WriteSettings("LabelName=Three across\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                  "ConfirmPrint=False\r\n");
    frmMain& w = Open();
    printers.PrinterNamed(QStringLiteral("Save as PDF")).ThrowOn(QStringLiteral("EndDoc"));
    w.txtStartColumn->SetValue(2);
    w.cmdPrint->click();
    EXPECT_EQ(prompts.infos, QStringList{QStringLiteral("The printer stopped.")});
    // Showing the state again re-selects the type, which reloads its stored position.
    EXPECT_EQ(w.txtStartColumn->Value(), 1);
    LabelType stored;
    stored.ID = 1;
    ASSERT_TRUE(w.Labels().GetLabelType(stored));
    EXPECT_EQ(stored.StartColumn, 1);
}

TEST_F(MainWindowPrintTest, PrintingAnEnvelopeAsksFirstAndUsesThePickedTray) {
    WriteEnvelopeTypes("\"No. 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
    WriteSettings("EnvelopeName=No. 10\r\nFeedMethod=3\r\n");
    frmMain& w = Open();
    w.txtDeliveryAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtReturnAddress->SetText(QStringLiteral("Bo"));
    w.cboPrinterSource->setCurrentIndex(
        w.cboPrinterSource->findText(QStringLiteral("Manual feed")));
    prompts.Answer({UserPrompts::kNo});
    w.cmdPrint->click();
    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral("Are you sure you want to print this envelope?")});
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    EXPECT_EQ(laser.CountOf(QStringLiteral("Print")), 0);

    prompts.Answer({UserPrompts::kYes});
    w.cmdPrint->click();
    EXPECT_EQ(laser.paperBin, 4);
    EXPECT_EQ(laser.orientation, Printer::kPortrait);
    const QList<PrintedLine> lines = laser.Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text, QStringLiteral("Bo"));
    EXPECT_DOUBLE_EQ(lines[0].x, 360);
    EXPECT_DOUBLE_EQ(lines[1].x, 4.25 * 1440);
    EXPECT_DOUBLE_EQ(lines[1].y, 2 * 1440);
    EXPECT_TRUE(laser.ended);
}

TEST_F(MainWindowPrintTest, AMissingPrinterChoiceSendsTheUserToTheOptionsPage) {
    WriteEnvelopeTypes("\"No. 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
    WriteSettings("EnvelopeName=No. 10\r\nEnvelopePrinter=Gone Printer\r\nConfirmPrint=0\r\n");
    frmMain& w = Open();
    w.show();
    w.cmdPrint->click();
    EXPECT_EQ(prompts.infos, QStringList{QStringLiteral(
                                 "The printer to use for printing envelopes must be selected.")});
    EXPECT_EQ(w.State().CurrTab, 3);
    EXPECT_TRUE(w.Tab95Page[2]->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
}

// A number typed on the Labels page that cannot print: the message, then the cursor in that
// box, with nothing asked and nothing printed, although Confirm before print is on.
struct TypedBoxCase {
    const char* label;
    double count, column, row;
    const char* box;
    const char* message;
};

class MainWindowTypedBoxTest : public MainWindowFixture,
                               public ::testing::WithParamInterface<TypedBoxCase> {};

TEST_P(MainWindowTypedBoxTest, IsRefusedWithTheCursorInTheBox) {
    const TypedBoxCase& c = GetParam();
    WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
    WriteSettings("LabelName=Three across\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                  "ConfirmPrint=True\r\n");
    frmMain& w = Open();
    w.show();
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtNbrPrint->SetValue(c.count);
    w.txtStartColumn->SetValue(c.column);
    w.txtStartRow->SetValue(c.row);
    w.cmdPrint->setFocus();

    w.cmdPrint->click();

    EXPECT_EQ(prompts.infos, QStringList{QString::fromUtf8(c.message)}) << c.label;
    EXPECT_TRUE(prompts.questions.isEmpty()) << c.label;
    EXPECT_TRUE(printers.PrinterNamed(QStringLiteral("Save as PDF")).calls.isEmpty()) << c.label;
    auto* box = w.findChild<ZEPTextBox*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(box->Edit())) << c.label;
    LabelType stored;
    stored.ID = 1;
    ASSERT_TRUE(w.Labels().GetLabelType(stored));
    EXPECT_EQ(stored.StartColumn, 1);
    EXPECT_EQ(stored.StartRow, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MainWindowTypedBoxTest,
    ::testing::Values(
        TypedBoxCase{"nothing to print", 0, 1, 1, "txtNbrPrint",
                     "There is nothing to print: Number to print is 0."},
        TypedBoxCase{"a negative number", -4, 1, 1, "txtNbrPrint",
                     "There is nothing to print: Number to print is -4."},
        TypedBoxCase{"column 5 of 3", 1, 5, 1, "txtStartColumn",
                     "Start at column must be between 1 and 3: the label type \"Three across\" "
                     "has 3 columns and 10 rows."},
        TypedBoxCase{"row 12 of 10", 1, 1, 12, "txtStartRow",
                     "Start at row must be between 1 and 10: the label type \"Three across\" has "
                     "3 columns and 10 rows."}));

// A data file from before the type dialog's checks may hold a type without labels: it loads
// and is kept as it is, and printing with it is refused instead of giving blank pages.
TEST_F(MainWindowPrintTest, AStoredTypeWithoutLabelsIsKeptButNotPrinted) {
    const QByteArray broken = "\"Broken\",-5,-2,0.5,0.25,0,-3,1,1\r\n";
    WriteLabelTypes(broken);
    WriteSettings("LabelName=Broken\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                  "ConfirmPrint=False\r\n");
    frmMain& w = Open();
    w.show();
    ASSERT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Broken"));
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtNbrPrint->SetValue(3);

    w.cmdPrint->click();

    EXPECT_EQ(prompts.infos, QStringList{QStringLiteral(
                                 "The label type \"Broken\" cannot be printed: Label Height is 0 "
                                 "and must be greater than 0. Change the type to correct it.")});
    EXPECT_TRUE(printers.PrinterNamed(QStringLiteral("Save as PDF")).calls.isEmpty());
    EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.cboLabelTypes));
    Close();
    QFile file(Paths().LabelDataFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "\"2.1\"\r\n" + broken);
}
