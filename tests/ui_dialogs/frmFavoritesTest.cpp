#include "ui/frmFavorites.h"

#include "DialogTestSupport.h"
#include "controls/ZEPMultiLineBox.h"
#include "store/basFavorites.h"
#include "support/FakeUserPrompts.h"
#include "support/ScopedLocale.h"
#include "ui/TabbedListWidget.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kAnn = "Ann Lee\r\n12 Elm St\r\nSpringfield, IL 62701";
const QString kBob = "bob Ray\r\n4 Oak Ave";
const QString kCarl = "Carl Poe\r\n9 Pine Rd";
const QString kDeleteQuestion = "Are you sure you want to delete this address?";

class frmFavoritesTest : public ::testing::Test {
protected:
    void Seed(const QStringList& addresses) {
        store.LoadFavorites(); // no file yet: an empty store
        for (const QString& address : addresses) {
            ASSERT_TRUE(store.AddFavorite(address));
        }
    }
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < dialog.lstAddresses->count(); ++i) {
            rows.append(dialog.lstAddresses->item(i)->text());
        }
        return rows;
    }
    int Row(const QString& address) const {
        return Rows().indexOf(frmFavorites::RowOfAddress(address));
    }
    void ClickRow(int row) {
        QListWidget* list = dialog.lstAddresses;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    bool AddressFocused() const { return dialog.focusWidget() == dialog.txtAddress->Edit(); }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    basFavorites store{dir.filePath("ZEPFavorites.dat"), prompts};
    ZEPMultiLineBox mainAddress; // the main window's box the menu was opened from
    frmFavorites dialog{store, prompts, &mainAddress};
};

TEST_F(frmFavoritesTest, NoFavoritesShowsAnEmptyDialog) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Favorites");
    EXPECT_TRUE(store.FavoritesLoaded());
    EXPECT_EQ(dialog.lstAddresses->count(), 0);
    EXPECT_TRUE(dialog.lstAddresses->selectedItems().isEmpty());
    EXPECT_EQ(dialog.txtAddress->Text(), "");
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->text().toStdString();
    }
}

TEST_F(frmFavoritesTest, RowsAreSortedWithoutRegardToCaseAndTheStoreTakesThatOrder) {
    Seed({kCarl, kBob, kAnn});
    ASSERT_EQ(store.Favorites(), (QStringList{kAnn, kCarl, kBob})); // by character codes
    dialog.show();
    EXPECT_EQ(Rows(), (QStringList{"Ann Lee\t12 Elm St\tSpringfield, IL 62701",
                                   "bob Ray\t4 Oak Ave", "Carl Poe\t9 Pine Rd"}));
    EXPECT_TRUE(dialog.lstAddresses->selectedItems().isEmpty());
    EXPECT_EQ(dialog.txtAddress->Text(), "");
    dialog.close();
    EXPECT_EQ(store.Favorites(), (QStringList{kAnn, kBob, kCarl}));
}

TEST_F(frmFavoritesTest, RowsAreShownInTheLanguagesOrderWhileTheStoreKeepsItsOwn) {
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString olafur = QStringLiteral("Ólafur Arnalds");
    const QString zoe = QStringLiteral("Zoë Park");
    Seed({zoe, olafur, kBob, kAnn});
    dialog.show();
    EXPECT_EQ(Rows(), (QStringList{"Ann Lee\t12 Elm St\tSpringfield, IL 62701",
                                   "bob Ray\t4 Oak Ave", olafur, zoe}));
    dialog.close();
    // Without regard to case but code by code, as the file has always been written.
    EXPECT_EQ(store.Favorites(), (QStringList{kAnn, kBob, zoe, olafur}));
}

