// The envelope and label type lists and their New and Change buttons.
#include "ComboBoxList.h"
#include "controls/ZEPTextBox.h"
#include "core/ListUtil.h"
#include "frmEnvelope.h"
#include "frmLabel.h"
#include "frmMain.h"
#include "store/basEnvelope.h"
#include "store/basLabel.h"

#include <QApplication>
#include <QComboBox>

void frmMain::EnvelopeTypesClick() {
    const int index = cboEnvelopeTypes->currentIndex();
    if (index < 0) {
        return;
    }
    EnvelopeType type;
    type.ID = envelopeTypeList_->ItemData(index);
    if (envelopes_->GetEnvelopeType(type)) {
        state_.CurrentEnvelopeType = type;
    }
}

void frmMain::LabelTypesClick() {
    const int index = cboLabelTypes->currentIndex();
    if (index < 0) {
        return;
    }
    LabelType type;
    type.ID = labelTypeList_->ItemData(index);
    if (labels_->GetLabelType(type)) {
        state_.CurrentLabelType = type;
        txtStartColumn->SetValue(type.StartColumn);
        txtStartRow->SetValue(type.StartRow);
    }
}

namespace {

// After the dialog closed: make its type current, refill the list and select it by name.
template <typename Type, typename Store, typename Fill>
void AfterTypeDialog(bool canceled, qint32 id, Type& current, Store store, Fill fill,
                     ComboBoxList& list) {
    if (canceled) {
        return;
    }
    current.ID = id;
    if (!store(current)) {
        return;
    }
    fill(list);
    basFuncLib::SelectListItem(list, current.Name);
}

} // namespace

void frmMain::EnvelopeNewClick() {
    frmEnvelope dialog(*envelopes_, services_.prompts, services_.shell, this);
    dialog.Mode = QStringLiteral("A");
    dialog.exec();
    // Whatever the dialog added, changed or deleted is stored as it closes.
    envelopes_->SaveEnvelopeTypes();
    AfterTypeDialog(
        dialog.Canceled, dialog.ID, state_.CurrentEnvelopeType,
        [this](EnvelopeType& t) { return envelopes_->GetEnvelopeType(t); },
        [this](ListControl& l) { envelopes_->FillEnvelopeTypeList(l); }, *envelopeTypeList_);
}

void frmMain::EnvelopeChangeClick() {
    const int index = cboEnvelopeTypes->currentIndex();
    if (index < 0) {
        QApplication::beep();
        return;
    }
    frmEnvelope dialog(*envelopes_, services_.prompts, services_.shell, this);
    dialog.Mode = QStringLiteral("U");
    dialog.ID = envelopeTypeList_->ItemData(index);
    dialog.exec();
    // Whatever the dialog added, changed or deleted is stored as it closes.
    envelopes_->SaveEnvelopeTypes();
    AfterTypeDialog(
        dialog.Canceled, dialog.ID, state_.CurrentEnvelopeType,
        [this](EnvelopeType& t) { return envelopes_->GetEnvelopeType(t); },
        [this](ListControl& l) { envelopes_->FillEnvelopeTypeList(l); }, *envelopeTypeList_);
}

void frmMain::LabelNewClick() {
    frmLabel dialog(*labels_, services_.prompts, services_.shell, this);
    dialog.Mode = QStringLiteral("A");
    dialog.exec();
    // Whatever the dialog added, changed or deleted is stored as it closes.
    labels_->SaveLabelTypes();
    AfterTypeDialog(
        dialog.Canceled, dialog.ID, state_.CurrentLabelType,
        [this](LabelType& t) { return labels_->GetLabelType(t); },
        [this](ListControl& l) { labels_->FillLabelTypeList(l); }, *labelTypeList_);
}

void frmMain::LabelChangeClick() {
    const int index = cboLabelTypes->currentIndex();
    if (index < 0) {
        QApplication::beep();
        return;
    }
    frmLabel dialog(*labels_, services_.prompts, services_.shell, this);
    dialog.Mode = QStringLiteral("U");
    dialog.ID = labelTypeList_->ItemData(index);
    dialog.exec();
    // Whatever the dialog added, changed or deleted is stored as it closes.
    labels_->SaveLabelTypes();
    AfterTypeDialog(
        dialog.Canceled, dialog.ID, state_.CurrentLabelType,
        [this](LabelType& t) { return labels_->GetLabelType(t); },
        [this](ListControl& l) { labels_->FillLabelTypeList(l); }, *labelTypeList_);
}
