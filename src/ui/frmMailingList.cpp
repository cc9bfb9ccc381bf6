#include "frmMailingList.h"

#include "controls/AccessibleName.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// At most this many skipped rows are named; the rest are counted.
constexpr int kMostSkippedNamed = 10;

QString LeftOutText(const MailingListModel& model) {
    QStringList parts;
    const QList<MailingListModel::SkippedRow> skipped = model.SkippedRows();
    if (!skipped.isEmpty()) {
        QStringList rows;
        for (qsizetype i = 0; i < skipped.size() && i < kMostSkippedNamed; ++i) {
            //: %1 is the row's number in the file, %2 why it gives no address.
            rows.append(QCoreApplication::translate("frmMailingList", "row %1 (%2)")
                            .arg(skipped.at(i).line)
                            .arg(skipped.at(i).reason));
        }
        if (skipped.size() > kMostSkippedNamed) {
            //: After a list of skipped rows: how many more were skipped.
            rows.append(QCoreApplication::translate("frmMailingList", "%1 more")
                            .arg(skipped.size() - kMostSkippedNamed));
        }
        //: %1 lists the skipped rows.
        parts.append(QCoreApplication::translate("frmMailingList", "Skipped: %1.")
                         .arg(rows.join(QStringLiteral(", "))));
    }
    if (!model.IgnoredColumns().isEmpty()) {
        //: %1 lists the file's column names.
        parts.append(QCoreApplication::translate("frmMailingList", "Columns not read: %1.")
                         .arg(model.IgnoredColumns().join(QStringLiteral(", "))));
    }
    return parts.isEmpty() ? QCoreApplication::translate("frmMailingList",
                                                         "Every row of the file gives an address.")
                           : parts.join(u'\n');
}

} // namespace

frmMailingList::frmMailingList(AddressList list, const QString& fileName, const ListRunPlan& plan,
                               QWidget* owner)
    : QDialog(owner), plan_(plan) {
    setModal(true);
    model_.SetList(std::move(list));
    BuildControls(fileName);
    connect(&model_, &MailingListModel::ChosenChanged, this, [this] { ShowPlan(); });
    ShowPlan();
}

void frmMailingList::BuildControls(const QString& fileName) {
    setWindowTitle(plan_.labels ? tr("Print Labels from a List")
                                : tr("Print Envelopes from a List"));
    auto* layout = new QVBoxLayout(this);

    lblFile = new QLabel(this);
    const int count = int(model_.List().addresses.size());
    //: %1 is the list file's name, %n how many addresses it gives.
    lblFile->setText((count == 1 ? tr("%1: %n address", nullptr, count)
                                 //: %1 is the list file's name, %n how many addresses it gives.
                                 : tr("%1: %n addresses", nullptr, count))
                         .arg(QFileInfo(fileName).fileName()));
    lblFile->setToolTip(fileName);
    layout->addWidget(lblFile);

    auto* searchRow = new QHBoxLayout;
    auto* lblSearch = new QLabel(tr("&Search:"), this);
    txtSearch = new QLineEdit(this);
    lblSearch->setBuddy(txtSearch);
    cmdAll = new QPushButton(tr("&All"), this);
    cmdNone = new QPushButton(tr("N&one"), this);
    for (QPushButton* button : {cmdAll, cmdNone}) {
        button->setAutoDefault(false);
    }
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdAll);
    searchRow->addWidget(cmdNone);
    layout->addLayout(searchRow);

    auto* lblAddresses = new QLabel(tr("Add&resses (clear a box to leave one out):"), this);
    lstAddresses = new QTableView(this);
    lstAddresses->setModel(&model_);
    lstAddresses->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstAddresses->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAddresses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstAddresses->setTabKeyNavigation(false);
    lstAddresses->setWordWrap(false);
    lstAddresses->verticalHeader()->hide();
    lstAddresses->setCornerButtonEnabled(false);
    // Fixed row heights and no measuring of the contents: a long list shows at once.
    lstAddresses->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lstAddresses->horizontalHeader()->setSectionResizeMode(MailingListModel::kRowColumn,
                                                           QHeaderView::Interactive);
    lstAddresses->horizontalHeader()->setStretchLastSection(true);
    lstAddresses->setColumnWidth(MailingListModel::kRowColumn,
                                 fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 40);
    lblAddresses->setBuddy(lstAddresses);
    layout->addWidget(lblAddresses);
    layout->addWidget(lstAddresses, 1);
    if (model_.rowCount() > 0) {
        lstAddresses->setCurrentIndex(model_.index(0, MailingListModel::kRowColumn));
    }

    lblLeftOut = new QLabel(LeftOutText(model_), this);
    lblLeftOut->setWordWrap(true);
    lblLeftOut->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblLeftOut);

    fraPlan = new QGroupBox(tr("This run"), this);
    auto* planLayout = new QVBoxLayout(fraPlan);
    lblPlan = new QLabel(fraPlan);
    planLayout->addWidget(lblPlan);
    layout->addWidget(fraPlan);

    auto* buttons = new QDialogButtonBox(this);
    cmdPrint = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdPrint->setDefault(true);
    layout->addWidget(buttons);

    SetAccessibleName(txtSearch, tr("Search addresses"));
    SetAccessibleName(cmdAll, tr("Print all shown"));
    SetAccessibleName(cmdNone, tr("Leave out all shown"));
    SetAccessibleName(lstAddresses, tr("Addresses to print"));
    SetAccessibleName(lblFile, tr("List file"));
    SetAccessibleName(lblLeftOut, tr("Skipped rows and columns not read"));
    SetAccessibleName(fraPlan, tr("This run"));
    SetAccessibleName(lblPlan, tr("What this run uses and takes"));
    SetAccessibleName(cmdPrint, tr("Print"));
    SetAccessibleName(cmdCancel, tr("Cancel"));

    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetSearch(text);
        if (model_.rowCount() > 0) {
            lstAddresses->setCurrentIndex(model_.index(0, MailingListModel::kRowColumn));
        }
    });
    connect(cmdAll, &QPushButton::clicked, this, [this] { model_.CheckShown(true); });
    connect(cmdNone, &QPushButton::clicked, this, [this] { model_.CheckShown(false); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    txtSearch->installEventFilter(this);
    resize(640, 520);
    txtSearch->setFocus();
}

bool frmMailingList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstAddresses->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMailingList::ShowPlan() {
    const ListRunExtent extent = ExtentOf(plan_, model_.ChosenCount());
    lblPlan->setText(DescribePlan(plan_, extent).join(u'\n'));
    cmdPrint->setEnabled(model_.ChosenCount() > 0);
}

void frmMailingList::PrintClick() {
    const QStringList chosen = model_.ChosenAddresses();
    if (chosen.isEmpty()) {
        return;
    }
    if (PrintList && PrintList(chosen)) {
        accept();
    }
}