TEST_F(frmFavoritesTest, TheSearchBoxShowsOnlyMatchingRowsAsYouType) {
    const QString olafur = QStringLiteral("Ólafur Arnalds\r\n7 Fjord Rd");
    Seed({kAnn, kBob, kCarl, olafur});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.focusWidget(), dialog.txtAddress->Edit()) << "the address box first";
    // Ctrl+F, the usual find key, goes to the search box.
    QTest::keyClick(dialog.txtAddress->Edit(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(dialog.focusWidget(), dialog.txtSearch);
    EXPECT_EQ(dialog.txtSearch->placeholderText(), QStringLiteral("Search"));

    // Case and accents aside, every word must occur, in any line.
    const struct {
        const char* typed;
        QStringList rows;
    } steps[] = {
        {"r",
         {frmFavorites::RowOfAddress(kAnn), frmFavorites::RowOfAddress(kBob),
          frmFavorites::RowOfAddress(kCarl), frmFavorites::RowOfAddress(olafur)}},
        {"LAF", {frmFavorites::RowOfAddress(olafur)}},
        {"ur fjord", {frmFavorites::RowOfAddress(olafur)}},
        {"ur fjordx", {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        dialog.txtSearch->clear();
        QTest::keyClicks(dialog.txtSearch, QString::fromUtf8(step.typed));
        EXPECT_EQ(Rows(), step.rows);
    }
    dialog.txtSearch->clear();
    EXPECT_EQ(Rows().size(), 4);

    // Select and Delete act on the row found; the hidden rows stay in the store.
    dialog.txtSearch->setText(QStringLiteral("pine"));
    ASSERT_EQ(Rows().size(), 1);
    ClickRow(0);
    EXPECT_EQ(dialog.txtAddress->Text(), kCarl);
    prompts.answers.enqueue(UserPrompts::kYes);
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(Rows().isEmpty());
    dialog.txtSearch->setText(QStringLiteral("olafur"));
    ClickRow(0);
    QTest::mouseClick(dialog.cmdSelect, Qt::LeftButton);
    EXPECT_EQ(mainAddress.Text(), olafur);
    EXPECT_EQ(store.Favorites(), (QStringList{kAnn, kBob, olafur}));
}

TEST_F(frmFavoritesTest, AnAddedAddressIsShownEvenWhenTheSearchWouldHideIt) {
    Seed({kAnn, kBob});
    dialog.show();
    dialog.txtSearch->setText(QStringLiteral("ann"));
    ASSERT_EQ(Rows().size(), 1);
    dialog.txtAddress->SetText(kCarl);
    QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(dialog.txtSearch->text(), QString());
    EXPECT_EQ(Rows().size(), 3);
    ASSERT_EQ(dialog.lstAddresses->selectedItems().size(), 1);
    EXPECT_EQ(dialog.lstAddresses->selectedItems().first()->text(),
              frmFavorites::RowOfAddress(kCarl));
}

// The average character width that dialog units are counted in: the alphabet's width in
// whole pixels over its 52 letters, in the list's font.
double AverageCharWidth(const QWidget& list) {
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetrics(list.font()).horizontalAdvance(alphabet) / 52.0;
}

// The first column at or right of from where the row's text leaves dark pixels, as drawn;
// -1 when there is none.
int FirstInkColumn(TabbedListWidget& list, int row, int from) {
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    const QRect rect = list.visualItemRect(list.item(row)) & image.rect();
    for (int x = qMax(0, from); x < image.width(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                return x;
            }
        }
    }
    return -1;
}

TEST_F(frmFavoritesTest, ARowsLinesStandAtTheTabStopsAndClickingShowsTheAddress) {
    Seed({kAnn});
    dialog.show();
    TabbedListWidget* list = dialog.lstAddresses;
    EXPECT_EQ(list->HorizontalExtent(), 800);
    // 40 average characters apart, from 40 to 240.
    const double average = AverageCharWidth(*list);
    ASSERT_GT(average, 3.0);
    const QList<int> stops = list->TabStopPixels();
    ASSERT_EQ(stops.size(), 6);
    for (int i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i], average * 40 * (i + 1), 1) << i;
    }
    // The second line is drawn at the first stop (a glyph may start a pixel or two in).
    const int firstLineEnd = QFontMetrics(list->font()).horizontalAdvance("Ann Lee") + 4;
    const int secondLine = FirstInkColumn(*list, 0, firstLineEnd);
    EXPECT_GE(secondLine, qRound(average * 40));
    EXPECT_LE(secondLine, qRound(average * 40) + 3);
    ClickRow(0);
    EXPECT_EQ(dialog.txtAddress->Text(), kAnn);
}

