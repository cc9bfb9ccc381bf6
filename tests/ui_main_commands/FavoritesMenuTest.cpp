// The favorites pop-up menu of the three Favorites buttons, driven through the real window.
#include "MainCommandsFixture.h"
#include "controls/ZEPMultiLineBox.h"
#include "support/ScopedLocale.h"
#include "ui/TabbedListWidget.h"
#include "ui/frmFavorites.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kAddCommand = QStringLiteral("&Add to Favorites");
const QString kModifyCommand = QStringLiteral("&Modify Favorites...");
const QString kSeparator = QStringLiteral("-");
const QString kPrintFromList = QStringLiteral("Print from a &List...");
// What the menus of the delivery and label addresses end with (no list printed from yet).
const QStringList kListEntries{kSeparator, kPrintFromList};
const QString kAnn = QStringLiteral("Ann Lee\r\n1 Elm St");
const QString kCarl = QStringLiteral("Carl Poe\r\n9 Pine Rd\r\nSpringfield");
const QString kSmith = QStringLiteral("Smith & Sons\r\n12 Main St\r\nSpringfield");

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class FavoritesMenuTest : public MainCommandsFixture {
protected:
    struct Button {
        QPushButton* button;
        ZEPMultiLineBox* box;
    };
    Button ButtonFor(int which) {
        frmMain& w = *window;
        switch (which) {
        case 0:
            return {w.cmdReturnAddressFavorites, w.txtReturnAddress};
        case 1:
            return {w.cmdDeliveryAddressFavorites, w.txtDeliveryAddress};
        default:
            return {w.cmdLabelFavorites, w.txtLabelAddress};
        }
    }
    // Shows the page that holds the button, presses it and picks caption (empty: none).
    void Press(int which, const QString& caption = {}) {
        const Button b = ButtonFor(which);
        window->State().CurrTab = which == 2 ? 2 : 1;
        window->ShowTab();
        popups->Pick(caption);
        ClickButton(b.button);
    }
    bool HasFocus(ZEPMultiLineBox* box) const { return window->focusWidget() == box->Edit(); }
};

