#include "frmFavorites.h"

#include "DialogLayout.h"
#include "TabbedListWidget.h"
#include "controls/AccessibleName.h"
#include "controls/ZEPMultiLineBox.h"
#include "core/ListUtil.h"
#include "core/TextUtil.h"
#include "core/UserPrompts.h"
#include "lists/AddressListReader.h"
#include "lists/CountryFormats.h"
#include "store/StoreLimits.h"
#include "store/basFavorites.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

using namespace DialogParts;

namespace {

// The window and the top of the list, in twips.
constexpr double kWindowWidth = 6120;
constexpr double kWindowHeight = 4590;
constexpr double kListTop = 1260;

// The columns of a row start every 40 average characters; the list scrolls over
// 200 x 4 = 800 pixels.
const QList<int> kTabStops = {40, 80, 120, 160, 200, 240};
constexpr qint16 kHorizontalExtent = 200;

const QString kCrLf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");

// The order the store takes at closing: alphabetical without regard to case.
bool RowSortsBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

frmFavorites::frmFavorites(basFavorites& favorites, UserPrompts& prompts,
                           ZEPMultiLineBox* favoriteTextBox, QWidget* owner)
    : QDialog(owner), FavoriteTextBox(favoriteTextBox), favorites_(favorites), prompts_(prompts) {
    setObjectName(QStringLiteral("frmFavorites"));
    setWindowTitle(tr(kDesignCaption));
    BuildControls();
}

QString frmFavorites::RowOfAddress(const QString& address) {
    return basGlobal::SplitLines(address).Lines().join(kTab);
}

QString frmFavorites::AddressOfRow(const QString& row) {
    return QString(row).replace(kTab, kCrLf);
}

void frmFavorites::BuildControls() {
    const DialogLayout twips(*this);
    // A sizeable border, a title and a close box, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(DesignFont());
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    setWindowIcon(owner != nullptr && !owner->windowIcon().isNull() ? owner->windowIcon()
                                                                    : QApplication::windowIcon());

    txtAddress = new ZEPMultiLineBox(this);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setGeometry(twips.Rect(90, 90, 3345, 1095));
    txtAddress->SetSelectOnFocus(true);
    txtAddress->SetWordDelete(true);
    txtAddress->SetUppercaseOnly(false);
    txtAddress->SetLocked(false);
    txtAddress->SetMaxLength(0);

    cmdSelect = Button(this, "cmdSelect", tr("&Select"), twips, 3600, 90);
    cmdDelete = Button(this, "cmdDelete", tr("&Delete..."), twips, 4860, 90);
    cmdAdd = Button(this, "cmdAdd", tr("&Add"), twips, 3600, 540);
    cmdClose = Button(this, "cmdClose", tr("&Close"), twips, 4860, 540);
    // Below Add, in the room left above the list.
    cmdImport = Button(this, "cmdImport", tr("&Import..."), twips, 3600, 900);
    // Right of Import, in the rest of the room above the list.
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setGeometry(twips.Rect(4860, 900, 1200, 330));
    txtSearch->setPlaceholderText(tr("Search"));
    txtSearch->setClearButtonEnabled(true);
    txtSearch->setToolTip(tr("Shows only the addresses that contain every word typed here "
                             "(Ctrl+F)"));
    // The shortcut the user's desktop uses for finding, usually Ctrl+F.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        txtSearch->setFocus();
        txtSearch->selectAll();
    });
    // No default button: Enter belongs to the address box.
    for (QPushButton* button : {cmdSelect, cmdDelete, cmdAdd, cmdClose, cmdImport}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    lstAddresses = new TabbedListWidget(this);
    lstAddresses->setObjectName(QStringLiteral("lstAddresses"));
    lstAddresses->setSelectionMode(QAbstractItemView::SingleSelection);
    // The 800-pixel rows always overflow the list; a bar that stays keeps the viewport's
    // height from changing with the scroll range, which would lay the list out again.
    lstAddresses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstAddresses->setGeometry(twips.Rect(0, kListTop, 6045, 3255));

    // Neither has a caption on screen; these say what they hold.
    SetAccessibleName(txtAddress, tr("Address"));
    SetAccessibleName(lstAddresses, tr("Favorite addresses"));
    SetAccessibleName(txtSearch, tr("Search favorites"));

    QWidget::setTabOrder(txtAddress, cmdSelect);
    QWidget::setTabOrder(cmdSelect, cmdDelete);
    QWidget::setTabOrder(cmdDelete, cmdAdd);
    QWidget::setTabOrder(cmdAdd, cmdClose);
    QWidget::setTabOrder(cmdClose, cmdImport);
    QWidget::setTabOrder(cmdImport, txtSearch);
    QWidget::setTabOrder(txtSearch, lstAddresses);

    connect(cmdSelect, &QPushButton::clicked, this, &frmFavorites::SelectClick);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFavorites::DeleteClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmFavorites::AddClick);
    connect(cmdClose, &QPushButton::clicked, this, &frmFavorites::CloseClick);
    connect(cmdImport, &QPushButton::clicked, this, &frmFavorites::ImportClick);
    connect(lstAddresses, &QListWidget::itemSelectionChanged, this, &frmFavorites::AddressesClick);
    // A click on the row already selected shows it again, over what was typed in the box.
    connect(lstAddresses, &QListWidget::itemClicked, this, &frmFavorites::AddressesClick);
    connect(lstAddresses, &QListWidget::itemDoubleClicked, this, &frmFavorites::SelectClick);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        // The selected row stays selected while it matches; what the address box holds
        // is not replaced by it again.
        const int row = SelectedRow();
        ShowRows(row < 0 ? -1 : RowIndex(row), false);
    });

    resize(twips.Size(kWindowWidth, kWindowHeight));
}

