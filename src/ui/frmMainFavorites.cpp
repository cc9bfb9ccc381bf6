// The favorites pop-up menu of the three Favorites buttons.
#include "FavoritesOrder.h"
#include "controls/ZEPMultiLineBox.h"
#include "core/TextUtil.h"
#include "core/UserPrompts.h"
#include "frmFavorites.h"
#include "frmMain.h"
#include "store/basFavorites.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

QString MenuText(QString line) {
    return line.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Line 1, and line 2 after a TAB so that the menu shows it in its right-hand column.
QString FavoriteCaption(const QString& favorite) {
    const AddressLines lines = basGlobal::SplitLines(favorite);
    QString caption = MenuText(lines.Line(1));
    if (lines.Count() >= 2) {
        caption += QLatin1Char('\t') + MenuText(lines.Line(2));
    }
    return caption;
}

} // namespace

void frmMain::ShowFavoritesMenu(QPushButton* button, ZEPMultiLineBox* box) {
    favorites_->LoadFavorites();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuPopupFavorites"));
    menu.setTitle(QStringLiteral("PopupFavorites"));
    menu.setAccessibleName(button->accessibleName());
    // With no favorites the menu ends with its separator line, which QMenu would hide.
    menu.setSeparatorsCollapsible(false);
    mnuPopupFavorites = &menu;
    BuildFavoritesMenu();
    if (box == txtDeliveryAddress || box == txtLabelAddress) {
        AddListEntries(menu);
    }
    FavoriteTextBox = box;
    ShowPopup(menu, button);
    mnuPopupFavorites = nullptr;
}

void frmMain::BuildFavoritesMenu() {
    QMenu& menu = *mnuPopupFavorites;
    menu.clear();
    menu.addAction(tr("&Add to Favorites"), this, [this] { AddToFavoritesClick(); })
        ->setObjectName(QStringLiteral("mnuFavoritesAdd"));
    menu.addAction(tr("&Modify Favorites..."), this, [this] { ModifyFavoritesClick(); })
        ->setObjectName(QStringLiteral("mnuFavoritesModify"));
    menu.addSeparator()->setObjectName(QStringLiteral("mnuPopupSep1"));
    // In the order of the user's language, and no more than fit on a screen; each entry
    // keeps the number of its slot in the store.
    const QStringList& favorites = favorites_->Favorites();
    const favoritesorder::DisplayOrder order;
    for (const int i : order.Sorted(favorites, kMostMenuFavorites)) {
        QAction* entry = menu.addAction(FavoriteCaption(favorites[i]), this,
                                        [this, i] { FavoriteClick(i + 1); });
        entry->setObjectName(QStringLiteral("mnuFavorite%1").arg(i + 1));
    }
    if (favorites.size() > kMostMenuFavorites) {
        // F: no other entry of this menu has it (favorites' own ampersands are doubled).
        menu.addAction(tr("More &favorites..."), this, [this] { MoreFavoritesClick(); })
            ->setObjectName(QStringLiteral("mnuFavoritesMore"));
    }
}

void frmMain::FavoriteClick(int index) {
    const QStringList& favorites = favorites_->Favorites();
    if (FavoriteTextBox && index >= 1 && index <= favorites.size()) {
        FavoriteTextBox->SetText(favorites[index - 1]);
    }
}

void frmMain::AddToFavoritesClick() {
    if (!FavoriteTextBox) {
        return;
    }
    const QString address = FavoriteTextBox->Text();
    if (address.isEmpty()) {
        services_.prompts.ShowInfo(tr("Address is required."));
    } else if (favorites_->IsFavorite(address)) {
        services_.prompts.ShowInfo(tr("This address is already in your favorites list."));
    } else if (favorites_->AddFavorite(address)) {
        favorites_->SaveFavorites();
    }
    FavoriteTextBox->setFocus();
}

void frmMain::ModifyFavoritesClick() {
    OpenFavoritesDialog(false);
}

void frmMain::MoreFavoritesClick() {
    OpenFavoritesDialog(true);
}

void frmMain::OpenFavoritesDialog(bool atSearch) {
    favorites_->LoadFavorites();
    frmFavorites dialog(*favorites_, services_.prompts, FavoriteTextBox, this);
    dialog.StartInSearch = atSearch;
    dialog.exec();
    // The dialog hands its list (added, deleted, imported) to the store as it closes.
    favorites_->SaveFavorites();
}
