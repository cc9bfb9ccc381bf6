#include "AccessibleTree.h"
#include "controls/ZEPMultiLineBox.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakePrinterCollection.h"
#include "support/FakeShell.h"
#include "support/FakeUserPrompts.h"
#include "ui/FontChooserDialog.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/frmAbout.h"
#include "ui/frmBarcode.h"
#include "ui/frmEnvelope.h"
#include "ui/frmFavorites.h"
#include "ui/frmLabel.h"
#include "ui/frmMailingList.h"
#include "ui/frmPrinterAdjust.h"

#include <QTemporaryDir>
#include <algorithm>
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
            {"barcode",
             [this] { return std::make_unique<frmBarcode>(BarcodeSettings(), prompts); },
             {{QAccessible::RadioButton, "POSTNET"},
              {QAccessible::RadioButton, "Intelligent Mail"},
              {QAccessible::EditableText, "Barcode ID"},
              {QAccessible::EditableText, "Service type ID"},
              {QAccessible::ComboBox, "Common service types"},
              {QAccessible::EditableText, "Mailer ID"},
              {QAccessible::EditableText, "Serial number"},
              {QAccessible::EditableText, "Paste a tracking code"}}},
            {"list window",
             [] {
                 AddressList list;
                 list.addresses = QStringList{QStringLiteral("Ann Lee\r\n1 Elm St"),
                                              QStringLiteral("Bob Roe\r\n2 Oak Ave")};
                 list.lines = {2, 4};
                 list.skipped = 1;
                 list.skippedLines = {3};
                 list.ignoredColumns = QStringList{QStringLiteral("Burg")};
                 return std::make_unique<frmMailingList>(list, QStringLiteral("club.csv"),
                                                         ListRunPlan());
             },
             {{QAccessible::EditableText, "Search addresses"},
              {QAccessible::PushButton, "Print all shown"},
              {QAccessible::PushButton, "Leave out all shown"},
              {QAccessible::Table, "Addresses to print"},
              {QAccessible::PushButton, "Print"},
              {QAccessible::PushButton, "Cancel"}}},
            {"printer adjustment",
             [this] {
                 if (printers.Count() == 0) {
                     printers.Add(QStringLiteral("Office Laser"));
                 }
                 return std::make_unique<frmPrinterAdjust>(printers, prompts,
                                                           QStringLiteral("Office Laser"));
             },
             {{QAccessible::ComboBox, "Printer to adjust"},
              {QAccessible::EditableText, "Move across"},
              {QAccessible::EditableText, "Move down"},
              {QAccessible::EditableText, "Width percent"},
              {QAccessible::EditableText, "Height percent"},
              {QAccessible::CheckBox, "Turn landscape pages"},
              {QAccessible::PushButton, "Reset the adjustment"},
              {QAccessible::PushButton, "Print test page"},
              {QAccessible::PushButton, "Print adjusted test page"},
              {QAccessible::EditableText, "Top cross from the left edge"},
              {QAccessible::EditableText, "Top cross from the top edge"},
              {QAccessible::EditableText, "Lower cross from the right edge"},
              {QAccessible::EditableText, "Lower cross from the bottom edge"},
              {QAccessible::PushButton, "Compute the adjustment"}}},
        };
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    FakeShell shell;
    basFavorites favorites{dir.filePath("ZEPFavorites.dat"), prompts};
    basEnvelope envelopes{dir.filePath("ZEPEnvelope.dat"), prompts};
    basLabel labels{dir.filePath("ZEPLabel.dat"), prompts};
    ZEPMultiLineBox mainAddress;
    FakePrinterCollection printers;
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

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogsAccessibleTest, ::testing::Range(0, 8));

// A No. 10 envelope fed upright at the left, face up, on a Letter page.
PrintPreview EnvelopeOnLetter() {
    PrintPreview preview;
    preview.Drawable = true;
    preview.Paper = QSize(12240, 15840);
    preview.Orientation = Printer::kLandscape;
    preview.Envelope = QRectF(15840 - 13680, 0, 13680, 5940);
    preview.FeedMethod = 0;
    preview.TypeName = QStringLiteral("No. 10");
    return preview;
}

TEST(ConfirmationAccessibleTest, ThePictureIsNamedAndDescribedAndEveryControlNamed) {
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print this envelope?"),
                              EnvelopeOnLetter());
    dialog.show();
    const QList<AccessibleNode> nodes = WalkAccessible(&dialog);
    EXPECT_EQ(Lines(Unnamed(nodes)), "");
    EXPECT_EQ(Lines(SharedNames(nodes)), "");
    const auto picture = std::find_if(nodes.cbegin(), nodes.cend(), [](const AccessibleNode& n) {
        return n.name == QStringLiteral("Page to print");
    });
    ASSERT_NE(picture, nodes.cend()) << ControlNames(nodes);
    EXPECT_EQ(picture->iface->text(QAccessible::Description),
              QStringLiteral("No. 10 envelope on Letter, fed upright at the left, face up; "
                             "nothing will be cut."));
    for (const QString& button : {QStringLiteral("Yes"), QStringLiteral("No")}) {
        EXPECT_TRUE(std::any_of(nodes.cbegin(), nodes.cend(), [&](const AccessibleNode& n) {
            return n.role == QAccessible::PushButton && QString(n.name).remove(u'&') == button;
        })) << button.toStdString();
    }
}

TEST(ConfirmationAccessibleTest, AJobThatCannotPrintIsReadAsItsReason) {
    PrintPreview preview;
    preview.Reason = QStringLiteral("An envelope type must be selected.");
    PrintPreviewDialog dialog(QStringLiteral("Are you sure you want to print this envelope?"),
                              preview);
    dialog.show();
    const QList<AccessibleNode> nodes = WalkAccessible(&dialog);
    EXPECT_EQ(Lines(Unnamed(nodes)), "");
    EXPECT_TRUE(std::any_of(nodes.cbegin(), nodes.cend(), [&](const AccessibleNode& n) {
        return n.role == QAccessible::StaticText && n.name == preview.Reason;
    })) << ControlNames(nodes);
}

} // namespace
