#include "AccessibleTree.h"
#include "controls/ZEPMultiLineBox.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeShell.h"
#include "support/FakeUserPrompts.h"
#include "ui/FontChooserDialog.h"
#include "ui/frmAbout.h"
#include "ui/frmEnvelope.h"
#include "ui/frmFavorites.h"
#include "ui/frmLabel.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One window of the program, made afresh, with names its walk must hold.
struct Window {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    QList<QPair<QAccessible::Role, QString>> expected;
};

class DialogsAccessibleTest : public ::testing::TestWithParam<int> {
protected:
    QList<Window> Windows() {
        return {
            {"favorites",
             [this] { return std::make_unique<frmFavorites>(favorites, prompts, &mainAddress); },
             {{QAccessible::EditableText, "Address"},
              {QAccessible::List, "Favorite addresses"},
              {QAccessible::PushButton, "Select"}}},
            {"about",
             [this] { return std::make_unique<frmAbout>(shell, prompts); },
             {{QAccessible::PushButton, "OK"}}},
            {"font chooser",
             [] { return std::make_unique<FontChooserDialog>(); },
             {{QAccessible::PushButton, "Color..."},
              {QAccessible::EditableText, "Font"},
              {QAccessible::EditableText, "Size"},
              {QAccessible::EditableText, "Font style"},
              {QAccessible::List, "Font list"},
              {QAccessible::List, "Font style list"},
              {QAccessible::List, "Size list"},
              {QAccessible::ComboBox, "Writing System"}}},
            {"envelope type",
             [this] { return std::make_unique<frmEnvelope>(envelopes, prompts, shell); },
             {{QAccessible::EditableText, "Envelope Name"},
              {QAccessible::EditableText, "Return address from left"},
              {QAccessible::EditableText, "Delivery address from top"},
              {QAccessible::EditableText, "Height"},
              {QAccessible::ComboBox, "Standard size"}}},
            {"label type",
             [this] { return std::make_unique<frmLabel>(labels, prompts, shell); },
             {{QAccessible::EditableText, "Label Name"},
              {QAccessible::EditableText, "Columns per page"},
              {QAccessible::EditableText, "Top margin"},
              {QAccessible::ComboBox, "Standard sheet"}}},
        };
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basFavorites favorites{dir.filePath("ZEPFavorites.dat"), prompts};
    basEnvelope envelopes{dir.filePath("ZEPEnvelope.dat"), prompts};
    basLabel labels{dir.filePath("ZEPLabel.dat"), prompts};
    ZEPMultiLineBox mainAddress;
};

TEST_P(DialogsAccessibleTest, EveryControlHasANameOfItsOwn) {
    const Window window = Windows().at(GetParam());
    SCOPED_TRACE(window.what);
    std::unique_ptr<QWidget> widget = window.make();
    widget->show();
    const QList<AccessibleNode> nodes = WalkAccessible(widget.get());
    EXPECT_EQ(Lines(Unnamed(nodes)), "");
    EXPECT_EQ(Lines(SharedNames(nodes)), "");
    for (const QPair<QAccessible::Role, QString>& control : window.expected) {
        // The pair whole, not a structured binding: clang 14 cannot capture those in a lambda.
        const bool found = std::any_of(nodes.cbegin(), nodes.cend(), [&](const AccessibleNode& n) {
            return n.role == control.first && n.name == control.second;
        });
        EXPECT_TRUE(found) << control.second.toStdString() << "\n" << ControlNames(nodes);
    }
    widget->hide();
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsAccessibleTest, ::testing::Range(0, 5));

} // namespace
