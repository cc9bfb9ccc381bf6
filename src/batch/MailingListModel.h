#pragma once

#include "lists/AddressList.h"
#include "store/LabelType.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

// An address list as a run will print it, for the list window: one row per address in the
// file's order, each with a check box that leaves it out, and a search that shows only the
// rows holding a text. Rows hidden by the search keep their check. All and none act on the
// rows shown.
class MailingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kRowColumn, kAddressColumn, kColumnCount };

    // A record of the file that gives no address, and why.
    struct SkippedRow {
        int line = 0;
        QString reason;
    };

    explicit MailingListModel(QObject* parent = nullptr);

    // Shows list with every address checked and no search.
    void SetList(AddressList list);
    const AddressList& List() const { return list_; }

    // Shows only the addresses that hold text, case ignored, in any line, or whose row of the
    // file is text; all of them for empty text.
    void SetSearch(const QString& text);
    const QString& Search() const { return search_; }
    // Checks (or unchecks) every row shown.
    void CheckShown(bool on);

    // The address of each row shown, counted from 0 in the list.
    int AddressOfRow(int row) const { return shown_.value(row, -1); }
    bool IsChosen(int address) const { return chosen_.value(address, false); }
    void SetChosen(int address, bool on);
    // The checked addresses, in the list's order, whether shown or not.
    QStringList ChosenAddresses() const;
    int ChosenCount() const { return chosenCount_; }

    QList<SkippedRow> SkippedRows() const;
    const QStringList& IgnoredColumns() const { return list_.ignoredColumns; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The checked addresses changed.
    void ChosenChanged();

private:
    void Filter();

    AddressList list_;
    QList<bool> chosen_;
    int chosenCount_ = 0;
    QString search_;
    QList<int> shown_;
    // Each address on one line, for the table and the search.
    QStringList oneLine_;
};

// What a list run will use and take, for the list window.
struct ListRunPlan {
    bool labels = true;
    QString typeName;
    QString printer;
    QString tray;        // envelopes: the tray fed from; empty when the printer's default
    LabelType labelType; // labels: its sheet and its start position
};

struct ListRunExtent {
    int pieces = 0;
    int sheets = 0; // labels only
    int startRow = 1;
    int startColumn = 1;
    int nextRow = 1; // labels only: where the label after the run goes
    int nextColumn = 1;
};

// The extent of a run of pieces addresses, walked as the label job walks it. A start
// position that does not round to a number is taken as it stands at 1.
ListRunExtent ExtentOf(const ListRunPlan& plan, int pieces);

// The lines the list window shows of the plan and its extent.
QStringList DescribePlan(const ListRunPlan& plan, const ListRunExtent& extent);
