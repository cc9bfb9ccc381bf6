#include "AccessibleTree.h"
#include "InterfaceCount.h"
#include "MainWindowFixture.h"
#include "PopupDriver.h"
#include "controls/Tab95Surface.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* Find(const QList<AccessibleNode>& nodes, QAccessible::Role role,
                           const QString& name) {
    for (const AccessibleNode& node : nodes) {
        if (node.role == role && node.name == name) {
            return node.iface;
        }
    }
    return nullptr;
}

// The page tab list of the window's tab strip.
QAccessibleInterface* PageTabList(frmMain& w) {
    const QList<AccessibleNode> nodes = WalkAccessible(&w);
    for (const AccessibleNode& node : nodes) {
        if (node.role == QAccessible::PageTabList) {
            return node.iface;
        }
    }
    return nullptr;
}

// The numbers (1..3) of the page tabs that say they are selected.
QList<int> SelectedTabs(QAccessibleInterface* list) {
    QList<int> selected;
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->state().selected) {
            selected.append(i + 1);
        }
    }
    return selected;
}

void Press(QAccessibleInterface* iface) {
    QAccessibleActionInterface* action = iface->actionInterface();
    ASSERT_NE(action, nullptr) << iface->text(QAccessible::Name).toStdString();
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

using MainWindowAccessibleTest = MainWindowFixture;

TEST_F(MainWindowAccessibleTest, EveryControlHasANameOfItsOwn) {
    frmMain& w = Open();
    w.show();
    // Face down shows the other six feed-method pictures.
    w.optFace[1]->click();
    const QList<AccessibleNode> faceDown = WalkAccessible(&w);
    EXPECT_EQ(Lines(Unnamed(faceDown)), "");
    EXPECT_EQ(Lines(SharedNames(faceDown)), "");
    w.optFace[0]->click();
    const QList<AccessibleNode> nodes = WalkAccessible(&w);
    EXPECT_EQ(Lines(Unnamed(nodes)), "");
    EXPECT_EQ(Lines(SharedNames(nodes)), "");

    // The names a screen reader says: captions, made distinct where they repeat; the
    // picture buttons say what their pictures show.
    const struct {
        QAccessible::Role role;
        const char* name;
    } expected[] = {
        {QAccessible::EditableText, "Return Address"},
        {QAccessible::EditableText, "Delivery Address"},
        {QAccessible::EditableText, "Label address"},
        {QAccessible::EditableText, "Number to print"},
        {QAccessible::EditableText, "Start at column"},
        {QAccessible::EditableText, "Start at row"},
        {QAccessible::PushButton, "Return address favorites"},
        {QAccessible::PushButton, "Delivery address favorites"},
        {QAccessible::PushButton, "Label address favorites"},
        {QAccessible::PushButton, "Return address font"},
        {QAccessible::PushButton, "Delivery address font"},
        {QAccessible::PushButton, "Label address font"},
        {QAccessible::PushButton, "New envelope type"},
        {QAccessible::PushButton, "Change label type"},
        {QAccessible::PushButton, "Help"},
        {QAccessible::PushButton, "More options"},
        {QAccessible::CheckBox, "Print return address"},
        {QAccessible::RadioButton, "Face up"},
        {QAccessible::RadioButton, "Face down"},
        {QAccessible::RadioButton, "Feed upright at the left, face up"},
        {QAccessible::RadioButton, "Feed wide in the middle, face up"},
        {QAccessible::RadioButton, "Feed upright at the right, face down"},
        {QAccessible::RadioButton, "Feed wide at the right, face down"},
        {QAccessible::ComboBox, "Envelope Type"},
        {QAccessible::ComboBox, "Label Type"},
        {QAccessible::ComboBox, "Envelope printer"},
        {QAccessible::ComboBox, "Label printer"},
        {QAccessible::ComboBox, "Paper source"},
        {QAccessible::RadioButton, "Portrait"},
        {QAccessible::PageTab, "Labels"},
    };
    for (const auto& control : expected) {
        EXPECT_NE(Find(nodes, control.role, QString::fromUtf8(control.name)), nullptr)
            << control.name;
    }
}

TEST_F(MainWindowAccessibleTest, NamesStayWhenTheValuesChange) {
    frmMain& w = Open();
    w.show();
    const std::string before = ControlNames(WalkAccessible(&w));

    w.cboEnvelopePrinter->setCurrentIndex(w.cboEnvelopePrinter->findText("Save as PDF"));
    w.cboLabelPrinter->setCurrentIndex(w.cboLabelPrinter->findText("Save as PDF"));
    w.txtNbrPrint->findChild<QLineEdit*>()->setText(QStringLiteral("12"));
    w.txtReturnAddress->SetText(QStringLiteral("Ann Example\r\n1 Main St"));
    w.chkPrintBarcode->SetValue(true);
    w.optFace[1]->click();
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);

    const QList<AccessibleNode> after = WalkAccessible(&w);
    EXPECT_EQ(ControlNames(after), before);
    // The chosen entry is the list's value, not its name.
    QAccessibleInterface* printer = Find(after, QAccessible::ComboBox, "Envelope printer");
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->text(QAccessible::Value), QStringLiteral("Save as PDF"));
}

