#include "ui/frmLabel.h"

#include "DialogTestSupport.h"
#include "TypeDialogFixture.h"
#include "controls/ZEPTextBox.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

using frmLabelTest = TypeDialogFixture<LabelDialogTraits>;

TEST_F(frmLabelTest, EveryNumberBoxSaysWhatItHoldsAndInWhatUnit) {
    const std::pair<ZEPTextBox*, const char*> boxes[] = {
        {dialog.txtLabelHeight,
         "Height of one label, from the top of one row to the next, in inches"},
        {dialog.txtLabelWidth,
         "Width of one label, from the left of one column to the next, in inches"},
        {dialog.txtLabelColumns, "Number of labels across the sheet"},
        {dialog.txtLabelRows, "Number of labels down the sheet"},
        {dialog.txtLabelLeftMargin,
         "Distance from the left edge of the sheet to the first column of labels, in inches"},
        {dialog.txtLabelTopMargin,
         "Distance from the top edge of the sheet to the first row of labels, in inches"},
    };
    for (const auto& [box, tip] : boxes) {
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(tip)) << box->objectName().toStdString();
    }
}

TEST_F(frmLabelTest, AddStartsFromZerosAndStoresTheTypeStartingAtColumnOneRowOne) {
    Open("A");
    EXPECT_EQ(dialog.windowTitle(), "Add a new Label type");
    EXPECT_FALSE(dialog.cmdDelete->isEnabled());
    EXPECT_EQ(dialog.txtLabelName->Text(), "");
    for (ZEPTextBox* box :
         {dialog.txtLabelHeight, dialog.txtLabelWidth, dialog.txtLabelColumns, dialog.txtLabelRows,
          dialog.txtLabelLeftMargin, dialog.txtLabelTopMargin}) {
        EXPECT_EQ(box->Text(), "0") << box->objectName().toStdString();
    }
    Type(dialog.txtLabelName, "Bare");
    Type(dialog.txtLabelHeight, "1");
    Type(dialog.txtLabelWidth, "4");
    Type(dialog.txtLabelColumns, "2");
    Type(dialog.txtLabelRows, "10");
    dialog.OKClick();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.ID, 3);
    LabelType expected;
    expected.ID = 3;
    expected.Name = "Bare";
    expected.Height = 1;
    expected.Width = 4;
    expected.Columns = 2;
    expected.Rows = 10;
    expected.StartColumn = 1;
    expected.StartRow = 1;
    EXPECT_EQ(Stored(3), expected);
    EXPECT_TRUE(prompts.all.isEmpty());
}

// A sheet with no label on it: sizes of 0 or less, counts below 1. The same message form and
// focus as a number the record cannot hold; the first box at fault in tab order.
struct SheetCase {
    const char* height;
    const char* width;
    const char* columns;
    const char* rows;
    const char* message; // empty: stored
    const char* focus;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << "height " << c.height << ", width " << c.width << ", columns " << c.columns << ", rows "
        << c.rows;
}

class frmLabelSheets : public frmLabelTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(frmLabelSheets, RefusesASheetWithoutLabels) {
    const SheetCase& c = GetParam();
    for (const char* mode : {"U", "A"}) {
        SCOPED_TRACE(mode);
        prompts.infos.clear();
        Open(mode, 2);
        Type(dialog.txtLabelName, "Sheet");
        Type(dialog.txtLabelHeight, c.height);
        Type(dialog.txtLabelWidth, c.width);
        Type(dialog.txtLabelColumns, c.columns);
        Type(dialog.txtLabelRows, c.rows);
        dialog.cmdHelp->setFocus();
        dialog.OKClick();
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(prompts.infos.isEmpty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_FALSE(dialog.Canceled);
            before = store.LabelTypes();
            continue;
        }
        EXPECT_EQ(prompts.infos, QStringList{c.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_EQ(store.LabelTypes(), before);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->parentWidget()->objectName(), c.focus);
        dialog.CancelClick();
    }
}

const char* const kColumnsRange = "Columns per page must be between 1 and 32767.";
const char* const kRowsRange = "Rows per page must be between 1 and 32767.";
const char* const kNoHeight = "Label Height must be greater than 0.";
const char* const kNoWidth = "Label Width must be greater than 0.";

INSTANTIATE_TEST_SUITE_P(
    Cases, frmLabelSheets,
    ::testing::Values(SheetCase{"1", "2.625", "3", "10", "", ""},
                      SheetCase{"0.001", "0.001", "1", "1", "", ""},
                      SheetCase{"1", "2.625", "-5", "10", kColumnsRange, "txtLabelColumns"},
                      SheetCase{"1", "2.625", "3", "-2", kRowsRange, "txtLabelRows"},
                      SheetCase{"0", "2.625", "3", "10", kNoHeight, "txtLabelHeight"},
                      SheetCase{"", "2.625", "3", "10", kNoHeight, "txtLabelHeight"},
                      SheetCase{"1", "-3", "3", "10", kNoWidth, "txtLabelWidth"},
                      SheetCase{"1", "0", "0", "0", kNoWidth, "txtLabelWidth"},
                      SheetCase{"0", "-3", "-5", "-2", kNoHeight, "txtLabelHeight"},
                      SheetCase{"-0.5", "2.625", "3", "10", kNoHeight, "txtLabelHeight"},
                      SheetCase{"1e-50", "2.625", "3", "10", kNoHeight, "txtLabelHeight"}));

TEST_F(frmLabelTest, ChangeShowsTheTypeAndKeepsItsStartPosition) {
    Open("U", 1);
    EXPECT_EQ(dialog.windowTitle(), "Change the Label type");
    EXPECT_TRUE(dialog.cmdDelete->isEnabled());
    EXPECT_EQ(dialog.txtLabelName->Text(), "Address 30");
    EXPECT_EQ(dialog.txtLabelColumns->Text(), "3");
    EXPECT_EQ(dialog.txtLabelRows->Text(), "10");
    EXPECT_EQ(dialog.txtLabelTopMargin->Text(), "0.5");
    EXPECT_EQ(dialog.txtLabelLeftMargin->Text(), "0.1875");
    EXPECT_EQ(dialog.txtLabelHeight->Text(), "1");
    EXPECT_EQ(dialog.txtLabelWidth->Text(), "2.625");

    Type(dialog.txtLabelName, "Address 20");
    Type(dialog.txtLabelRows, "7");
    Type(dialog.txtLabelHeight, "1.25");
    dialog.OKClick();
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.ID, 1);
    LabelType expected = before[1];
    expected.Name = "Address 20";
    expected.Rows = 7;
    expected.Height = 1.25f;
    EXPECT_EQ(Stored(1), expected);
    EXPECT_EQ(Stored(1).StartColumn, 2);
    EXPECT_EQ(Stored(1).StartRow, 5);
}

