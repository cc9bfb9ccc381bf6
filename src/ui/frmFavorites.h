#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class TabbedListWidget;
class UserPrompts;
class ZEPMultiLineBox;
class basFavorites;

// Looks through, adds to and deletes from the favorite addresses, and picks one for an
// address box of the main window. The dialog works on its own list, one row per address
// with its lines joined by TABs, sorted without regard to case; however it closes, the
// store then takes the list's rows in the list's order.
class frmFavorites : public QDialog {
    Q_OBJECT
public:
    // favoriteTextBox: the main window's address box that Select writes into (may be null).
    frmFavorites(basFavorites& favorites, UserPrompts& prompts, ZEPMultiLineBox* favoriteTextBox,
                 QWidget* owner = nullptr);

    static constexpr const char* kDesignCaption = "Favorites";

    // The box Select and a double click write into; null writes nowhere.
    ZEPMultiLineBox* FavoriteTextBox = nullptr;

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

    basFavorites& favorites_;
    UserPrompts& prompts_;
    // Between the load and the unload of one opening.
    bool open_ = false;
};
