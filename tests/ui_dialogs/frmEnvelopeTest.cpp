#include "ui/frmEnvelope.h"

#include "DialogTestSupport.h"
#include "TypeDialogFixture.h"
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"
#include "support/FakeUserPrompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

using frmEnvelopeTest = TypeDialogFixture<EnvelopeDialogTraits>;

TEST_F(frmEnvelopeTest, EveryNumberBoxSaysWhatItHoldsAndInWhatUnit) {
    const std::pair<ZEPTextBox*, const char*> boxes[] = {
        {dialog.txtReturnLeft,
         "Distance of the return address from the left edge of the envelope, in inches"},
        {dialog.txtReturnTop,
         "Distance of the return address from the top edge of the envelope, in inches"},
        {dialog.txtDeliveryLeft,
         "Distance of the delivery address from the left edge of the envelope, in inches"},
        {dialog.txtDeliveryTop,
         "Distance of the delivery address from the top edge of the envelope, in inches"},
        {dialog.txtHeight, "Height of the envelope, its short side, in inches"},
        {dialog.txtWidth, "Width of the envelope, its long side, in inches"},
    };
    for (const auto& [box, tip] : boxes) {
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(tip)) << box->objectName().toStdString();
    }
}

TEST_F(frmEnvelopeTest, AddModeStartsEmptyWithDeleteDisabled) {
    Open("A");
    EXPECT_EQ(dialog.windowTitle(), "Add a new Envelope type");
    EXPECT_FALSE(dialog.cmdDelete->isEnabled());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "");
    for (ZEPTextBox* box : {dialog.txtHeight, dialog.txtWidth, dialog.txtDeliveryLeft,
                            dialog.txtDeliveryTop, dialog.txtReturnLeft, dialog.txtReturnTop}) {
        EXPECT_EQ(box->Text(), "0") << box->objectName().toStdString();
    }
    EXPECT_EQ(dialog.focusWidget(), dialog.txtEnvelopeName->Edit());
}

TEST_F(frmEnvelopeTest, UpdateModeShowsTheStoredType) {
    Open("U", 1);
    EXPECT_EQ(dialog.windowTitle(), "Change the Envelope type");
    EXPECT_TRUE(dialog.cmdDelete->isEnabled());
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "No. 10");
    EXPECT_EQ(dialog.txtHeight->Text(), "4.125");
    EXPECT_EQ(dialog.txtWidth->Text(), "9.5");
    EXPECT_EQ(dialog.txtDeliveryLeft->Text(), "4.5");
    EXPECT_EQ(dialog.txtDeliveryTop->Text(), "2");
    EXPECT_EQ(dialog.txtReturnLeft->Text(), "0.25");
    EXPECT_EQ(dialog.txtReturnTop->Text(), "0.5");
}

struct ValidationCase {
    const char* name;
    const char* height;
    const char* width;
    const char* message; // empty: accepted
    const char* focus;   // the box the focus moves to
};

void PrintTo(const ValidationCase& c, std::ostream* os) {
    *os << '"' << c.name << "\", height \"" << c.height << "\", width \"" << c.width << '"';
}

class frmEnvelopeValidation : public frmEnvelopeTest,
                              public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(frmEnvelopeValidation, ReportsTheFirstMissingValue) {
    const ValidationCase& c = GetParam();
    Open("A");
    Type(dialog.txtEnvelopeName, c.name);
    Type(dialog.txtHeight, c.height);
    Type(dialog.txtWidth, c.width);
    // Away from every box, so that only the check can put the focus where it is expected.
    dialog.cmdHelp->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.cmdHelp);
    dialog.OKClick();
    if (QString(c.message).isEmpty()) {
        EXPECT_TRUE(prompts.infos.isEmpty());
        EXPECT_FALSE(dialog.Canceled);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(store.Count(), 3);
    } else {
        EXPECT_EQ(prompts.infos, QStringList{c.message});
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(store.EnvelopeTypes(), before);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->parentWidget()->objectName(), c.focus);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, frmEnvelopeValidation,
    ::testing::Values(
        ValidationCase{"", "0", "0", "Envelope Name is required.", "txtEnvelopeName"},
        ValidationCase{"", "4", "9", "Envelope Name is required.", "txtEnvelopeName"},
        ValidationCase{"Big", "0", "0", "Envelope Height is required.", "txtHeight"},
        ValidationCase{"Big", "", "9", "Envelope Height is required.", "txtHeight"},
        ValidationCase{"Big", "4", "0", "Envelope Width is required.", "txtWidth"},
        ValidationCase{"Big", "4", "0.0", "Envelope Width is required.", "txtWidth"},
        ValidationCase{"Big", "-4", "9", "Envelope Height must be greater than 0.", "txtHeight"},
        ValidationCase{"Big", "-4", "0", "Envelope Height must be greater than 0.", "txtHeight"},
        ValidationCase{"Big", "-0.001", "-9", "Envelope Height must be greater than 0.",
                       "txtHeight"},
        ValidationCase{"Big", "4", "-9", "Envelope Width must be greater than 0.", "txtWidth"},
        ValidationCase{"   ", "4", "9", "", ""}, // blanks are a name
        ValidationCase{"Big", "0.001", "9", "", ""}));

