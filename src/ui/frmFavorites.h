#pragma once

#include "FavoritesOrder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QPushButton;
class TabbedListWidget;
class UserPrompts;
class ZEPMultiLineBox;
class basFavorites;

// Looks through, adds to and deletes from the favorite addresses, and picks one for an
// address box of the main window. The dialog works on its own list, one row per address
// with its lines joined by TABs, kept sorted without regard to case; however it closes, the
// store then takes the list's rows in that order. The rows are shown in the order of the
// user's language, and only those that match what is typed in the search box.
class frmFavorites : public QDialog {
    Q_OBJECT
public:
    // favoriteTextBox: the main window's address box that Select writes into (may be null).
    frmFavorites(basFavorites& favorites, UserPrompts& prompts, ZEPMultiLineBox* favoriteTextBox,
                 QWidget* owner = nullptr);

    static constexpr const char* kDesignCaption = QT_TR_NOOP("Favorites");

    // The box Select and a double click write into; null writes nowhere.
    ZEPMultiLineBox* FavoriteTextBox = nullptr;
    // The search box has the focus when the dialog opens, rather than the address box.
    bool StartInSearch = false;

    // The commands: a click on a row, Select (also a double click), Add, Delete and Close
    // (also Esc and the close box).
    void AddressesClick();
    void SelectClick();
    void AddClick();
    void DeleteClick();
    void CloseClick();
    // Import: asks for an address list (CSV, vCard or plain text) and adds its addresses
    // that are not favorites yet, then says in one message how many were added and skipped.
    void ImportClick();
    void ImportFile(const QString& path);

    // Asks for the file to import; empty when the user cancels. A file chooser by default.
    std::function<QString(QWidget* parent)> ChooseImportFile;

    ZEPMultiLineBox* txtAddress = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdImport = nullptr;
    QLineEdit* txtSearch = nullptr;
    TabbedListWidget* lstAddresses = nullptr;

    // Row text and address text: the lines of an address joined by TABs, and back.
    static QString RowOfAddress(const QString& address);
    static QString AddressOfRow(const QString& row);

public Q_SLOTS:
    // Every way of closing passes here, so the store is brought in line with the list.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void Load();
    void Unload();
    void AddToList(const QString& address);
    int SelectedRow() const;
    void FitList();
    // After rows_ changed: the display order and the search forms follow.
    void RowsChanged();
    // Fills the list with the rows that match the search, in display order, and selects
    // the row with index select in rows_ (none: -1), as a click on it unless click is false.
    void ShowRows(int select, bool click = true);
    // The index in rows_ of a row of the list.
    int RowIndex(int listRow) const;

    basFavorites& favorites_;
    UserPrompts& prompts_;
    // Between the load and the unload of one opening.
    bool open_ = false;
    // Every row, in the order the store takes at closing.
    QStringList rows_;
    // The indexes of rows_ in display order, and each row as the search compares it.
    QList<int> displayOrder_;
    QStringList searchForms_;
    favoritesorder::DisplayOrder order_;
};