class FavoritesButtonTest : public FavoritesMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(FavoritesButtonTest, NoFavoritesShowsTheTwoCommandsAtTheButtonsTopRightCorner) {
    OpenShown();
    EXPECT_EQ(window->FavoriteTextBox, nullptr);
    const Button b = ButtonFor(GetParam());
    Press(GetParam());
    ASSERT_EQ(popups->shown, 1);
    // The return address takes no list.
    EXPECT_EQ(popups->entries, QStringList({kAddCommand, kModifyCommand, kSeparator}) +
                                   (GetParam() == 0 ? QStringList() : kListEntries));
    EXPECT_EQ(popups->topLeft, b.button->mapToGlobal(QPoint(b.button->width(), 0)));
    // The box stays remembered after the menu closed.
    EXPECT_EQ(window->FavoriteTextBox, b.box);
    EXPECT_TRUE(prompts.all.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ReturnDeliveryLabel, FavoritesButtonTest, ::testing::Values(0, 1, 2));

TEST_F(FavoritesMenuTest, CaptionsDoubleTheAmpersandAndShowLineTwoAfterATab) {
    SeedFavorites({kSmith, QStringLiteral("Zed & Co"), kAnn});
    OpenShown();
    Press(1);
    EXPECT_EQ(
        popups->entries,
        QStringList({kAddCommand, kModifyCommand, kSeparator, QStringLiteral("Ann Lee\t1 Elm St"),
                     QStringLiteral("Smith && Sons\t12 Main St"), QStringLiteral("Zed && Co")}) +
            kListEntries);
}

TEST_F(FavoritesMenuTest, ChoosingAFavoriteReplacesTheBoxWithAllItsLines) {
    SeedFavorites({kSmith, kAnn});
    OpenShown();
    window->txtLabelAddress->SetText(QStringLiteral("typed before"));
    Press(2, QStringLiteral("Smith && Sons\t12 Main St"));
    ASSERT_TRUE(popups->picked);
    EXPECT_EQ(window->txtLabelAddress->Text(), kSmith);
    EXPECT_TRUE(window->txtDeliveryAddress->Text().isEmpty());

    Press(2, QStringLiteral("Ann Lee\t1 Elm St"));
    EXPECT_EQ(window->txtLabelAddress->Text(), kAnn);
}

struct AddCase {
    const char* name;
    QString boxText;
    QString message;       // empty: added without a word
    QStringList favorites; // the store afterwards
};

class AddToFavoritesTest : public FavoritesMenuTest,
                           public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddToFavoritesTest, RefusesOnlyTheEmptyTextAndExactCopiesAndGivesTheBoxTheFocus) {
    SeedFavorites({kAnn});
    frmMain& w = OpenShown();
    w.txtDeliveryAddress->SetText(GetParam().boxText);
    w.cmdPrint->setFocus();
    Press(1, kAddCommand);
    ASSERT_TRUE(popups->picked);
    if (GetParam().message.isEmpty()) {
        EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
    } else {
        EXPECT_EQ(prompts.infos, QStringList{GetParam().message});
    }
    EXPECT_EQ(w.FavoritesStore().Favorites(), GetParam().favorites);
    EXPECT_TRUE(HasFocus(w.txtDeliveryAddress));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToFavoritesTest,
    ::testing::Values(
        AddCase{"Empty", QString(), QStringLiteral("Address is required."), {kAnn}},
        AddCase{"ExactCopy",
                kAnn,
                QStringLiteral("This address is already in your favorites list."),
                {kAnn}},
        AddCase{"OtherCase",
                QStringLiteral("ann lee\r\n1 elm st"),
                QString(),
                {kAnn, QStringLiteral("ann lee\r\n1 elm st")}},
        AddCase{"OnlyASpace", QStringLiteral(" "), QString(), {QStringLiteral(" "), kAnn}},
        AddCase{
            "OnlyALineBreak", QStringLiteral("\r\n"), QString(), {QStringLiteral("\r\n"), kAnn}}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(FavoritesMenuTest, AnAddedAddressIsListedInItsSortedPlaceAtTheNextPressOfAnyButton) {
    SeedFavorites({kAnn, kCarl});
    frmMain& w = OpenShown();
    w.txtReturnAddress->SetText(QStringLiteral("Bea Moss\r\n3 Ash Ct"));
    Press(0, kAddCommand);
    Press(2);
    EXPECT_EQ(
        popups->entries,
        QStringList({kAddCommand, kModifyCommand, kSeparator, QStringLiteral("Ann Lee\t1 Elm St"),
                     QStringLiteral("Bea Moss\t3 Ash Ct"), QStringLiteral("Carl Poe\t9 Pine Rd")}) +
            kListEntries);
    EXPECT_EQ(w.FavoriteTextBox, w.txtLabelAddress);
}

TEST_F(FavoritesMenuTest, FavoritesAreListedInTheOrderOfTheUsersLanguage) {
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The store holds them by character codes: Zoë, anna, Ólafur.
    SeedFavorites({QStringLiteral("Ólafur Arnalds"), QStringLiteral("Zoë Park"),
                   QStringLiteral("anna Berg")});
    OpenShown();
    Press(1);
    EXPECT_EQ(popups->entries,
              QStringList({kAddCommand, kModifyCommand, kSeparator, QStringLiteral("anna Berg"),
                           QStringLiteral("Ólafur Arnalds"), QStringLiteral("Zoë Park")}) +
                  kListEntries);
    // Each entry still puts its own address into the box.
    Press(1, QStringLiteral("Zoë Park"));
    EXPECT_EQ(window->txtDeliveryAddress->Text(), QStringLiteral("Zoë Park"));
}

namespace {

// Favorites "Person 001" to "Person <count>", added last to first.
QStringList People(int count) {
    QStringList people;
    for (int i = count; i >= 1; --i) {
        people.append(QStringLiteral("Person %1\r\n%1 Main St").arg(i, 3, 10, QLatin1Char('0')));
    }
    return people;
}

} // namespace

TEST_F(FavoritesMenuTest, AtMostFortyFavoritesThenMoreFavorites) {
    const QString more = QStringLiteral("More &favorites...");
    for (const int count : {40, 41, 300}) {
        SCOPED_TRACE(count);
        SeedFavorites(People(count));
        OpenShown();
        Press(0);
        QStringList expected{kAddCommand, kModifyCommand, kSeparator};
        for (int i = 1; i <= 40; ++i) {
            expected.append(
                QStringLiteral("Person %1\t%1 Main St").arg(i, 3, 10, QLatin1Char('0')));
        }
        if (count > 40) {
            expected.append(more);
        }
        EXPECT_EQ(popups->entries, expected);
        CloseWindow();
        QFile::remove(Paths().FavoritesDataFile);
    }
}

TEST_F(FavoritesMenuTest, MoreFavoritesOpensTheDialogAtItsSearchBox) {
    SeedFavorites(People(41));
    frmMain& w = OpenShown();
    // Every access key of the menu is its own: A, M, F and L.
    Press(1);
    QStringList keys;
    for (const QString& entry : popups->entries) {
        const qsizetype amp = entry.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < entry.size() && entry[amp + 1] != QLatin1Char('&')) {
            keys.append(entry.mid(amp + 1, 1).toUpper());
        }
    }
    EXPECT_EQ(keys, (QStringList{"A", "M", "F", "L"}));

    bool searchFocused = false;
    ModalDriver<frmFavorites> dialog([&](frmFavorites& d) {
        searchFocused = d.focusWidget() == d.txtSearch;
        QTest::keyClicks(d.focusWidget(), QStringLiteral("person 041"));
        ASSERT_EQ(d.lstAddresses->count(), 1);
        d.lstAddresses->setCurrentRow(0);
        QTest::mouseClick(d.cmdSelect, Qt::LeftButton);
    });
    Press(1, QStringLiteral("More &favorites..."));
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(dialog.owner, &w);
    EXPECT_TRUE(searchFocused);
    EXPECT_EQ(w.txtDeliveryAddress->Text(), QStringLiteral("Person 041\r\n041 Main St"));
}

TEST_F(FavoritesMenuTest, ModifyOpensTheDialogWhoseSelectFillsTheDeliveryBox) {
    SeedFavorites({kAnn, kCarl});
    frmMain& w = OpenShown();
    ModalDriver<frmFavorites> dialog([](frmFavorites& d) {
        QListWidget* list = d.lstAddresses;
        ASSERT_EQ(list->count(), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(d.cmdSelect, Qt::LeftButton);
    });
    Press(1, kModifyCommand);
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(dialog.title, QStringLiteral("Favorites"));
    EXPECT_EQ(dialog.owner, &w);
    EXPECT_EQ(w.txtDeliveryAddress->Text(), kCarl);
    EXPECT_TRUE(w.txtReturnAddress->Text().isEmpty());
}

TEST_F(FavoritesMenuTest, TheFileIsReadAtTheFirstPressOnly) {
    SeedFavorites({kAnn});
    OpenShown();
    Press(1);
    SeedFavorites({kCarl}); // changed behind the program's back
    Press(0);
    EXPECT_EQ(popups->entries, (QStringList{kAddCommand, kModifyCommand, kSeparator,
                                            QStringLiteral("Ann Lee\t1 Elm St")}));
}

TEST_F(FavoritesMenuTest, TheFileIsWrittenAtCloseOnlyWhenItWasRead) {
    SeedFavorites({kAnn});
    const QString path = Paths().FavoritesDataFile;
    {
        OpenShown();
        SeedFavorites({kCarl});
        const QByteArray untouched = FileBytes(path);
        CloseWindow();
        EXPECT_EQ(FileBytes(path), untouched);
    }
    {
        frmMain& w = OpenShown();
        w.txtDeliveryAddress->SetText(kSmith);
        Press(1, kAddCommand);
        CloseWindow();
        basFavorites reread(path, prompts);
        reread.LoadFavorites();
        EXPECT_EQ(reread.Favorites(), (QStringList{kAnn, kCarl, kSmith}));
    }
}