TEST_F(frmFavoritesTest, ScrollingSidewaysMovesTheTextWithItsRowOverEightHundredPixels) {
    Seed({kAnn, kBob});
    dialog.show();
    TabbedListWidget* list = dialog.lstAddresses;
    QScrollBar* bar = list->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), 800 - list->viewport()->width());
    const int firstLineEnd = QFontMetrics(list->font()).horizontalAdvance("Ann Lee") + 4;
    const int atStart = FirstInkColumn(*list, 0, firstLineEnd);
    ASSERT_GT(atStart, 0);
    bar->setValue(100);
    EXPECT_EQ(FirstInkColumn(*list, 0, firstLineEnd - 100), atStart - 100);
    // Paged right to the end, the third line is in view where the row puts it.
    bar->setValue(bar->maximum());
    const int third = qRound(AverageCharWidth(*list) * 80) - bar->maximum();
    ASSERT_GT(third, 0);
    const int thirdInk = FirstInkColumn(*list, 0, 0);
    EXPECT_GE(thirdInk, third);
    EXPECT_LE(thirdInk, third + 3);
}

TEST_F(frmFavoritesTest, ClickingTheSelectedRowShowsItAgain) {
    Seed({kAnn, kCarl});
    dialog.show();
    ClickRow(0);
    ASSERT_EQ(dialog.txtAddress->Text(), kAnn);
    dialog.txtAddress->SetText(QStringLiteral("typed over"));
    ClickRow(0);
    EXPECT_EQ(dialog.txtAddress->Text(), kAnn);
    ClickRow(1);
    EXPECT_EQ(dialog.txtAddress->Text(), kCarl);
}

TEST_F(frmFavoritesTest, AddChecksTheBoxAndTheStoreAndReturnsTheFocus) {
    Seed({kCarl});
    dialog.show();
    dialog.AddClick();
    EXPECT_EQ(prompts.infos, QStringList{"Address is required."});
    EXPECT_TRUE(AddressFocused());

    dialog.txtAddress->SetText(kCarl);
    dialog.cmdSelect->setFocus();
    QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(prompts.infos.last(), "This address is already in your favorites list.");
    EXPECT_TRUE(AddressFocused());
    EXPECT_EQ(dialog.lstAddresses->count(), 1);

    // Case counts in the store's test.
    dialog.txtAddress->SetText(kBob);
    QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(prompts.infos.size(), 2);
    EXPECT_EQ(Rows(), (QStringList{"bob Ray\t4 Oak Ave", "Carl Poe\t9 Pine Rd"}));
    ASSERT_EQ(dialog.lstAddresses->selectedItems().size(), 1);
    EXPECT_EQ(dialog.lstAddresses->selectedItems().first()->text(), "bob Ray\t4 Oak Ave");
    EXPECT_EQ(dialog.txtAddress->Text(), "");
    EXPECT_TRUE(AddressFocused());
    EXPECT_TRUE(store.IsFavorite(kBob));
}

TEST_F(frmFavoritesTest, DeleteAsksAndTheStoreFollowsWhenTheCloseBoxCloses) {
    Seed({kAnn, kBob, kCarl});
    dialog.show();
    dialog.DeleteClick(); // no row selected
    EXPECT_TRUE(prompts.questions.isEmpty());

    ClickRow(Row(kBob));
    prompts.Answer({UserPrompts::kNo, UserPrompts::kYes});
    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(prompts.questions, QStringList{kDeleteQuestion});
    EXPECT_EQ(dialog.lstAddresses->count(), 3);
    EXPECT_EQ(dialog.txtAddress->Text(), kBob);

    QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(Rows(),
              (QStringList{frmFavorites::RowOfAddress(kAnn), frmFavorites::RowOfAddress(kCarl)}));
    EXPECT_TRUE(dialog.lstAddresses->selectedItems().isEmpty());
    EXPECT_EQ(dialog.txtAddress->Text(), "");
    EXPECT_TRUE(store.IsFavorite(kBob)); // not until the dialog closes

    dialog.close();
    EXPECT_EQ(store.Favorites(), (QStringList{kAnn, kCarl}));
}

