#include "frmMailingList.h"

#include "controls/AccessibleName.h"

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
            rows.append(
                QStringLiteral("row %1 (%2)").arg(skipped.at(i).line).arg(skipped.at(i).reason));
        }
        if (skipped.size() > kMostSkippedNamed) {
            rows.append(QStringLiteral("%1 more").arg(skipped.size() - kMostSkippedNamed));
        }
        parts.append(QStringLiteral("Skipped: ") + rows.join(QStringLiteral(", ")) + u'.');
    }
    if (!model.IgnoredColumns().isEmpty()) {
        parts.append(QStringLiteral("Columns not read: ") +
                     model.IgnoredColumns().join(QStringLiteral(", ")) + u'.');
    }
    return parts.isEmpty() ? QStringLiteral("Every row of the file gives an address.")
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
    setWindowTitle(plan_.labels ? QStringLiteral("Print Labels from a List")
                                : QStringLiteral("Print Envelopes from a List"));
    auto* layout = new QVBoxLayout(this);

    lblFile = new QLabel(this);
    const int count = int(model_.List().addresses.size());
    lblFile->setText(
        QStringLiteral("%1: %2 %3")
            .arg(QFileInfo(fileName).fileName())
            .arg(count)
            .arg(count == 1 ? QStringLiteral("address") : QStringLiteral("addresses")));
    lblFile->setToolTip(fileName);
    layout->addWidget(lblFile);

    auto* searchRow = new QHBoxLayout;
    auto* lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = new QLineEdit(this);
    lblSearch->setBuddy(txtSearch);
    cmdAll = new QPushButton(QStringLiteral("&All"), this);
    cmdNone = new QPushButton(QStringLiteral("N&one"), this);
    for (QPushButton* button : {cmdAll, cmdNone}) {
        button->setAutoDefault(false);
    }
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdAll);
    searchRow->addWidget(cmdNone);
    layout->addLayout(searchRow);

    auto* lblAddresses =
        new QLabel(QStringLiteral("Add&resses (clear a box to leave one out):"), this);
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

    fraPlan = new QGroupBox(QStringLiteral("This run"), this);
    auto* planLayout = new QVBoxLayout(fraPlan);
    lblPlan = new QLabel(fraPlan);
    planLayout->addWidget(lblPlan);
    layout->addWidget(fraPlan);

    auto* buttons = new QDialogButtonBox(this);
    cmdPrint = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdPrint->setDefault(true);
    layout->addWidget(buttons);

    SetAccessibleName(txtSearch, QStringLiteral("Search addresses"));
    SetAccessibleName(cmdAll, QStringLiteral("Print all shown"));
    SetAccessibleName(cmdNone, QStringLiteral("Leave out all shown"));
    SetAccessibleName(lstAddresses, QStringLiteral("Addresses to print"));
    SetAccessibleName(lblFile, QStringLiteral("List file"));
    SetAccessibleName(lblLeftOut, QStringLiteral("Skipped rows and columns not read"));
    SetAccessibleName(fraPlan, QStringLiteral("This run"));
    SetAccessibleName(lblPlan, QStringLiteral("What this run uses and takes"));
    SetAccessibleName(cmdPrint, QStringLiteral("Print"));
    SetAccessibleName(cmdCancel, QStringLiteral("Cancel"));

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
