// The access keys of the labels and frames take the focus to the box they name; the
// More options button's opens its menu of dialogs.
#include "MainCommandsFixture.h"
#include "PopupDriver.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "settings/basINI.h"
#include "ui/frmBarcode.h"
#include "ui/frmPrinterAdjust.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

struct AccessKeyCase {
    const char* name;
    qint16 page;
    Qt::Key key;
    QWidget* (*target)(frmMain&);
};

QWidget* ReturnBox(frmMain& w) {
    return w.txtReturnAddress->Edit();
}
QWidget* DeliveryBox(frmMain& w) {
    return w.txtDeliveryAddress->Edit();
}
QWidget* EnvelopeTypes(frmMain& w) {
    return w.cboEnvelopeTypes;
}
QWidget* LabelBox(frmMain& w) {
    return w.txtLabelAddress->Edit();
}
QWidget* NumberBox(frmMain& w) {
    return w.txtNbrPrint->Edit();
}
QWidget* StartColumnBox(frmMain& w) {
    return w.txtStartColumn->Edit();
}
QWidget* StartRowBox(frmMain& w) {
    return w.txtStartRow->Edit();
}
QWidget* LabelTypes(frmMain& w) {
    return w.cboLabelTypes;
}
QWidget* LabelPrinter(frmMain& w) {
    return w.cboLabelPrinter;
}
QWidget* EnvelopePrinter(frmMain& w) {
    return w.cboEnvelopePrinter;
}
QWidget* PaperSource(frmMain& w) {
    return w.cboPrinterSource;
}

} // namespace

using PageKeyTest = MainCommandsFixture;

class AccessKeyTest : public MainCommandsFixture,
                      public ::testing::WithParamInterface<AccessKeyCase> {};

TEST_P(AccessKeyTest, AltAndTheKeyFocusesTheNamedControl) {
    frmMain& w = OpenShown();
    w.State().CurrTab = GetParam().page;
    w.ShowTab();
    w.UpdatePrintButton();
    w.cmdClose->setFocus();
    QTest::keyClick(&w, GetParam().key, Qt::AltModifier);
    QWidget* expected = GetParam().target(w);
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("no focus"));
    EXPECT_EQ(w.State().CurrTab, GetParam().page);
    EXPECT_TRUE(prompts.all.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccessKeyTest,
    ::testing::Values(AccessKeyCase{"ReturnAddress", 1, Qt::Key_R, ReturnBox},
                      AccessKeyCase{"DeliveryAddress", 1, Qt::Key_D, DeliveryBox},
                      AccessKeyCase{"EnvelopeType", 1, Qt::Key_E, EnvelopeTypes},
                      AccessKeyCase{"LabelAddress", 2, Qt::Key_D, LabelBox},
                      AccessKeyCase{"NumberToPrint", 2, Qt::Key_N, NumberBox},
                      AccessKeyCase{"StartAtColumn", 2, Qt::Key_S, StartColumnBox},
                      AccessKeyCase{"StartAtRow", 2, Qt::Key_R, StartRowBox},
                      AccessKeyCase{"LabelType", 2, Qt::Key_L, LabelTypes},
                      AccessKeyCase{"LabelPrinter", 3, Qt::Key_P, LabelPrinter},
                      AccessKeyCase{"EnvelopePrinter", 3, Qt::Key_N, EnvelopePrinter},
                      AccessKeyCase{"PaperSource", 3, Qt::Key_S, PaperSource}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& info) {
        return std::string(info.param.name);
    });

// The page switch disables the page that held the focus; the key, ignored by the address
// box, then travels on through the window, which must not act on it a second time.
TEST_F(PageKeyTest, CtrlTabFromAnAddressBoxMovesOnePage) {
    frmMain& w = OpenShown();
    const struct {
        qint16 from;
        ZEPMultiLineBox* box;
        bool back;
        qint16 to;
    } presses[] = {{1, w.txtDeliveryAddress, false, 2},
                   {2, w.txtLabelAddress, false, 3},
                   {1, w.txtReturnAddress, true, 3},
                   {2, w.txtLabelAddress, true, 1}};
    for (const auto& press : presses) {
        w.State().CurrTab = press.from;
        w.ShowTab();
        press.box->Edit()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), press.box->Edit());
        QTest::keyClick(press.box->Edit(), press.back ? Qt::Key_Backtab : Qt::Key_Tab,
                        press.back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        EXPECT_EQ(w.State().CurrTab, press.to) << "from page " << press.from;
        // A second press right after moves on once more, from wherever the focus went.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(w.State().CurrTab, press.to % 3 + 1) << "from page " << press.from;
    }
}

