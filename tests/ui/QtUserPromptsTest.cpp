// The real message boxes: what the user reads is the message exactly as the program wrote
// it, whatever it looks like, and the answers are the codes the callers compare against.
#include "ui/QtUserPrompts.h"

#include "core/AppInfo.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs look on the message box once it is shown, then presses key in it.
void WhenShown(const std::function<void(QMessageBox&)>& look, Qt::Key key) {
    QTimer::singleShot(0, [look, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is shown";
            return;
        }
        look(*box);
        QTest::keyClick(box, key);
    });
}

// The text a reader of the box gets: what the label renders, markup resolved.
QString ShownText(const QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return {};
    }
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

struct MarkupCase {
    const char* message;
};

class QtUserPromptsTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(QtUserPromptsTest, InformationShowsTheMessageAsPlainText) {
    const QString message = QString::fromUtf8(GetParam().message);
    QString shown;
    QString caption;
    WhenShown(
        [&](QMessageBox& box) {
            shown = ShownText(box);
            caption = box.windowTitle();
        },
        Qt::Key_Return);
    QtUserPrompts().ShowInfo(message);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(caption, basGlobal::AppTitle());
}

TEST_P(QtUserPromptsTest, QuestionShowsTheMessageAsPlainText) {
    const QString message = QString::fromUtf8(GetParam().message);
    QString shown;
    WhenShown([&](QMessageBox& box) { shown = ShownText(box); }, Qt::Key_Return);
    EXPECT_EQ(QtUserPrompts().AskYesNo(message), UserPrompts::kYes);
    EXPECT_EQ(shown, message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QtUserPromptsTest,
    ::testing::Values(MarkupCase{"The printer <b>Office</b> is not installed."},
                      MarkupCase{"CUPS: Tom &amp; Jerry &lt;queue&gt; stopped"},
                      MarkupCase{"<html>Unable to save to /home/a/<i>x</i>.dat</html>"},
                      MarkupCase{"Are you sure you want to print this envelope?"}));

TEST(QtUserPromptsAnswers, YesIsTheDefaultAndNoAnswersSeven) {
    WhenShown([](QMessageBox&) {}, Qt::Key_Return);
    EXPECT_EQ(QtUserPrompts().AskYesNo(QStringLiteral("Continue?")), 6);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(QtUserPrompts().AskYesNo(QStringLiteral("Continue?")), 7);
}

} // namespace