TEST_F(frmFavoritesTest, DeleteThenSelectAnotherRowWritesItAndDropsTheDeleted) {
    Seed({kAnn, kBob, kCarl});
    mainAddress.SetText("typed before");
    dialog.show();
    ClickRow(Row(kAnn));
    dialog.DeleteClick();
    dialog.SelectClick(); // nothing selected after the delete: nothing happens
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(mainAddress.Text(), "typed before");

    ClickRow(Row(kCarl));
    QTest::mouseClick(dialog.cmdSelect, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(mainAddress.Text(), kCarl);
    EXPECT_EQ(store.Favorites(), (QStringList{kBob, kCarl}));
}

TEST_F(frmFavoritesTest, ADeletedAddressCannotComeBackInTheSameOpening) {
    Seed({kAnn, kBob});
    dialog.show();
    ClickRow(Row(kAnn));
    dialog.DeleteClick();
    dialog.txtAddress->SetText(kAnn);
    dialog.AddClick();
    EXPECT_EQ(prompts.infos, QStringList{"This address is already in your favorites list."});
    EXPECT_EQ(dialog.lstAddresses->count(), 1);
    dialog.CloseClick();
    EXPECT_EQ(store.Favorites(), QStringList{kBob});

    // The next opening starts from the store, which no longer has it.
    dialog.show();
    dialog.txtAddress->SetText(kAnn);
    dialog.AddClick();
    EXPECT_EQ(prompts.infos.size(), 1);
    EXPECT_EQ(Rows(),
              (QStringList{frmFavorites::RowOfAddress(kAnn), frmFavorites::RowOfAddress(kBob)}));
}

TEST_F(frmFavoritesTest, ATabInAnAddressBecomesALineBreakOnceClosed) {
    Seed({});
    dialog.show();
    dialog.txtAddress->SetText("Dee Fox\t7 Ash Ct\r\nSalem");
    dialog.AddClick();
    EXPECT_EQ(Rows(), QStringList{"Dee Fox\t7 Ash Ct\tSalem"});
    EXPECT_EQ(store.Favorites(), QStringList{"Dee Fox\t7 Ash Ct\r\nSalem"});
    QTest::keyClick(dialog.lstAddresses, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(store.Favorites(), QStringList{"Dee Fox\r\n7 Ash Ct\r\nSalem"});
}

TEST_F(frmFavoritesTest, DoubleClickFillsTheMainWindowsBoxAndCloses) {
    Seed({kAnn, kBob});
    const int code = ExecDriven(dialog, [this] {
        QListWidget* list = dialog.lstAddresses;
        const QPoint center = list->visualItemRect(list->item(Row(kBob))).center();
        DoubleClick(list->viewport(), center);
    });
    EXPECT_EQ(code, QDialog::Accepted);
    EXPECT_EQ(mainAddress.Text(), kBob);
    EXPECT_EQ(store.Favorites(), (QStringList{kAnn, kBob}));
}

TEST_F(frmFavoritesTest, SelectWithoutATargetBoxStillCloses) {
    Seed({kAnn});
    frmFavorites loose(store, prompts, nullptr);
    loose.show();
    loose.lstAddresses->setCurrentRow(0);
    loose.SelectClick();
    EXPECT_FALSE(loose.isVisible());
}

TEST_F(frmFavoritesTest, EnterInTheAddressBoxStartsANewLine) {
    dialog.show();
    QTest::keyClicks(dialog.txtAddress->Edit(), "Eve");
    QTest::keyClick(dialog.txtAddress->Edit(), Qt::Key_Return);
    QTest::keyClicks(dialog.txtAddress->Edit(), "Main St");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtAddress->Text(), "Eve\r\nMain St");
}

TEST_F(frmFavoritesTest, TheListTakesTheRestOfTheWindowUnlessItCannot) {
    dialog.show();
    ASSERT_EQ(dialog.logicalDpiX(), 96);
    EXPECT_EQ(dialog.size(), QSize(408, 306));
    EXPECT_EQ(dialog.lstAddresses->geometry(), QRect(0, 84, 408, 222));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);

    dialog.resize(500, 400);
    EXPECT_EQ(dialog.lstAddresses->geometry(), QRect(0, 84, 500, 316));
    dialog.resize(300, 60); // shorter than the list's top
    EXPECT_EQ(dialog.lstAddresses->geometry(), QRect(0, 84, 500, 316));
    dialog.resize(300, 84);
    EXPECT_EQ(dialog.lstAddresses->geometry(), QRect(0, 84, 300, 0));
}

