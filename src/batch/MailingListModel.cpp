#include "MailingListModel.h"

#include "CountText.h"
#include "print/LabelGrid.h"
#include "print/PrintError.h"

#include <QCoreApplication>
#include <utility>

MailingListModel::MailingListModel(QObject* parent) : QAbstractTableModel(parent) {}

void MailingListModel::SetList(AddressList list) {
    beginResetModel();
    list_ = std::move(list);
    chosen_ = QList<bool>(list_.addresses.size(), true);
    chosenCount_ = int(list_.addresses.size());
    search_.clear();
    oneLine_.clear();
    oneLine_.reserve(list_.addresses.size());
    for (const QString& address : std::as_const(list_.addresses)) {
        oneLine_.append(QString(address).replace(QStringLiteral("\r\n"), QStringLiteral(", ")));
    }
    shown_.resize(list_.addresses.size());
    for (qsizetype i = 0; i < shown_.size(); ++i) {
        shown_[i] = int(i);
    }
    endResetModel();
    Q_EMIT ChosenChanged();
}

void MailingListModel::SetSearch(const QString& text) {
    const QString search = text.trimmed();
    if (search == search_) {
        return;
    }
    beginResetModel();
    search_ = search;
    Filter();
    endResetModel();
}

void MailingListModel::Filter() {
    shown_.clear();
    for (qsizetype i = 0; i < oneLine_.size(); ++i) {
        if (search_.isEmpty() || oneLine_.at(i).contains(search_, Qt::CaseInsensitive) ||
            QString::number(list_.lines.value(i)) == search_) {
            shown_.append(int(i));
        }
    }
}

void MailingListModel::CheckShown(bool on) {
    for (const int address : std::as_const(shown_)) {
        if (chosen_[address] != on) {
            chosen_[address] = on;
            chosenCount_ += on ? 1 : -1;
        }
    }
    if (!shown_.isEmpty()) {
        Q_EMIT dataChanged(index(0, kRowColumn), index(int(shown_.size()) - 1, kRowColumn),
                           {Qt::CheckStateRole});
    }
    Q_EMIT ChosenChanged();
}

void MailingListModel::SetChosen(int address, bool on) {
    if (address < 0 || address >= chosen_.size() || chosen_[address] == on) {
        return;
    }
    chosen_[address] = on;
    chosenCount_ += on ? 1 : -1;
    const int row = int(shown_.indexOf(address));
    if (row >= 0) {
        Q_EMIT dataChanged(index(row, kRowColumn), index(row, kRowColumn), {Qt::CheckStateRole});
    }
    Q_EMIT ChosenChanged();
}

QStringList MailingListModel::ChosenAddresses() const {
    QStringList chosen;
    chosen.reserve(chosenCount_);
    for (qsizetype i = 0; i < list_.addresses.size(); ++i) {
        if (chosen_.at(i)) {
            chosen.append(list_.addresses.at(i));
        }
    }
    return chosen;
}

QList<MailingListModel::SkippedRow> MailingListModel::SkippedRows() const {
    QList<SkippedRow> rows;
    for (const int line : list_.skippedLines) {
        //: Why a row of the list file is left out.
        rows.append({line, tr("no address")});
    }
    return rows;
}

int MailingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

int MailingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant MailingListModel::data(const QModelIndex& index, int role) const {
    const int address = AddressOfRow(index.row());
    if (!index.isValid() || address < 0) {
        return {};
    }
    if (index.column() == kRowColumn) {
        switch (role) {
        case Qt::DisplayRole:
            return list_.lines.value(address);
        case Qt::CheckStateRole:
            return chosen_.at(address) ? Qt::Checked : Qt::Unchecked;
        case Qt::AccessibleTextRole:
            //: Read out by a screen reader: %1 is the row number in the list file.
            return (chosen_.at(address) ? tr("Row %1, printed") : tr("Row %1, left out"))
                .arg(list_.lines.value(address));
        default:
            return {};
        }
    }
    if (index.column() == kAddressColumn &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        return oneLine_.at(address);
    }
    if (index.column() == kAddressColumn && role == Qt::ToolTipRole) {
        return QString(list_.addresses.at(address))
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return {};
}

bool MailingListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int address = AddressOfRow(index.row());
    if (!index.isValid() || address < 0 || index.column() != kRowColumn ||
        role != Qt::CheckStateRole) {
        return false;
    }
    SetChosen(address, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags MailingListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kRowColumn) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant MailingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case kRowColumn:
        //: Column header: the row number in the list file.
        return tr("Row");
    case kAddressColumn:
        return tr("Address");
    default:
        return {};
    }
}

ListRunExtent ExtentOf(const ListRunPlan& plan, int pieces) {
    ListRunExtent extent;
    extent.pieces = pieces;
    if (!plan.labels) {
        return extent;
    }
    try {
        extent.startRow = labelgrid::RoundStartValue(plan.labelType.StartRow);
        extent.startColumn = labelgrid::RoundStartValue(plan.labelType.StartColumn);
    } catch (const PrintError&) {
        // The job refuses such a start; the window says so when asked to print.
    }
    const labelgrid::RunExtent run =
        labelgrid::ExtentOf(plan.labelType, pieces, extent.startRow, extent.startColumn);
    extent.sheets = run.sheets;
    extent.nextRow = run.nextRow;
    extent.nextColumn = run.nextColumn;
    return extent;
}

QStringList DescribePlan(const ListRunPlan& plan, const ListRunExtent& extent) {
    const QString none = QCoreApplication::translate("MailingListModel", "(none chosen)");
    QStringList lines;
    if (plan.labels) {
        lines.append(QCoreApplication::translate("MailingListModel", "Label type: %1")
                         .arg(plan.typeName.isEmpty() ? none : plan.typeName));
        lines.append(QCoreApplication::translate("MailingListModel", "Printer: %1")
                         .arg(plan.printer.isEmpty() ? none : plan.printer));
        lines.append(QCoreApplication::translate("MailingListModel", "Start at: column %1, row %2")
                         .arg(extent.startColumn)
                         .arg(extent.startRow));
        //: %1 counts labels, %2 sheets.
        lines.append(QCoreApplication::translate("MailingListModel",
                                                 "%1 on %2; next label: column %3, row %4")
                         .arg(CountText::Labels(extent.pieces), CountText::Sheets(extent.sheets))
                         .arg(extent.nextColumn)
                         .arg(extent.nextRow));
    } else {
        lines.append(QCoreApplication::translate("MailingListModel", "Envelope type: %1")
                         .arg(plan.typeName.isEmpty() ? none : plan.typeName));
        lines.append(QCoreApplication::translate("MailingListModel", "Printer: %1")
                         .arg(plan.printer.isEmpty() ? none : plan.printer));
        lines.append(QCoreApplication::translate("MailingListModel", "Tray: %1")
                         .arg(plan.tray.isEmpty() ? QCoreApplication::translate(
                                                        "MailingListModel", "the printer's default")
                                                  : plan.tray));
        lines.append(CountText::Envelopes(extent.pieces));
    }
    return lines;
}
