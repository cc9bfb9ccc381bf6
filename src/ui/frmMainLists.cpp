// Printing from an address list: the list entries of the favorites menu, a list file dropped
// on a page, the list window and the run's progress.
#include "controls/AccessibleName.h"
#include "core/AppInfo.h"
#include "core/UserPrompts.h"
#include "frmMailingList.h"
#include "frmMain.h"
#include "lists/AddressListReader.h"
#include "lists/CountryFormats.h"
#include "print/PrintJobs.h"
#include "settings/RecentLists.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// The one local file a drag carries; empty for anything else.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().constFirst().isLocalFile()) {
        return {};
    }
    const QString path = data->urls().constFirst().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

void frmMain::AddListEntries(QMenu& menu) {
    menu.addSeparator()->setObjectName(QStringLiteral("mnuListSep"));
    // L: no other entry of this menu has it (favorites' own ampersands are doubled).
    menu.addAction(tr("Print from a &List..."), this, [this] { PrintFromListClick(); })
        ->setObjectName(QStringLiteral("mnuPrintFromList"));
    const QStringList recent = basRecentLists::ReadRecentLists();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The digits are access keys no letter entry can take.
        QAction* entry = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), this,
                                        [this, path] { OpenList(path); });
        entry->setObjectName(QStringLiteral("mnuRecentList%1").arg(i + 1));
        entry->setToolTip(path);
        entry->setStatusTip(path);
    }
}

void frmMain::PrintFromListClick() {
    const QString path =
        ChooseListFile ? ChooseListFile(this)
                       : QFileDialog::getOpenFileName(this, tr("Print from a List"), QString(),
                                                      tr("Address lists (*.csv *.tsv *.vcf *.txt);;"
                                                         "All files (*)"));
    if (!path.isEmpty()) {
        OpenList(path);
    }
}

void frmMain::OpenList(const QString& path) {
    if (state_.CurrTab != tabs::kEnvelopes && state_.CurrTab != tabs::kLabels) {
        return;
    }
    GetControlValues();
    AddressList list;
    try {
        // Addresses in the sender's own country need no country line.
        list = addresslist::ReadFile(
            path, countryformats::HomeCountry(state_.ReturnAddress, QLocale::system()));
    } catch (const AddressListError& error) {
        services_.prompts.ShowInfo(error.Describe());
        return;
    } catch (const std::bad_alloc&) {
        services_.prompts.ShowInfo(tr("%1: not enough memory for this list").arg(path));
        return;
    }
    basRecentLists::RememberList(QFileInfo(path).absoluteFilePath());
    if (list.addresses.isEmpty()) {
        services_.prompts.ShowInfo(tr("%1 holds no address.").arg(QFileInfo(path).fileName()));
        return;
    }
    ListRunPlan plan;
    plan.labels = state_.CurrTab == tabs::kLabels;
    if (plan.labels) {
        plan.typeName = state_.CurrentLabelType.Name;
        plan.printer = state_.LabelPrinter;
        plan.labelType = state_.CurrentLabelType;
    } else {
        plan.typeName = state_.CurrentEnvelopeType.Name;
        plan.printer = state_.EnvelopePrinter;
        plan.tray = cboPrinterSource->currentText();
    }
    frmMailingList dialog(std::move(list), path, plan, this);
    dialog.PrintList = [this, &dialog](const QStringList& addresses) {
        return PrintListRun(addresses, &dialog);
    };
    dialog.exec();
}

bool frmMain::PrintListRun(const QStringList& addresses, QWidget* owner) {
    const int total = int(addresses.size());
    const bool labels = state_.CurrTab == tabs::kLabels;
    QProgressDialog progress(owner);
    progress.setWindowTitle(basGlobal::AppTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(ListProgressDelay);
    progress.setRange(0, total);
    SetAccessibleName(&progress, tr("Printing progress"));
    bool started = false;
    const auto report = [&](int drawn) {
        if (!started) {
            // Counted from the first address drawn, not from the question before it.
            started = true;
            progress.setValue(0);
        }
        if (drawn >= total) {
            // From here on the job goes to the printer whole; it cannot be called back.
            progress.setCancelButton(nullptr);
            //: %n is the number of pieces; the English text keeps the plural even for one.
            progress.setLabelText(
                labels ? tr("Sending %n labels to the printer...", nullptr, total)
                       //: %n is the number of pieces.
                       : tr("Sending %n envelopes to the printer...", nullptr, total));
        } else {
            //: %1 is the number of the piece being prepared, %2 how many there are.
            progress.setLabelText((labels ? tr("Preparing label %1 of %2...")
                                          //: %1 is the number of the piece, %2 how many.
                                          : tr("Preparing envelope %1 of %2..."))
                                      .arg(drawn + 1)
                                      .arg(total));
        }
        progress.setValue(drawn);
        return !progress.wasCanceled();
    };
    const PrintJobs::ListRunResult result = printJobs_->ListPrintClick(addresses, report);
    progress.close();
    switch (result.Outcome) {
    case PrintJobs::ListOutcome::Printed:
        if (!result.Warning.isEmpty()) {
            services_.prompts.ShowInfo(result.Warning);
        }
        return true;
    case PrintJobs::ListOutcome::Cancelled:
        services_.prompts.ShowInfo(
            tr("The run was cancelled before it went to the printer: nothing was printed."));
        return false;
    case PrintJobs::ListOutcome::NotPrinted:
        break;
    }
    return false;
}

bool frmMain::ListDropEvent(QWidget* target, QEvent* event) {
    // Anywhere on the Envelopes or Labels page, the address boxes too: a file's name is no
    // address.
    int tab = 0;
    for (int page = 0; page < 2; ++page) {
        if (target == Tab95Page.value(page) || Tab95Page.value(page)->isAncestorOf(target)) {
            tab = page == 0 ? tabs::kEnvelopes : tabs::kLabels;
        }
    }
    if (tab == 0) {
        return false;
    }
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DraggedFile(drop->mimeData());
    if (path.isEmpty()) {
        return false;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The list opens once the drop has ended, on the page it was dropped on (the one shown).
    QMetaObject::invokeMethod(
        this,
        [this, path, tab] {
            if (state_.CurrTab == tab) {
                OpenList(path);
            }
        },
        Qt::QueuedConnection);
    return true;
}