namespace {

struct PictureKeyCase {
    const char* name;
    qint16 face;
    qint16 feed;
    Qt::Key key;
    QWidget* (*target)(frmMain&);
};

QWidget* FaceUpPicture(frmMain& w) {
    return w.optFace[0];
}
QWidget* ChosenFeedPicture(frmMain& w) {
    return w.optFeedMethod[w.State().FeedMethod];
}

// Whether each picture button is checked and shown.
QList<QPair<bool, bool>> PictureStates(frmMain& w) {
    QList<QPair<bool, bool>> states;
    for (QAbstractButton* button : w.optFace + w.optFeedMethod) {
        states.append({button->isChecked(), button->isVisibleTo(&w)});
    }
    return states;
}

} // namespace

class PictureAccessKeyTest : public MainCommandsFixture,
                             public ::testing::WithParamInterface<PictureKeyCase> {};

// The captions over the pictures take the focus to the picture meant and change nothing,
// in the window or in the saved settings (a click would change face and feed together).
TEST_P(PictureAccessKeyTest, AltAndTheKeyFocusesThePictureAndChangesNothing) {
    const PictureKeyCase& c = GetParam();
    WriteSettings(QStringLiteral("CurrTab=3\r\nFaceSelection=%1\r\nFeedMethod=%2\r\n")
                      .arg(c.face)
                      .arg(c.feed)
                      .toLatin1());
    frmMain& w = OpenShown();
    ASSERT_EQ(w.State().FeedMethod, c.feed);
    const auto before = PictureStates(w);
    w.cmdClose->setFocus();

    QTest::keyClick(&w, c.key, Qt::AltModifier);
    QTest::qWait(200); // a button's click would come after its pressed look

    EXPECT_EQ(QApplication::focusWidget(), c.target(w))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("no focus"));
    EXPECT_EQ(w.State().FaceSelection, c.face);
    EXPECT_EQ(w.State().FeedMethod, c.feed);
    EXPECT_EQ(PictureStates(w), before);
    CloseWindow();
    EXPECT_EQ(Setting("FaceSelection"), QString::number(c.face));
    EXPECT_EQ(Setting("FeedMethod"), QString::number(c.feed));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PictureAccessKeyTest,
    ::testing::Values(PictureKeyCase{"FeedFaceDown", 1, 9, Qt::Key_E, ChosenFeedPicture},
                      PictureKeyCase{"FeedFaceUp", 0, 4, Qt::Key_E, ChosenFeedPicture},
                      PictureKeyCase{"FaceWhileFaceDown", 1, 11, Qt::Key_F, FaceUpPicture},
                      PictureKeyCase{"FaceWhileFaceUp", 0, 2, Qt::Key_F, FaceUpPicture}),
    [](const auto& info) { return std::string(info.param.name); });

// Every caption of the window whose access key names a button or a picture: its key changes
// no button, on whatever page it is shown.
TEST_F(PageKeyTest, NoCaptionAccessKeyClicksAButton) {
    frmMain& w = OpenShown();
    w.FaceClick(1);
    w.FeedMethodClick(10);
    int checked = 0;
    for (QLabel* label : w.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (!buddy || !(qobject_cast<QAbstractButton*>(buddy) || qobject_cast<QLabel*>(buddy))) {
            continue;
        }
        const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << label->objectName().toStdString();
        const QChar key = label->text().at(amp + 1).toUpper();
        for (qint16 page = 1; page <= 3; ++page) {
            w.State().CurrTab = page;
            w.ShowTab();
            const auto before = PictureStates(w);
            w.cmdClose->setFocus();
            QTest::keyClick(&w, Qt::Key(key.unicode()), Qt::AltModifier);
            QTest::qWait(200);
            EXPECT_EQ(PictureStates(w), before)
                << label->objectName().toStdString() << " page " << page;
            EXPECT_EQ(w.State().FaceSelection, 1);
            EXPECT_EQ(w.State().FeedMethod, 10);
        }
        ++checked;
    }
    EXPECT_GE(checked, 2) << "the face and feed captions name buttons";
}

