// What the envelope type and label type dialogs share, run on both: Cancel, Delete, Help,
// the access keys and the window's frame.
#include "DialogTestSupport.h"
#include "TypeDialogFixture.h"
#include "support/FakeUserPrompts.h"
#include "ui/HomePage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

template <class Traits> class TypeDialogTest : public TypeDialogFixture<Traits> {};

using Dialogs = ::testing::Types<EnvelopeDialogTraits, LabelDialogTraits>;

class DialogName {
public:
    template <class Traits> static std::string GetName(int) {
        return std::is_same_v<Traits, EnvelopeDialogTraits> ? "frmEnvelope" : "frmLabel";
    }
};

TYPED_TEST_SUITE(TypeDialogTest, Dialogs, DialogName);

// Cancel, Esc and the close box all leave the store as it was.
TYPED_TEST(TypeDialogTest, CancelStoresNothing) {
    using Dialog = typename TypeParam::Dialog;
    const struct {
        const char* way;
        std::function<void(Dialog&)> close;
    } ways[] = {
        {"Cancel", [](Dialog& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"Esc",
         [](Dialog& d) { QTest::keyClick(TypeParam::EscapeBox(d)->Edit(), Qt::Key_Escape); }},
        {"close box", [](Dialog& d) { d.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        this->Open("U", 1);
        this->Type(TypeParam::NameBox(this->dialog), "Changed");
        this->Type(TypeParam::ValueBox(this->dialog), TypeParam::kValue);
        w.close(this->dialog);
        EXPECT_FALSE(this->dialog.isVisible());
        EXPECT_TRUE(this->dialog.Canceled);
        EXPECT_EQ(this->dialog.result(), QDialog::Rejected);
        EXPECT_EQ(TypeParam::All(this->store), this->before);
    }
}

TYPED_TEST(TypeDialogTest, DeleteAsksAndNoKeepsTheDialogOpen) {
    auto& dialog = this->dialog;
    this->Open("U", 1);
    this->prompts.Answer({UserPrompts::kNo});
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(this->prompts.questions, QStringList{TypeParam::kDeleteQuestion});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(TypeParam::All(this->store), this->before);

    this->prompts.Answer({UserPrompts::kYes});
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_TRUE(this->Stored(1).Deleted);
    EXPECT_FALSE(this->Stored(2).Deleted);
    EXPECT_EQ(dialog.ID, 1);
}

TYPED_TEST(TypeDialogTest, DeleteIgnoresWhatWasTypedAndDeletesTheOpenedType) {
    this->Open("U", 2);
    this->prompts.Answer({UserPrompts::kNo, UserPrompts::kYes});
    this->Type(TypeParam::NameBox(this->dialog), "Renamed");
    QTest::mouseClick(this->dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(this->prompts.questions, QStringList{TypeParam::kDeleteQuestion});
    EXPECT_TRUE(this->dialog.isVisible());
    EXPECT_TRUE(this->dialog.Canceled);
    EXPECT_EQ(TypeParam::All(this->store), this->before);

    QTest::mouseClick(this->dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(this->prompts.questions,
              (QStringList{TypeParam::kDeleteQuestion, TypeParam::kDeleteQuestion}));
    EXPECT_FALSE(this->dialog.isVisible());
    EXPECT_FALSE(this->dialog.Canceled);
    EXPECT_TRUE(this->Stored(2).Deleted);
    EXPECT_EQ(this->Stored(2).Name, this->before[2].Name);
    EXPECT_FALSE(this->Stored(1).Deleted);
    EXPECT_EQ(this->dialog.ID, 2);
}

TYPED_TEST(TypeDialogTest, HelpOpensTheSupportPageAndReportsAFailure) {
    auto& dialog = this->dialog;
    this->Open("A");
    QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
    EXPECT_EQ(this->shell.opened, QStringList{SupportPageUrl()});
    EXPECT_TRUE(this->prompts.all.isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    dialog.CancelClick();
    this->Open("U", 1);
    this->shell.failure = "No browser is set up.";
    QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
    EXPECT_EQ(this->shell.opened, (QStringList{SupportPageUrl(), SupportPageUrl()}));
    EXPECT_EQ(this->prompts.infos, QStringList{"No browser is set up."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TypeParam::All(this->store), this->before);
}

TYPED_TEST(TypeDialogTest, AccessKeysLeadToTheirBoxes) {
    auto& dialog = this->dialog;
    for (const CaptionedBox& c : TypeParam::AccessKeys(dialog)) {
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

// A fixed frame without minimize and maximize buttons (its size, and where each control
// sits, are checked for every window in tests/ui_layout at two resolutions).
TYPED_TEST(TypeDialogTest, FixedSizeFrame) {
    auto& dialog = this->dialog;
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