namespace {

// What a screen reader reads beyond the names: the chosen entry as a list's text, a number
// box's text as one attribute run, the pictures as option buttons labelled by their group's
// caption, and the buttons that open a menu.
void ExpectValuesStatesAndCaptions(frmMain& w) {
    const QList<AccessibleNode> nodes = WalkAccessible(&w);

    QAccessibleInterface* types = Find(nodes, QAccessible::ComboBox, "Envelope Type");
    ASSERT_NE(types, nullptr);
    ASSERT_NE(types->textInterface(), nullptr);
    const QString chosen = w.cboEnvelopeTypes->currentText();
    EXPECT_EQ(types->textInterface()->text(0, -1), chosen);
    EXPECT_EQ(types->textInterface()->characterCount(), chosen.size());

    w.txtNbrPrint->findChild<QLineEdit*>()->setText(QStringLiteral("4.125"));
    QAccessibleInterface* number = Find(nodes, QAccessible::EditableText, "Number to print");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->textInterface(), nullptr);
    for (int offset : {0, 2, 4, 5}) {
        int start = -1;
        int end = -1;
        number->textInterface()->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 5) << offset;
    }
    EXPECT_EQ(number->textInterface()->text(0, -1), QStringLiteral("4.125"));

    const struct {
        const char* name;
        const char* caption; // the group's caption a screen reader says first, or none
    } options[] = {
        {"Portrait", "Orientation:"},
        {"Face up", nullptr},
        {"Feed upright at the left, face up", "F&eed method:"},
    };
    for (const auto& option : options) {
        QAccessibleInterface* button =
            Find(nodes, QAccessible::RadioButton, QString::fromUtf8(option.name));
        ASSERT_NE(button, nullptr) << option.name;
        EXPECT_TRUE(button->state().checkable) << option.name;
        const auto labels = button->relations(QAccessible::Label);
        if (option.caption) {
            ASSERT_EQ(labels.size(), 1) << option.name;
            EXPECT_EQ(labels.first().first->object()->property("text").toString(),
                      QString::fromUtf8(option.caption));
        } else {
            EXPECT_TRUE(labels.isEmpty()) << option.name;
        }
    }
    EXPECT_TRUE(Find(nodes, QAccessible::RadioButton, "Face up")->state().checked);
    EXPECT_FALSE(Find(nodes, QAccessible::RadioButton, "Face down")->state().checked);

    for (const char* name : {"Return address favorites", "Help", "More options"}) {
        QAccessibleInterface* button = Find(nodes, QAccessible::PushButton, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->state().hasPopup) << name;
        EXPECT_TRUE(button->state().collapsed) << name;
    }
    EXPECT_FALSE(Find(nodes, QAccessible::PushButton, "Return address font")->state().hasPopup);
}

} // namespace

TEST_F(MainWindowAccessibleTest, ValuesStatesAndCaptionsAScreenReaderReads) {
    frmMain& w = Open();
    w.show();
    ExpectValuesStatesAndCaptions(w);
}