struct CountCase {
    const char* name;
    const char* columns;
    const char* rows;
    const char* message; // empty: stored
    const char* focus;
    qint16 storedColumns;
    qint16 storedRows;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << '"' << c.name << "\", columns \"" << c.columns << "\", rows \"" << c.rows << '"';
}

class frmLabelCounts : public frmLabelTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(frmLabelCounts, RoundsHalvesToEvenAndRefusesWhatCannotBeHeld) {
    const CountCase& c = GetParam();
    Open("U", 2);
    Type(dialog.txtLabelName, c.name);
    Type(dialog.txtLabelColumns, c.columns);
    Type(dialog.txtLabelRows, c.rows);
    // Away from every box, so that only the check can put the focus where it is expected.
    dialog.cmdHelp->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.cmdHelp);
    dialog.OKClick();
    if (QString(c.message).isEmpty()) {
        EXPECT_TRUE(prompts.infos.isEmpty());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Stored(2).Columns, c.storedColumns);
        EXPECT_EQ(Stored(2).Rows, c.storedRows);
    } else {
        EXPECT_EQ(prompts.infos, QStringList{c.message});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_EQ(store.LabelTypes(), before);
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->parentWidget()->objectName(), c.focus);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, frmLabelCounts,
    ::testing::Values(CountCase{"S", "2.5", "3.5", "", "", 2, 4},
                      CountCase{"S", "1.5", "1.4999", "", "", 2, 1},
                      CountCase{"S", "0.5", "2", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "-2.5", "0.5", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "0", "0", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "2.4999", "1.5001", "", "", 2, 2},
                      CountCase{"S", "32767", "-32768", kRowsRange, "txtLabelRows", 0, 0},
                      CountCase{"S", "32767", "32766.5", "", "", 32767, 32766},
                      CountCase{"S", "-32768.5", "32766.5", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"", "2", "2", "Label Name is required.", "txtLabelName", 0, 0},
                      CountCase{"", "99999", "99999", "Label Name is required.", "txtLabelName", 0,
                                0},
                      CountCase{"S", "32767.5", "2", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "65539", "2", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "-32769", "99999", kColumnsRange, "txtLabelColumns", 0, 0},
                      CountCase{"S", "3", "40000", kRowsRange, "txtLabelRows", 0, 0},
                      CountCase{"S", "3", "-32768.6", kRowsRange, "txtLabelRows", 0, 0}));

TEST_F(frmLabelTest, ModalAddWithEnterThenACancelledOpeningStartsAfresh) {
    dialog.Mode = "A";
    int code = ExecDriven(dialog, [this] {
        Type(dialog.txtLabelName, "Modal");
        Type(dialog.txtLabelHeight, "1");
        Type(dialog.txtLabelWidth, "2");
        Type(dialog.txtLabelRows, "10");
        Type(dialog.txtLabelColumns, "4");
        QTest::keyClick(dialog.txtLabelColumns->Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(code, QDialog::Accepted);
    EXPECT_FALSE(dialog.Canceled);
    EXPECT_EQ(dialog.ID, 3);
    EXPECT_EQ(Stored(3).Columns, 4);

    code = ExecDriven(dialog, [this] {
        EXPECT_TRUE(dialog.Canceled);
        EXPECT_EQ(dialog.windowTitle(), "Add a new Label type");
        EXPECT_EQ(dialog.txtLabelName->Text(), "");
        QTest::keyClick(dialog.txtLabelName->Edit(), Qt::Key_Escape);
    });
    EXPECT_EQ(code, QDialog::Rejected);
    EXPECT_TRUE(dialog.Canceled);
    EXPECT_EQ(store.Count(), 3);
}

} // namespace
