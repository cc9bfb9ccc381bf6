#pragma once

#include "batch/MailingListModel.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The list window: the addresses of a list as a run will print them, one row each with a
// check box that leaves it out, a search box, All and None; the rows that were skipped and
// why, the columns that were not read; and what the run will use and take. Print hands the
// checked addresses to the window's job and closes when it printed; Cancel, Esc and the
// close box close it without printing.
class frmMailingList : public QDialog {
    Q_OBJECT
public:
    // fileName: what the caption line calls the list.
    frmMailingList(AddressList list, const QString& fileName, const ListRunPlan& plan,
                   QWidget* owner = nullptr);

    // Runs the job for the checked addresses; true when they were printed.
    std::function<bool(const QStringList& addresses)> PrintList;

    MailingListModel& Model() { return model_; }

    void PrintClick();

    QLabel* lblFile = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdNone = nullptr;
    QTableView* lstAddresses = nullptr;
    QLabel* lblLeftOut = nullptr;
    QGroupBox* fraPlan = nullptr;
    QLabel* lblPlan = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // Enter in the search box goes to the list rather than printing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(const QString& fileName);
    void ShowPlan();

    MailingListModel model_;
    ListRunPlan plan_;
};
