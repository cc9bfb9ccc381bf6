#include "ui/frmEnvelope.h"

#include "DialogTestSupport.h"
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"
#include "support/FakeUserPrompts.h"
#include "ui/HomePage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const EnvelopeType kBusiness{0, "No. 10", 4.125f, 9.5f, 4.5f, 2.0f, 0.25f, 0.5f, false};
const EnvelopeType kCard{0, "A2 card", 4.375f, 5.75f, 2.0f, 1.75f, 0.125f, 0.125f, false};
const QString kDeleteQuestion = "Are you sure you want to delete this envelope definition?";

class frmEnvelopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (EnvelopeType type : {kBusiness, kCard}) {
            ASSERT_TRUE(store.AddEnvelopeType(type));
        }
        before = store.EnvelopeTypes();
    }
    // Opens the dialog as the main window does, without the modal loop.
    void Open(const char* mode, qint32 id = 0) {
        dialog.Mode = QString::fromLatin1(mode);
        dialog.ID = id;
        dialog.show();
    }
    void Type(ZEPTextBox* box, const QString& text) { TypeInto(box->Edit(), text); }
    EnvelopeType Stored(qint32 id) const {
        EnvelopeType type;
        type.ID = id;
        EXPECT_TRUE(store.GetEnvelopeType(type));
        return type;
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basEnvelope store{dir.filePath("ZEPEnvelope.dat"), prompts};
    QList<EnvelopeType> before;
    frmEnvelope dialog{store, prompts, shell};
};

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
    ::testing::Values(ValidationCase{"", "0", "0", "Envelope Name is required.", "txtEnvelopeName"},
                      ValidationCase{"", "4", "9", "Envelope Name is required.", "txtEnvelopeName"},
                      ValidationCase{"Big", "0", "0", "Envelope Height is required.", "txtHeight"},
                      ValidationCase{"Big", "", "9", "Envelope Height is required.", "txtHeight"},
                      ValidationCase{"Big", "4", "0", "Envelope Width is required.", "txtWidth"},
                      ValidationCase{"Big", "4", "0.0", "Envelope Width is required.", "txtWidth"},
                      ValidationCase{"Big", "-4", "9", "", ""}, // only zero is refused
                      ValidationCase{"   ", "4", "-9", "", ""}, // blanks are a name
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

// Cancel, Esc and the close box all leave the store as it was.
class frmEnvelopeCancel : public frmEnvelopeTest,
                          public ::testing::WithParamInterface<std::function<void(frmEnvelope&)>> {
};

TEST_P(frmEnvelopeCancel, StoresNothing) {
    Open("U", 1);
    Type(dialog.txtEnvelopeName, "Changed");
    Type(dialog.txtHeight, "1");
    GetParam()(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(store.EnvelopeTypes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, frmEnvelopeCancel,
    ::testing::Values([](frmEnvelope& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); },
                      [](frmEnvelope& d) { QTest::keyClick(d.txtHeight->Edit(), Qt::Key_Escape); },
                      [](frmEnvelope& d) { d.close(); }));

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

TEST_F(frmEnvelopeTest, DeleteAsksAndNoKeepsTheDialogOpen) {
    Open("U", 1);
    prompts.Answer({UserPrompts::kNo});
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(prompts.questions, QStringList{kDeleteQuestion});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(store.EnvelopeTypes(), before);

    prompts.Answer({UserPrompts::kYes});
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_TRUE(Stored(1).Deleted);
    EXPECT_FALSE(Stored(2).Deleted);
    EXPECT_EQ(dialog.ID, 1);
}

TEST_F(frmEnvelopeTest, DeleteIgnoresWhatWasTypedAndDeletesTheOpenedType) {
    Open("U", 2);
    Type(dialog.txtEnvelopeName, "Renamed");
    dialog.DeleteClick();
    EXPECT_TRUE(Stored(2).Deleted);
    EXPECT_EQ(Stored(2).Name, "A2 card");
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

TEST_F(frmEnvelopeTest, HelpOpensTheSupportPageAndReportsAFailure) {
    Open("A");
    QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{SupportPageUrl()});
    EXPECT_TRUE(prompts.all.isEmpty());
    shell.failure = "No browser is set up.";
    dialog.HelpClick();
    EXPECT_EQ(prompts.infos, QStringList{"No browser is set up."});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(frmEnvelopeTest, AccessKeysLeadToTheirBoxes) {
    const struct {
        const char* caption;
        ZEPTextBox* box;
    } cases[] = {{"Envelope &Name:", dialog.txtEnvelopeName},
                 {"Fro&m Left:", dialog.txtReturnLeft},
                 {"F&rom Top:", dialog.txtReturnTop},
                 {"From &Left:", dialog.txtDeliveryLeft},
                 {"From &Top:", dialog.txtDeliveryTop},
                 {"H&eight:", dialog.txtHeight},
                 {"&Width:", dialog.txtWidth}};
    for (const auto& c : cases) {
        QLabel* label = LabelCaptioned(dialog, c.caption);
        ASSERT_NE(label, nullptr) << c.caption;
        // The key reaches the box through its inner edit field.
        EXPECT_EQ(label->buddy(), c.box->focusProxy()) << c.caption;
        EXPECT_NE(label->buddy(), nullptr) << c.caption;
    }
    EXPECT_EQ(dialog.cmdOK->text(), "&OK");
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    EXPECT_EQ(dialog.cmdCancel->text(), "Cancel");
    EXPECT_EQ(dialog.cmdDelete->text(), "Delete...");
    EXPECT_EQ(dialog.cmdHelp->text(), "&Help");
}

TEST_F(frmEnvelopeTest, LayoutAtTheReferenceResolution) {
    ASSERT_EQ(dialog.logicalDpiX(), 96); // 15 twips to the pixel
    EXPECT_EQ(dialog.size(), QSize(427, 225));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    const struct {
        QWidget* control;
        QRect place;
    } cases[] = {
        {dialog.txtEnvelopeName, {102, 6, 223, 21}},
        {dialog.fraReturn, {12, 36, 151, 85}},
        {dialog.txtReturnLeft, {12 + 72, 36 + 18, 67, 21}},
        {dialog.txtReturnTop, {12 + 72, 36 + 48, 67, 21}},
        {dialog.fraDelivery, {174, 36, 151, 85}},
        {dialog.txtDeliveryTop, {174 + 72, 36 + 48, 67, 21}},
        {dialog.fraSize, {12, 126, 151, 91}},
        {dialog.txtHeight, {12 + 72, 126 + 24, 67, 21}},
        {dialog.txtWidth, {12 + 72, 126 + 54, 67, 21}},
        {dialog.cmdOK, {336, 6, 80, 22}},
        {dialog.cmdCancel, {336, 36, 80, 22}},
        {dialog.cmdDelete, {336, 66, 80, 22}},
        {dialog.cmdHelp, {336, 96, 80, 22}},
        {dialog.imgIcon, {384, 186, 32, 32}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceInWindow(c.control), c.place) << c.control->objectName().toStdString();
    }
}

} // namespace