TEST_F(MainWindowAccessibleTest, TabStripIsAPageTabListOfThePages) {
    WriteSettings("CurrTab=2\r\n");
    frmMain& w = Open();
    w.show();
    QAccessibleInterface* list = PageTabList(w);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = list->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_TRUE(tab->state().selectable);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        // Each tab lies on the strip where it is drawn.
        const QRect strip(w.Tab95->mapToGlobal(QPoint(0, 0)), w.Tab95->size());
        EXPECT_TRUE(strip.contains(tab->rect())) << i;
        names.append(tab->text(QAccessible::Name));
    }
    EXPECT_EQ(names, QStringList({"Envelopes", "Labels", "Options"}));
    EXPECT_EQ(SelectedTabs(list), QList<int>{2});

    // Selecting a tab through its action switches the page as a click on it does.
    Press(list->child(2));
    EXPECT_EQ(w.State().CurrTab, 3);
    EXPECT_TRUE(w.Tab95Page[2]->isEnabled());
    EXPECT_FALSE(w.Tab95Page[1]->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_EQ(SelectedTabs(list), QList<int>{3});

    Press(list->child(0));
    EXPECT_EQ(w.State().CurrTab, 1);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    EXPECT_EQ(SelectedTabs(list), QList<int>{1});

    // The keyboard's page switch is reported the same way.
    QTest::keyClick(w.txtReturnAddress->focusProxy(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.State().CurrTab, 3);
    EXPECT_EQ(SelectedTabs(list), QList<int>{3});
}

TEST_F(MainWindowAccessibleTest, PopupMenusNameTheirEntries) {
    frmMain& w = Open();
    w.show();
    w.txtDeliveryAddress->SetText(QStringLiteral("Ann Example\r\n1 Main St"));
    PopupDriver driver(w);
    driver.Pick(QStringLiteral("&Add to Favorites"));
    w.cmdDeliveryAddressFavorites->click();
    ASSERT_EQ(driver.shown, 1);

    QList<AccessibleNode> menu;
    QObject::connect(&w, &frmMain::PopupAboutToShow, &w, [&menu](QMenu* shown) {
        menu = WalkAccessible(QAccessible::queryAccessibleInterface(shown));
    });
    for (QPushButton* button : {w.cmdDeliveryAddressFavorites, w.cmdHelp, w.cmdMoreOptions}) {
        menu.clear();
        driver.Pick(QString());
        if (button == w.cmdMoreOptions) {
            w.State().CurrTab = 3; // its page in front, where it can be pressed
            w.ShowTab();
        }
        button->click();
        ASSERT_FALSE(menu.isEmpty());
        EXPECT_EQ(menu.first().role, QAccessible::PopupMenu);
        EXPECT_EQ(menu.first().name, button->accessibleName());
        EXPECT_EQ(Lines(Unnamed(menu)), "");
        EXPECT_EQ(Lines(SharedNames(menu)), "");
        const auto items = std::count_if(menu.cbegin(), menu.cend(), [](const AccessibleNode& n) {
            return n.role == QAccessible::MenuItem;
        });
        EXPECT_GE(items, 2) << ControlNames(menu);
    }
}

// Qt makes an accessible interface for every control whose caption, check or name it
// reports, screen reader or not. With none running, the window makes none beyond those:
// none to be dropped for one of its own. Once one starts, the window's own come.
class ScreenReaderLaterTest : public MainWindowFixture {
protected:
    // Loads the window: shown, its printer lists filled.
    frmMain& Load() {
        frmMain& w = Open();
        w.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.cboEnvelopePrinter->count() == 2; }));
        return w;
    }
    // Changes what the first changes of a session change.
    static void Use(frmMain& w) {
        w.cboEnvelopePrinter->setCurrentIndex(w.cboEnvelopePrinter->findText("Save as PDF"));
        w.txtNbrPrint->findChild<QLineEdit*>()->setText(QStringLiteral("12"));
        w.optFace[1]->click();
        w.optFace[0]->click();
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    frmMain& LoadAndUse() {
        frmMain& w = Load();
        Use(w);
        return w;
    }
};

TEST_F(ScreenReaderLaterTest, NoInterfaceIsMadeForNothingWhileNoScreenReaderRuns) {
    ASSERT_FALSE(QAccessible::isActive());
    InterfaceCount count;
    frmMain& w = Load();
    EXPECT_EQ(count.Dropped(), 0) << "at the load, of " << count.Made() << " made";
    Use(w);
    EXPECT_EQ(count.Dropped(), 0) << "at the load and the changes, of " << count.Made() << " made";
    // The names are set on the controls all the same.
    EXPECT_EQ(w.cboEnvelopeTypes->accessibleName(), QStringLiteral("Envelope Type"));
    EXPECT_EQ(w.cmdHelp->accessibleName(), QStringLiteral("Help"));
    EXPECT_EQ(w.optFace[1]->accessibleName(), QStringLiteral("Face down"));
}

TEST_F(ScreenReaderLaterTest, AScreenReaderStartedAfterTheLoadReadsItAsBefore) {
    frmMain& w = LoadAndUse();
    const QList<AccessibleNode> nodes = WalkAccessible(&w);
    EXPECT_EQ(Lines(Unnamed(nodes)), "");
    ExpectValuesStatesAndCaptions(w);
}