// Alt+M on the Options page opens the More options menu, whose Barcode entry opens the
// barcode dialog over the window; what OK leaves goes into the window's state, and the serial
// number into the settings file at once, since the next print takes the stored one.
TEST_F(PageKeyTest, AltMOnTheOptionsPageOpensTheMenuOfTheBarcodeDialog) {
    WriteSettings("CurrTab=3\r\nIntelligentMail.SerialNumber=7\r\n");
    frmMain& w = OpenShown();
    ASSERT_EQ(w.State().CurrTab, 3);
    w.cmdClose->setFocus();
    popups->Pick(QStringLiteral("&Barcode..."));
    ModalDriver<frmBarcode> dialog([](frmBarcode& d) {
        EXPECT_EQ(d.txtSerialNumber->text(), QStringLiteral("7"));
        d.optBarcodeKind[1]->setChecked(true);
        d.txtMailerID->setText(QStringLiteral("123456"));
        d.txtSerialNumber->setText(QStringLiteral("500"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
    // An access key clicks its button a moment later, as a click shown on screen.
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.found; }, 2000));
    EXPECT_EQ(dialog.owner, &w);
    EXPECT_EQ(dialog.title, QStringLiteral("Barcode"));
    EXPECT_EQ(w.State().Barcode.BarcodeKind, BarcodeSettings::kIntelligentMail);
    EXPECT_EQ(w.State().Barcode.MailerID, QStringLiteral("123456"));
    EXPECT_EQ(w.State().Barcode.SerialNumber, 500);
    EXPECT_EQ(basINI::ReadINI(QStringLiteral("IntelligentMail.SerialNumber"), {}),
              QStringLiteral("500"));
    EXPECT_TRUE(prompts.all.isEmpty());
}

// The menu's second entry opens the printer adjustment with the envelope printer chosen;
// the distances measured on the test page give the adjustment, which OK stores for that
// printer alone.
TEST_F(PageKeyTest, PrinterAdjustmentComputesFromTheMeasuredCrossesAndStoresOnOK) {
    WriteSettings("CurrTab=3\r\nEnvelopePrinter=Office Laser\r\n");
    frmMain& w = OpenShown();
    popups->Pick(QStringLiteral("Printer &Adjustment..."));
    QString chosen;
    QString shownAcross;
    ModalDriver<frmPrinterAdjust> dialog([&](frmPrinterAdjust& d) {
        chosen = d.cboPrinter->currentText();
        // Moved 0.1 in to the right and printed as meant otherwise, on US Letter.
        d.txtFirstLeft->setText(QStringLiteral("1.1"));
        d.txtFirstTop->setText(QStringLiteral("1"));
        d.txtSecondRight->setText(QStringLiteral("0.9"));
        d.txtSecondBottom->setText(QStringLiteral("1"));
        QTest::mouseClick(d.cmdCompute, Qt::LeftButton);
        shownAcross = d.txtOffsetX->text();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.found; }, 2000));
    EXPECT_EQ(dialog.title, QStringLiteral("Printer Adjustment"));
    EXPECT_EQ(chosen, QStringLiteral("Office Laser"));
    EXPECT_EQ(shownAcross, QStringLiteral("-0.100"));
    const PrinterAdjustment stored = basINI::ReadPrinterAdjustment(QStringLiteral("Office Laser"));
    EXPECT_DOUBLE_EQ(stored.HorizontalOffset, -0.1);
    EXPECT_EQ(stored.VerticalOffset, 0);
    EXPECT_DOUBLE_EQ(stored.HorizontalScale, 100);
    EXPECT_TRUE(basINI::ReadPrinterAdjustment(QStringLiteral("Save as PDF")).IsNone());
    EXPECT_TRUE(prompts.all.isEmpty());
}