TEST_F(frmEnvelopeTest, OkInAddModeStoresTheTypeAndReportsItsID) {
    Open("A");
    Type(dialog.txtEnvelopeName, "Monarch");
    Type(dialog.txtHeight, "3.875");
    Type(dialog.txtWidth, "7.5");
    Type(dialog.txtDeliveryLeft, "3.5");
    Type(dialog.txtDeliveryTop, "1.75");
    Type(dialog.txtReturnLeft, "0.2");
    Type(dialog.txtReturnTop, "-0.1");
    dialog.OKClick();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ID, 3);
    EXPECT_EQ(Stored(3),
              (EnvelopeType{3, "Monarch", 3.875f, 7.5f, 3.5f, 1.75f, 0.2f, -0.1f, false}));
    EXPECT_EQ(Stored(1), before[1]);
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(frmEnvelopeTest, OkInUpdateModeStoresTheChangeUnderTheSameID) {
    Open("U", 2);
    Type(dialog.txtEnvelopeName, "A2 card, wide");
    Type(dialog.txtWidth, "6");
    dialog.OKClick();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.ID, 2);
    EnvelopeType expected = before[2];
    expected.Name = "A2 card, wide";
    expected.Width = 6;
    EXPECT_EQ(Stored(2), expected);
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(frmEnvelopeTest, UpdateOfAMissingTypeShowsEmptyBoxesAndStaysOpen) {
    Open("U", 7);
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "");
    EXPECT_EQ(dialog.txtHeight->Text(), "");
    Type(dialog.txtEnvelopeName, "Ghost");
    Type(dialog.txtHeight, "4");
    Type(dialog.txtWidth, "9");
    dialog.OKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_TRUE(prompts.all.isEmpty());
    EXPECT_EQ(store.EnvelopeTypes(), before);
}

TEST_F(frmEnvelopeTest, AnUnknownModeKeepsTheDesignCaptionAndRefusesOk) {
    Open("X");
    EXPECT_EQ(dialog.windowTitle(), "Envelope type");
    Type(dialog.txtEnvelopeName, "Any");
    Type(dialog.txtHeight, "4");
    Type(dialog.txtWidth, "9");
    dialog.OKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(store.EnvelopeTypes(), before);
}

TEST_F(frmEnvelopeTest, EnterInABoxPressesOk) {
    Open("A");
    Type(dialog.txtEnvelopeName, "Monarch");
    Type(dialog.txtHeight, "3.875");
    Type(dialog.txtWidth, "7.5");
    QTest::keyClick(dialog.txtWidth->Edit(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(Stored(3).Name, "Monarch");
}

TEST_F(frmEnvelopeTest, EveryOpeningStartsAfresh) {
    Open("U", 1);
    dialog.CancelClick();
    Open("A");
    EXPECT_EQ(dialog.windowTitle(), "Add a new Envelope type");
    Type(dialog.txtEnvelopeName, "First");
    Type(dialog.txtHeight, "1");
    Type(dialog.txtWidth, "2");
    dialog.OKClick();
    ASSERT_FALSE(dialog.Canceled);

    // The next opening is cancelled: Canceled is True again, the caption has its prefix once.
    Open("A");
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(dialog.windowTitle(), "Add a new Envelope type");
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "");
    dialog.CancelClick();
    Open("U", 2);
    EXPECT_EQ(dialog.windowTitle(), "Change the Envelope type");
    EXPECT_TRUE(dialog.cmdDelete->isEnabled());
    EXPECT_EQ(dialog.txtEnvelopeName->Text(), "A2 card");
    // Values kept after closing, for the caller to read.
    dialog.CancelClick();
    EXPECT_EQ(dialog.Mode, "U");
    EXPECT_EQ(dialog.ID, 2);
    EXPECT_TRUE(dialog.Canceled);
}

TEST_F(frmEnvelopeTest, ModalRoundTripAsTheMainWindowRunsIt) {
    dialog.Mode = "A";
    const int code = ExecDriven(dialog, [this] {
        Type(dialog.txtEnvelopeName, "Modal");
        Type(dialog.txtHeight, "4");
        Type(dialog.txtWidth, "9");
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(code, QDialog::Accepted);
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(Stored(dialog.ID).Name, "Modal");
}

} // namespace
