// A full favorites store (32,767 addresses) through the favorites dialog: every address is
// listed once, in the dialog's case-blind order with equal rows in the store's order, and
// closing gives the store the same addresses back. How long it takes is measured by
// bench/faults, not here.
#include "store/basFavorites.h"
#include "support/FakeUserPrompts.h"
#include "support/ScopedLocale.h"
#include "ui/TabbedListWidget.h"
#include "ui/frmFavorites.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kFullStore = 32767;

class LargeFavoritesTest : public ::testing::Test {
protected:
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < dialog.lstAddresses->count(); ++i) {
            rows.append(dialog.lstAddresses->item(i)->text());
        }
        return rows;
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    basFavorites store{dir.filePath(QStringLiteral("ZEPFavorites.dat")), prompts};
    frmFavorites dialog{store, prompts, nullptr};
};

TEST_F(LargeFavoritesTest, EqualRowsKeepTheStoresOrder) {
    const ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    store.LoadFavorites();
    store.SetFavorites({QStringLiteral("ANN\r\n1"), QStringLiteral("Bob\r\n2"),
                        QStringLiteral("Ann\r\n1"), QStringLiteral("ann\r\n1"),
                        QStringLiteral("abe\r\n3")});
    dialog.show();
    // Shown as the language sorts, which sets small letters before capitals.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("abe\t3"), QStringLiteral("ann\t1"),
                                   QStringLiteral("Ann\t1"), QStringLiteral("ANN\t1"),
                                   QStringLiteral("Bob\t2")}));
    EXPECT_EQ(dialog.lstAddresses->currentRow(), -1);
    EXPECT_TRUE(dialog.lstAddresses->selectedItems().isEmpty());
    // The store takes them without regard to case, rows equal so in its own order.
    dialog.close();
    EXPECT_EQ(store.Favorites(),
              (QStringList{QStringLiteral("abe\r\n3"), QStringLiteral("ANN\r\n1"),
                           QStringLiteral("Ann\r\n1"), QStringLiteral("ann\r\n1"),
                           QStringLiteral("Bob\r\n2")}));
}

TEST_F(LargeFavoritesTest, AFullStoreIsListedWholeAndTakenBackWhole) {
    store.LoadFavorites();
    QStringList addresses;
    for (int i = 0; i < kFullStore; ++i) {
        // Descending numbers in mixed case, so the dialog has to reorder them.
        addresses.append(QStringLiteral("%1 person %2\r\nMain St")
                             .arg(i % 2 ? QStringLiteral("ANN") : QStringLiteral("ann"))
                             .arg(kFullStore - i, 5, 10, QLatin1Char('0')));
    }
    store.SetFavorites(addresses);
    dialog.show();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), kFullStore);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        ASSERT_LE(QString::compare(rows[i - 1], rows[i], Qt::CaseInsensitive), 0) << i;
    }
    dialog.CloseClick();
    QStringList back = store.Favorites();
    back.sort();
    addresses.sort();
    EXPECT_EQ(back, addresses);
}

} // namespace
