// The data files are shared with the list commands and with any other Plimbo process: what
// the window changes is written at once, and what the others store is taken in while it runs.
#include "ComboBoxList.h"
#include "controls/ZEPTextBox.h"
#include "frmMain.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace {

// A save replaces a file through a temporary one: the folder changes twice or more in a few
// milliseconds. One look after it settled is enough.
constexpr int kSettleMs = 150;

} // namespace

void frmMain::WatchDataFolder() {
    shownEnvelopeTypes_ = envelopes_->EnvelopeTypes();
    shownLabelTypes_ = labels_->LabelTypes();
    pickUpTimer_ = new QTimer(this);
    pickUpTimer_->setSingleShot(true);
    pickUpTimer_->setInterval(kSettleMs);
    connect(pickUpTimer_, &QTimer::timeout, this, [this] { PickUpSharedChanges(); });
    // The folder, not the files: a save puts a new file in the old one's place, and a file
    // watch would end with the old file.
    QSet<QString> folders;
    for (const QString& file : {services_.paths.EnvelopeDataFile, services_.paths.LabelDataFile,
                                services_.paths.FavoritesDataFile}) {
        folders.insert(QFileInfo(file).absolutePath());
    }
    dataWatcher_ = new QFileSystemWatcher(this);
    for (const QString& folder : folders) {
        dataWatcher_->addPath(folder);
    }
    connect(dataWatcher_, &QFileSystemWatcher::directoryChanged, pickUpTimer_,
            qOverload<>(&QTimer::start));
}

void frmMain::PickUpSharedChanges() {
    if (unloaded_) {
        return;
    }
    // Not under an open dialog, message or menu: they work on the stores' records by ID.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        pickUpTimer_->start();
        return;
    }
    if (envelopesLoaded_) {
        PickUpEnvelopeTypes();
    }
    if (labelsLoaded_) {
        PickUpLabelTypes();
    }
    // The favorites menu is built afresh at every press.
    favorites_->RefreshFavorites();
}

void frmMain::PickUpEnvelopeTypes() {
    envelopes_->RefreshEnvelopeTypes();
    // Also what a save of the window's own took in from the file.
    if (envelopes_->EnvelopeTypes() == shownEnvelopeTypes_) {
        return;
    }
    shownEnvelopeTypes_ = envelopes_->EnvelopeTypes();
    const int index = cboEnvelopeTypes->currentIndex();
    EnvelopeType type;
    type.ID = index >= 0 ? envelopeTypeList_->ItemData(index) : 0;
    envelopes_->GetEnvelopeType(type);
    const QSignalBlocker blocker(cboEnvelopeTypes);
    envelopes_->FillEnvelopeTypeList(*envelopeTypeList_);
    if (index >= 0 && !type.Deleted) {
        cboEnvelopeTypes->setCurrentIndex(cboEnvelopeTypes->findData(type.ID));
        state_.CurrentEnvelopeType = type;
    }
}

void frmMain::PickUpLabelTypes() {
    labels_->RefreshLabelTypes();
    if (labels_->LabelTypes() == shownLabelTypes_) {
        return;
    }
    const QList<LabelType> before = std::exchange(shownLabelTypes_, labels_->LabelTypes());
    const int index = cboLabelTypes->currentIndex();
    LabelType after;
    after.ID = index >= 0 ? labelTypeList_->ItemData(index) : 0;
    labels_->GetLabelType(after);
    const QSignalBlocker blocker(cboLabelTypes);
    labels_->FillLabelTypeList(*labelTypeList_);
    if (index < 0 || after.Deleted) {
        return;
    }
    cboLabelTypes->setCurrentIndex(cboLabelTypes->findData(after.ID));
    // A start typed here and not printed yet stays, unless the type's stored start moved.
    if (!(after == before.value(after.ID))) {
        state_.CurrentLabelType = after;
        txtStartColumn->SetValue(after.StartColumn);
        txtStartRow->SetValue(after.StartRow);
    }
}

void frmMain::changeEvent(QEvent* event) {
    // Also when the window comes to the front: a folder watch can be refused by the system.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pickUpTimer_) {
        pickUpTimer_->start();
    }
    QWidget::changeEvent(event);
}