void frmFavorites::showEvent(QShowEvent* event) {
    // A window manager restoring the window is no new opening.
    if (!event->spontaneous()) {
        Load();
    }
    QDialog::showEvent(event);
}

void frmFavorites::Load() {
    favorites_.LoadFavorites();
    basFuncLib::SetListTabStops(*lstAddresses, kTabStops);
    basFuncLib::SetListHorizontalExtent(*lstAddresses, kHorizontalExtent);
    // Each opening builds the list afresh from the store, all rows at once and in the order
    // that adding them one by one gives (equal rows keep their order): a list that selects
    // each row as it comes lays itself out again per row, minutes for a full store.
    rows_.clear();
    rows_.reserve(favorites_.Favorites().size());
    for (const QString& address : favorites_.Favorites()) {
        rows_.append(RowOfAddress(address));
    }
    std::stable_sort(rows_.begin(), rows_.end(), RowSortsBefore);
    order_ = favoritesorder::DisplayOrder(); // the user's language as it is now
    txtSearch->blockSignals(true);
    txtSearch->clear();
    txtSearch->blockSignals(false);
    RowsChanged();
    ShowRows(-1);
    txtAddress->SetText(QString());
    if (StartInSearch) {
        txtSearch->setFocus();
    } else {
        txtAddress->setFocus();
    }
    open_ = true;
}

void frmFavorites::RowsChanged() {
    displayOrder_ = order_.Sorted(rows_);
    searchForms_.clear();
    searchForms_.reserve(rows_.size());
    for (const QString& row : rows_) {
        searchForms_.append(favoritesorder::SearchForm(row));
    }
}

void frmFavorites::ShowRows(int select, bool click) {
    const QStringList words = favoritesorder::SearchWords(txtSearch->text());
    // Filled while blocked: the selection it loses is no click on a row.
    lstAddresses->blockSignals(true);
    lstAddresses->clear();
    int selectRow = -1;
    for (const int index : displayOrder_) {
        if (!favoritesorder::Matches(searchForms_[index], words)) {
            continue;
        }
        auto* item = new QListWidgetItem(rows_[index]);
        item->setData(Qt::UserRole, index);
        if (index == select) {
            selectRow = lstAddresses->count();
        }
        lstAddresses->addItem(item);
    }
    lstAddresses->clearSelection();
    lstAddresses->setCurrentRow(-1);
    if (selectRow >= 0 && !click) {
        lstAddresses->setCurrentRow(selectRow);
    }
    lstAddresses->blockSignals(false);
    if (selectRow >= 0 && click) {
        lstAddresses->setCurrentRow(selectRow);
    }
}

int frmFavorites::RowIndex(int listRow) const {
    return lstAddresses->item(listRow)->data(Qt::UserRole).toInt();
}

void frmFavorites::ImportClick() {
    const QString path = ChooseImportFile
                             ? ChooseImportFile(this)
                             : QFileDialog::getOpenFileName(this, tr("Import Addresses"), QString(),
                                                            tr("Address lists (*.csv *.vcf *.txt);;"
                                                               "All files (*)"));
    if (!path.isEmpty()) {
        ImportFile(path);
    }
    txtAddress->setFocus();
}