TEST_F(frmFavoritesTest, ItsAccessKeysAreAllDifferent) {
    QSet<QChar> keys;
    int buttons = 0;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QRegularExpressionMatch key =
            QRegularExpression(QStringLiteral("&([^&])")).match(button->text());
        ASSERT_TRUE(key.hasMatch()) << button->text().toStdString();
        keys.insert(key.captured(1).at(0).toUpper());
        ++buttons;
    }
    EXPECT_EQ(keys.size(), buttons);
    EXPECT_TRUE(keys.contains(u'I'));
}

TEST_F(frmFavoritesTest, ImportAddsTheNewAddressesAndSaysWhatItDidInOneMessage) {
    Seed({kCarl});
    const QString path = dir.filePath(QStringLiteral("people.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Street,City,Zip\n"
               "Carl Poe,9 Pine Rd,,\n"
               "Dora Day,1 Dock St,Dover,19901\n"
               "Eli Ek,2 Elm St,,\n"
               "Dora Day,1 Dock St,Dover,19901\n"
               "No Address,,,\n");
    file.close();
    QStringList asked;
    dialog.ChooseImportFile = [&](QWidget*) {
        asked.append(QStringLiteral("asked"));
        return path;
    };
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Alt+I presses Import from anywhere in the dialog.
    QTest::keyClick(dialog.lstAddresses, Qt::Key_I, Qt::AltModifier);
    // An access key presses its button the way a click looks: a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 2000));

    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(prompts.infos, QStringList{"2 addresses were added to your favorites. 2 already "
                                         "in the list skipped. 1 without an address skipped."});
    EXPECT_EQ(Rows(), (QStringList{"Carl Poe\t9 Pine Rd", "Dora Day\t1 Dock St\tDover, 19901",
                                   "Eli Ek\t2 Elm St"}));
    EXPECT_TRUE(store.IsFavorite(QStringLiteral("Eli Ek\r\n2 Elm St")));
    EXPECT_TRUE(AddressFocused());
}

TEST_F(frmFavoritesTest, ImportNamesTheColumnsItCouldNotReadWhenTownOrPostcodeIsMissing) {
    const QString path = dir.filePath(QStringLiteral("zones.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Street,Zone,Email\nDora Day,1 Dock St,DV1 1AA,dora@example.org\n");
    file.close();
    dialog.ChooseImportFile = [&](QWidget*) { return path; };
    dialog.show();
    QTest::mouseClick(dialog.cmdImport, Qt::LeftButton);
    EXPECT_EQ(prompts.infos, QStringList{"1 address was added to your favorites. Columns not "
                                         "read: Zone."});
}

TEST_F(frmFavoritesTest, ImportOfAFileThatCannotBeReadNamesItsLineAndAddsNothing) {
    Seed({kCarl});
    const QString path = dir.filePath(QStringLiteral("broken.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Street\nDora,1 Dock St\nEli,\"2 Elm St\n");
    file.close();
    dialog.ChooseImportFile = [&](QWidget*) { return path; };
    dialog.show();
    QTest::mouseClick(dialog.cmdImport, Qt::LeftButton);
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos.first().contains(path + QStringLiteral(":3: a quoted field")))
        << prompts.infos.first().toStdString();
    EXPECT_EQ(Rows(), QStringList{"Carl Poe\t9 Pine Rd"});
    EXPECT_EQ(store.Favorites(), QStringList{kCarl});

    // A chooser that was cancelled does nothing at all.
    dialog.ChooseImportFile = [](QWidget*) { return QString(); };
    QTest::mouseClick(dialog.cmdImport, Qt::LeftButton);
    EXPECT_EQ(prompts.infos.size(), 1);
}

} // namespace
