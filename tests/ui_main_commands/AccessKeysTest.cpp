// The access keys of the labels and frames take the focus to the box they name.
#include "MainCommandsFixture.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