void frmFavorites::ImportFile(const QString& path) {
    AddressList list;
    try {
        list =
            addresslist::ReadFile(path, countryformats::HomeCountry(QString(), QLocale::system()));
    } catch (const AddressListError& error) {
        prompts_.ShowInfo(
            tr("The addresses could not be imported.\r\n\r\n%1").arg(error.Describe()));
        return;
    }
    // As Add does, an address is new when the store does not hold it (the store still holds
    // what was deleted in this opening).
    QSet<QString> present(favorites_.Favorites().cbegin(), favorites_.Favorites().cend());
    QStringList added;
    int already = 0;
    int overLimit = 0;
    for (const QString& address : list.addresses) {
        if (present.contains(address)) {
            ++already;
        } else if (favorites_.Favorites().size() >= basStoreLimits::kMaxEntries) {
            ++overLimit;
        } else {
            favorites_.AddFavorite(address);
            present.insert(address);
            added.append(address);
        }
    }
    // All new rows at once, in their sorted places, without selecting each (see Load).
    if (!added.isEmpty()) {
        for (const QString& address : added) {
            rows_.append(RowOfAddress(address));
        }
        std::stable_sort(rows_.begin(), rows_.end(), RowSortsBefore);
        RowsChanged();
        ShowRows(-1);
        txtAddress->SetText(QString());
    }
    QString message = added.size() == 1
                          ? tr("1 address was added to your favorites.")
                          : tr("%1 addresses were added to your favorites.").arg(added.size());
    if (already > 0) {
        //: Added after the sentence before it: keep the leading space.
        message += tr(" %1 already in the list skipped.").arg(already);
    }
    if (overLimit > 0) {
        //: Added after the sentence before it: keep the leading space.
        message += tr(" %1 skipped: the list holds at most %2 addresses.")
                       .arg(overLimit)
                       .arg(basStoreLimits::kMaxEntries);
    }
    if (list.skipped > 0) {
        //: Added after the sentence before it: keep the leading space.
        message += tr(" %1 without an address skipped.").arg(list.skipped);
    }
    if (!list.ignoredColumns.isEmpty()) {
        //: Added after the sentence before it: keep the leading space.
        message += tr(" Columns not read: %1.").arg(list.ignoredColumns.join(QStringLiteral(", ")));
    }
    prompts_.ShowInfo(message);
}

void frmFavorites::AddToList(const QString& address) {
    const QString row = RowOfAddress(address);
    // After the rows it equals, so rows that compare equal keep the order they came in.
    const int place =
        int(std::upper_bound(rows_.cbegin(), rows_.cend(), row, RowSortsBefore) - rows_.cbegin());
    rows_.insert(place, row);
    RowsChanged();
    // A search that would hide the new row is given up, so that it is seen.
    if (!favoritesorder::Matches(searchForms_[place],
                                 favoritesorder::SearchWords(txtSearch->text()))) {
        txtSearch->blockSignals(true);
        txtSearch->clear();
        txtSearch->blockSignals(false);
    }
    ShowRows(place);
}

int frmFavorites::SelectedRow() const {
    const QList<QListWidgetItem*> selected = lstAddresses->selectedItems();
    return selected.isEmpty() ? -1 : lstAddresses->row(selected.first());
}

void frmFavorites::AddressesClick() {
    const int row = SelectedRow();
    if (row >= 0) {
        txtAddress->SetText(AddressOfRow(lstAddresses->item(row)->text()));
    }
}

void frmFavorites::SelectClick() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    if (FavoriteTextBox != nullptr) {
        FavoriteTextBox->SetText(AddressOfRow(lstAddresses->item(row)->text()));
    }
    accept();
}

void frmFavorites::AddClick() {
    const QString address = txtAddress->Text();
    if (address.isEmpty()) {
        prompts_.ShowInfo(tr("Address is required."));
    } else if (favorites_.IsFavorite(address)) {
        // The store still holds what was deleted in this opening, so that is refused too.
        prompts_.ShowInfo(tr("This address is already in your favorites list."));
    } else if (favorites_.AddFavorite(address)) {
        // The store first: when it is full it says so, and the list must not grow past it.
        AddToList(address);
        txtAddress->SetText(QString());
    }
    txtAddress->setFocus();
}

void frmFavorites::DeleteClick() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    if (prompts_.AskYesNo(tr("Are you sure you want to delete this address?")) !=
        UserPrompts::kYes) {
        return;
    }
    rows_.removeAt(RowIndex(row));
    RowsChanged();
    // The list is left without a selection after a row goes.
    ShowRows(-1);
    txtAddress->SetText(QString());
}

void frmFavorites::CloseClick() {
    reject();
}

void frmFavorites::done(int result) {
    Unload();
    QDialog::done(result);
}

void frmFavorites::Unload() {
    if (!open_) {
        return;
    }
    open_ = false;
    // Every row, also those the search hides, in the case-blind order: the file keeps the
    // order it always had, whatever order the rows were shown in.
    QStringList addresses;
    addresses.reserve(rows_.size());
    for (const QString& row : rows_) {
        addresses.append(AddressOfRow(row));
    }
    favorites_.SetFavorites(addresses);
}

void frmFavorites::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FitList();
}

void frmFavorites::FitList() {
    // The list keeps its place and takes the rest of the window; a window too small for
    // it leaves the list as it was.
    const int width = this->width() - lstAddresses->x();
    const int height = this->height() - lstAddresses->y();
    if (width < 0 || height < 0) {
        return;
    }
    lstAddresses->resize(width, height);
}
