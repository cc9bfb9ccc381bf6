#include "MainWindowFixture.h"
#include "controls/Tab95Surface.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void PressCtrlTab(QWidget* target, bool shift) {
    QTest::keyClick(target, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                    shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

QWidget* FocusTarget(ZEPMultiLineBox* box) {
    return box->findChild<QPlainTextEdit*>();
}

} // namespace

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, FirstRunShowsTheDefaults) {
    frmMain& w = Open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Plimbo"));
    EXPECT_EQ(w.State().CurrTab, 1);
    EXPECT_TRUE(w.Tab95Page[0]->isEnabled());
    EXPECT_FALSE(w.Tab95Page[1]->isEnabled());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    EXPECT_TRUE(w.chkConfirmPrint->Value());
    EXPECT_TRUE(w.chkPreviewFonts->Value());
    EXPECT_TRUE(w.chkReturnPrint->Value());
    EXPECT_FALSE(w.chkPrintBarcode->Value());
    EXPECT_TRUE(w.txtReturnAddress->Text().isEmpty());
    EXPECT_TRUE(w.txtDeliveryAddress->Text().isEmpty());
    EXPECT_TRUE(w.txtLabelAddress->Text().isEmpty());
    EXPECT_EQ(w.cboLabelPrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(w.cboEnvelopePrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Auto select (Default)"));
    EXPECT_TRUE(w.State().ManualSource.isEmpty());
    EXPECT_TRUE(w.optFeedMethod[0]->isChecked());
    EXPECT_TRUE(w.optFace[0]->isChecked());
    EXPECT_EQ(w.txtNbrPrint->Value(), 1);
    EXPECT_EQ(w.txtStartColumn->Value(), 0);
    EXPECT_EQ(w.txtStartRow->Value(), 0);
    EXPECT_EQ(w.cboEnvelopeTypes->currentIndex(), -1);
    EXPECT_EQ(w.cboLabelTypes->currentIndex(), -1);
    EXPECT_TRUE(w.optLabelOrientation[0]->isChecked());
    for (ZEPMultiLineBox* box : {w.txtReturnAddress, w.txtDeliveryAddress, w.txtLabelAddress}) {
        const FontSpec font = w.GetBoxFont(box);
        EXPECT_EQ(font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(font.Size, 12);
        EXPECT_EQ(font.Bold, 0);
        EXPECT_EQ(font.Forecolor, 0);
    }
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, EmptyTypeListsSayHowToMakeATypeAndStoreNothing) {
    frmMain& w = Open();
    w.show();
    for (QComboBox* list : {w.cboEnvelopeTypes, w.cboLabelTypes}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->placeholderText(), list == w.cboEnvelopeTypes
                                               ? QStringLiteral("New... adds a standard size")
                                               : QStringLiteral("New... adds a standard sheet"));
        // The hint is read whole, not cut short, in the list's own text area.
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->placeholderText()), field.width());
    }
    Close();
    EXPECT_EQ(Setting("EnvelopeName"), QString());
    EXPECT_EQ(Setting("LabelName"), QString());
}

// A file written before the barcode settings existed keeps its keys and their order; the new
// keys come after them. A serial stored while the window is open (by a list run) is kept.
TEST_F(MainWindowTest, BarcodeSettingsGoAfterTheKeysAlreadyThereAndRoundTrip) {
    WriteSettings("LabelAddressFont.Forecolor=0\r\nCurrTab=3\r\nPrintBarcode=-1\r\n");
    {
        frmMain& w = Open();
        EXPECT_EQ(w.State().Barcode, BarcodeSettings());
        w.State().Barcode.BarcodeKind = BarcodeSettings::kIntelligentMail;
        w.State().Barcode.MailerID = QStringLiteral("012345");
        w.State().Barcode.SerialNumber = 42;
        Close();
    }
    const QStringList keys = SettingsKeys();
    ASSERT_GE(keys.size(), 8);
    EXPECT_EQ(keys.mid(0, 3),
              (QStringList{"LabelAddressFont.Forecolor", "CurrTab", "PrintBarcode"}));
    EXPECT_EQ(
        keys.mid(keys.size() - 5),
        (QStringList{"BarcodeKind", "IntelligentMail.BarcodeID", "IntelligentMail.ServiceTypeID",
                     "IntelligentMail.MailerID", "IntelligentMail.SerialNumber"}));
    {
        frmMain& w = Open();
        EXPECT_EQ(w.State().Barcode.BarcodeKind, BarcodeSettings::kIntelligentMail);
        EXPECT_EQ(w.State().Barcode.MailerID, QStringLiteral("012345"));
        EXPECT_EQ(w.State().Barcode.SerialNumber, 42);
        basINI::WriteINI(QStringLiteral("IntelligentMail.SerialNumber"), qint32(50));
        Close();
    }
    EXPECT_EQ(Setting("IntelligentMail.SerialNumber"), QStringLiteral("50"));
}

TEST_F(MainWindowTest, SettingsRoundTripInKeyOrder) {
    WriteEnvelopeTypes(
        "\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n\"No. 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
    WriteLabelTypes("\"Address 5160\",3,10,0.5,0.1875,1,2.625,2,4\r\n");
    {
        frmMain& w = Open();
        w.txtDeliveryAddress->SetText(QStringLiteral("Ann Lee") + kCrLf +
                                      QStringLiteral("1 Elm St"));
        w.txtReturnAddress->SetText(QStringLiteral("Bo & Co"));
        w.txtLabelAddress->SetText(QStringLiteral("L1") + kCrLf + QStringLiteral("L2"));
        w.chkReturnPrint->SetValue(false);
        w.chkPrintBarcode->SetValue(true);
        w.chkConfirmPrint->SetValue(false);
        w.cboEnvelopeTypes->setCurrentIndex(1);
        w.cboLabelTypes->setCurrentIndex(0);
        w.txtNbrPrint->SetValue(12);
        w.optLabelOrientation[1]->setChecked(true);
        w.cboLabelPrinter->setCurrentIndex(
            w.cboLabelPrinter->findText(QStringLiteral("Save as PDF")));
        w.cboPrinterSource->setCurrentIndex(
            w.cboPrinterSource->findText(QStringLiteral("Manual feed")));
        w.FaceClick(1);
        w.FeedMethodClick(8);
        w.CyclePage(+1);
        Close();
    }
    const QStringList expectedOrder = {"frmMain.WindowState",
                                       "frmMain.Left",
                                       "frmMain.Top",
                                       "CurrTab",
                                       "ConfirmPrint",
                                       "PreviewFonts",
                                       "DeliveryAddress",
                                       "ReturnAddress",
                                       "PrintReturn",
                                       "PrintBarcode",
                                       "EnvelopeName",
                                       "FeedMethod",
                                       "FaceSelection",
                                       "EnvelopePrinter",
                                       "ManualSource",
                                       "LabelAddress",
                                       "LabelNbrPrint",
                                       "LabelName",
                                       "LabelPrinter",
                                       "LabelOrientation",
                                       "ReturnAddressFont.FontName",
                                       "ReturnAddressFont.FontBold",
                                       "ReturnAddressFont.FontItalic",
                                       "ReturnAddressFont.FontSize",
                                       "ReturnAddressFont.FontStrikethru",
                                       "ReturnAddressFont.FontUnderline",
                                       "ReturnAddressFont.Forecolor",
                                       "DeliveryAddressFont.FontName",
                                       "DeliveryAddressFont.FontBold",
                                       "DeliveryAddressFont.FontItalic",
                                       "DeliveryAddressFont.FontSize",
                                       "DeliveryAddressFont.FontStrikethru",
                                       "DeliveryAddressFont.FontUnderline",
                                       "DeliveryAddressFont.Forecolor",
                                       "LabelAddressFont.FontName",
                                       "LabelAddressFont.FontBold",
                                       "LabelAddressFont.FontItalic",
                                       "LabelAddressFont.FontSize",
                                       "LabelAddressFont.FontStrikethru",
                                       "LabelAddressFont.FontUnderline",
                                       "LabelAddressFont.Forecolor",
                                       "BarcodeKind",
                                       "IntelligentMail.BarcodeID",
                                       "IntelligentMail.ServiceTypeID",
                                       "IntelligentMail.MailerID",
                                       "IntelligentMail.SerialNumber"};
    EXPECT_EQ(SettingsKeys(), expectedOrder);
    EXPECT_EQ(Setting("CurrTab"), QStringLiteral("2"));
    EXPECT_EQ(Setting("ConfirmPrint"), QStringLiteral("0"));
    EXPECT_EQ(Setting("PreviewFonts"), QStringLiteral("-1"));
    EXPECT_EQ(Setting("DeliveryAddress"), QStringLiteral("Ann Lee\\n1 Elm St"));
    EXPECT_EQ(Setting("PrintReturn"), QStringLiteral("0"));
    EXPECT_EQ(Setting("PrintBarcode"), QStringLiteral("-1"));
    EXPECT_EQ(Setting("EnvelopeName"), QStringLiteral("No. 10"));
    EXPECT_EQ(Setting("FeedMethod"), QStringLiteral("8"));
    EXPECT_EQ(Setting("FaceSelection"), QStringLiteral("1"));
    EXPECT_EQ(Setting("EnvelopePrinter"), QStringLiteral("Office Laser"));
    EXPECT_EQ(Setting("ManualSource"), QStringLiteral("Manual feed"));
    EXPECT_EQ(Setting("LabelNbrPrint"), QStringLiteral("12"));
    EXPECT_EQ(Setting("LabelName"), QStringLiteral("Address 5160"));
    EXPECT_EQ(Setting("LabelPrinter"), QStringLiteral("Save as PDF"));
    EXPECT_EQ(Setting("LabelOrientation"), QStringLiteral("1"));
    EXPECT_EQ(Setting("ReturnAddressFont.FontName"), QStringLiteral("Arial"));

    frmMain& w = Open();
    EXPECT_EQ(w.State().CurrTab, 2);
    EXPECT_EQ(w.txtDeliveryAddress->Text(),
              QStringLiteral("Ann Lee") + kCrLf + QStringLiteral("1 Elm St"));
    EXPECT_EQ(w.txtReturnAddress->Text(), QStringLiteral("Bo & Co"));
    EXPECT_EQ(w.txtLabelAddress->Text(), QStringLiteral("L1") + kCrLf + QStringLiteral("L2"));
    EXPECT_FALSE(w.chkReturnPrint->Value());
    EXPECT_TRUE(w.chkPrintBarcode->Value());
    EXPECT_FALSE(w.chkConfirmPrint->Value());
    EXPECT_EQ(w.cboEnvelopeTypes->currentText(), QStringLiteral("No. 10"));
    EXPECT_EQ(w.State().CurrentEnvelopeType.Width, 9.5f);
    EXPECT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Address 5160"));
    EXPECT_EQ(w.txtStartColumn->Value(), 2);
    EXPECT_EQ(w.txtStartRow->Value(), 4);
    EXPECT_EQ(w.txtNbrPrint->Value(), 12);
    EXPECT_TRUE(w.optLabelOrientation[1]->isChecked());
    EXPECT_EQ(w.cboLabelPrinter->currentText(), QStringLiteral("Save as PDF"));
    // The saved pick is selected and stands.
    EXPECT_EQ(w.cboPrinterSource->currentText(), QStringLiteral("Manual feed"));
    EXPECT_EQ(w.State().ManualSource, QStringLiteral("Manual feed"));
    EXPECT_TRUE(w.optFace[1]->isChecked());
    EXPECT_TRUE(w.optFeedMethod[8]->isChecked());
    EXPECT_TRUE(w.optFeedMethod[8]->isVisibleTo(w.Tab95Page[2]));
    EXPECT_FALSE(w.optFeedMethod[2]->isVisibleTo(w.Tab95Page[2]));
}

TEST_F(MainWindowTest, SavedTypeNameInOtherCaseSelectsTheStoredRecord) {
    WriteEnvelopeTypes("\"A\",1,2,0,0,0,0\r\n\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n");
    WriteSettings("EnvelopeName=MONARCH\r\nLabelName=nothing like it\r\n");
    frmMain& w = Open();
    EXPECT_EQ(w.cboEnvelopeTypes->currentIndex(), 1);
    EXPECT_EQ(w.State().CurrentEnvelopeType.Name, QStringLiteral("Monarch"));
    EXPECT_EQ(w.State().CurrentEnvelopeType.Height, 3.875f);
    EXPECT_EQ(w.State().CurrentEnvelopeType.ID, 2);
    EXPECT_EQ(w.cboLabelTypes->currentIndex(), -1);
}

struct SavedPageCase {
    const char* settings;
    qint16 page;
    bool printEnabled;
    int feedMethod;
    int face;
};

class SavedPageTest : public MainWindowFixture,
                      public ::testing::WithParamInterface<SavedPageCase> {};

TEST_P(SavedPageTest, OutOfRangeValuesFallBackToTheFirstChoice) {
    WriteSettings(GetParam().settings);
    frmMain& w = Open();
    EXPECT_EQ(w.State().CurrTab, GetParam().page);
    EXPECT_TRUE(w.Tab95Page[GetParam().page - 1]->isEnabled());
    EXPECT_EQ(w.cmdPrint->isEnabled(), GetParam().printEnabled);
    EXPECT_EQ(w.State().FeedMethod, GetParam().feedMethod);
    EXPECT_TRUE(w.optFeedMethod[GetParam().feedMethod]->isChecked());
    EXPECT_EQ(w.State().FaceSelection, GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedPageTest,
    ::testing::Values(SavedPageCase{"CurrTab=3\r\n", 3, false, 0, 0},
                      SavedPageCase{"CurrTab=9\r\n", 1, true, 0, 0},
                      SavedPageCase{"CurrTab=-1\r\nFaceSelection=5\r\nFeedMethod=4\r\n", 1, true, 4,
                                    0},
                      SavedPageCase{"FeedMethod=12\r\nFaceSelection=1\r\n", 1, true, 6, 1},
                      SavedPageCase{"FeedMethod=2\r\nFaceSelection=1\r\n", 1, true, 6, 1},
                      SavedPageCase{"CurrTab=abc\r\nFeedMethod=x\r\n", 1, true, 0, 0}));

TEST_F(MainWindowTest, FeedMethodTwelveIsSavedAsSix) {
    WriteSettings("FeedMethod=12\r\nFaceSelection=1\r\n");
    Open();
    Close();
    EXPECT_EQ(Setting("FeedMethod"), QStringLiteral("6"));
}

TEST_F(MainWindowTest, CtrlTabCyclesPagesAndLeavesTheKeyToTheControl) {
    frmMain& w = Open();
    w.show();
    QWidget* box = FocusTarget(w.txtDeliveryAddress);
    box->setFocus();
    const QList<qint16> forward = {2, 3, 1};
    for (qint16 page : forward) {
        PressCtrlTab(QApplication::focusWidget() ? QApplication::focusWidget() : &w, false);
        EXPECT_EQ(w.State().CurrTab, page);
        EXPECT_EQ(w.cmdPrint->isEnabled(), page != 3);
        EXPECT_TRUE(w.Tab95Page[page - 1]->isEnabled());
    }
    PressCtrlTab(QApplication::focusWidget() ? QApplication::focusWidget() : &w, true);
    EXPECT_EQ(w.State().CurrTab, 3);
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    PressCtrlTab(&w, true);
    EXPECT_EQ(w.State().CurrTab, 2);
    // Tab alone and Alt held leave the page alone.
    QTest::keyClick(&w, Qt::Key_Tab);
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(w.State().CurrTab, 2);
}

// After a page switch the first control of the new page has the focus, so typing goes on
// where the user now looks instead of into a page that was just disabled.
TEST_F(MainWindowTest, APageSwitchGivesTheFocusToTheNewPagesFirstControl) {
    frmMain& w = Open();
    w.show();
    QApplication::setActiveWindow(&w);
    FocusTarget(w.txtDeliveryAddress)->setFocus();
    PressCtrlTab(QApplication::focusWidget(), false);
    ASSERT_EQ(w.State().CurrTab, 2);
    EXPECT_EQ(QApplication::focusWidget(), FocusTarget(w.txtLabelAddress));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zed"));
    EXPECT_EQ(w.txtLabelAddress->Text(), u"Zed");

    PressCtrlTab(QApplication::focusWidget(), false);
    ASSERT_EQ(w.State().CurrTab, 3);
    QWidget* confirm = w.chkConfirmPrint->findChild<QCheckBox*>();
    EXPECT_EQ(QApplication::focusWidget(), confirm);
    const bool confirmWas = w.chkConfirmPrint->Value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_NE(w.chkConfirmPrint->Value(), confirmWas);

    PressCtrlTab(QApplication::focusWidget(), true);
    ASSERT_EQ(w.State().CurrTab, 2);
    EXPECT_EQ(QApplication::focusWidget(), FocusTarget(w.txtLabelAddress));

    // A click on a tab does the same.
    for (int x = 4; x < w.Tab95->width() && w.State().CurrTab != 1; x += 2) {
        QTest::mouseClick(w.Tab95, Qt::LeftButton, {}, QPoint(x, 10));
    }
    ASSERT_EQ(w.State().CurrTab, 1);
    EXPECT_EQ(QApplication::focusWidget(), FocusTarget(w.txtReturnAddress));
}

TEST_F(MainWindowTest, MousePressesOnTheTabRowSwitchPages) {
    frmMain& w = Open();
    w.show();
    const int right = w.Tab95->width() - 2;
    // Below the tab row nothing changes.
    QTest::mouseClick(w.Tab95, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(w.State().CurrTab, 1);
    // Right of the last tab nothing changes either.
    QTest::mouseClick(w.Tab95, Qt::LeftButton, {}, QPoint(right, 10));
    EXPECT_EQ(w.State().CurrTab, 1);
    // Any button on a tab selects it: walk right until the page changes.
    for (int x = 4; x < right && w.State().CurrTab == 1; x += 2) {
        QTest::mouseClick(w.Tab95, Qt::RightButton, {}, QPoint(x, 10));
    }
    EXPECT_EQ(w.State().CurrTab, 2);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    for (int x = 4; x < right && w.State().CurrTab != 3; x += 2) {
        QTest::mouseClick(w.Tab95, Qt::LeftButton, {}, QPoint(x, 10));
    }
    EXPECT_EQ(w.State().CurrTab, 3);
    EXPECT_FALSE(w.cmdPrint->isEnabled());
}

TEST_F(MainWindowTest, EscFromAnAddressBoxClosesAndSavesEverything) {
    WriteEnvelopeTypes("\"Monarch\",3.875,7.5,3.5,2,0.25,0.25\r\n");
    frmMain& w = Open();
    w.show();
    // Loaded now; only the save at closing can write the type back.
    ASSERT_TRUE(QFile::remove(Paths().EnvelopeDataFile));
    QWidget* box = FocusTarget(w.txtReturnAddress);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Zed"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    window.reset();
    EXPECT_EQ(Setting("ReturnAddress"), QStringLiteral("Zed"));
    QFile file(Paths().EnvelopeDataFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Monarch"));
}

TEST_F(MainWindowTest, FaceLabelsChooseTheirButtonsAndMoveTheFeedMethod) {
    frmMain& w = Open();
    w.show();
    w.FeedMethodClick(2);
    QTest::mouseClick(w.lblFaceDown, Qt::LeftButton);
    EXPECT_EQ(w.State().FaceSelection, 1);
    EXPECT_EQ(w.State().FeedMethod, 6);
    w.FeedMethodClick(9);
    QTest::mouseClick(w.lblFaceUp, Qt::LeftButton);
    EXPECT_EQ(w.State().FeedMethod, 0);
    w.FeedMethodClick(4);
    w.FaceClick(0);
    EXPECT_EQ(w.State().FeedMethod, 4);
}
