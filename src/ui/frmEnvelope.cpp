/*
 * Edits one envelope type for the store held in envelopes_, through the TypeDialog overrides that
 * all work on the shared WorkEnvelope record. ReadRecord or InitRecord fill that record,
 * SetFormValues copies it into the boxes, GetFormValues copies the boxes back, and
 * ValidateFormValues checks it before the add, update or delete calls hand it to the store. A
 * standard-size list can fill all six numbers at once, and may fill the name. pickedName_
 * remembers a name that came from such a pick, so that a later pick may replace it.
 */
#include "frmEnvelope.h"

#include "DialogLayout.h"
#include "StandardChoiceBox.h"
#include "catalog/EnvelopeSizes.h"
#include "controls/AccessibleName.h"
#include "controls/ZEPTextBox.h"
#include "store/basEnvelope.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>

using namespace DialogParts;

frmEnvelope::frmEnvelope(basEnvelope& envelopes, UserPrompts& prompts, Shell& shell, QWidget* owner)
    : TypeDialog(
          {tr("Envelope type"), tr("Add a new Envelope type"), tr("Change the Envelope type")},
          prompts, shell, owner),
      envelopes_(envelopes) {
    setObjectName(QStringLiteral("frmEnvelope"));
    BuildControls();
}

void frmEnvelope::BuildControls() {
    const DialogLayout twips(*this);
    // The dialog has a fixed size of 6405 by 3375 in the units twips converts, and every place and
    // width below uses the same units.
    MakeFixedDialog(*this, twips, 6405, 3375);

    txtEnvelopeName = NumberBox(this, "txtEnvelopeName", twips, 1530, 90, 3345);
    Caption(this, tr("Envelope &Name:"), txtEnvelopeName, twips, 180, 180);

    // Boxes created with a frame as parent are placed relative to that frame, so the same offsets
    // serve both address frames.
    fraReturn = Frame(this, tr("Return Address Position"), twips, 180, 540, 2265, 1275);
    txtReturnLeft = NumberBox(fraReturn, "txtReturnLeft", twips, 1080, 270, 1005);
    Caption(fraReturn, tr("Fro&m Left:"), txtReturnLeft, twips, 180, 360);
    txtReturnTop = NumberBox(fraReturn, "txtReturnTop", twips, 1080, 720, 1005);
    Caption(fraReturn, tr("F&rom Top:"), txtReturnTop, twips, 180, 810);

    fraDelivery = Frame(this, tr("Delivery Address Position"), twips, 2610, 540, 2265, 1275);
    txtDeliveryLeft = NumberBox(fraDelivery, "txtDeliveryLeft", twips, 1080, 270, 1005);
    Caption(fraDelivery, tr("From &Left:"), txtDeliveryLeft, twips, 180, 360);
    txtDeliveryTop = NumberBox(fraDelivery, "txtDeliveryTop", twips, 1080, 720, 1005);
    Caption(fraDelivery, tr("From &Top:"), txtDeliveryTop, twips, 180, 810);

    // The two frames repeat their captions; the names say which address each box places.
    SetAccessibleName(txtReturnLeft, tr("Return address from left"));
    SetAccessibleName(txtReturnTop, tr("Return address from top"));
    SetAccessibleName(txtDeliveryLeft, tr("Delivery address from left"));
    SetAccessibleName(txtDeliveryTop, tr("Delivery address from top"));
    SetMeaning(txtReturnLeft,
               tr("Distance of the return address from the left edge of the envelope"), true);
    SetMeaning(txtReturnTop, tr("Distance of the return address from the top edge of the envelope"),
               true);
    SetMeaning(txtDeliveryLeft,
               tr("Distance of the delivery address from the left edge of the envelope"), true);
    SetMeaning(txtDeliveryTop,
               tr("Distance of the delivery address from the top edge of the envelope"), true);

    fraSize = Frame(this, tr("Envelope Size"), twips, 180, 1890, 2265, 1365);
    txtHeight = NumberBox(fraSize, "txtHeight", twips, 1080, 360, 1005);
    Caption(fraSize, tr("H&eight:"), txtHeight, twips, 270, 450);
    txtWidth = NumberBox(fraSize, "txtWidth", twips, 1080, 810, 1005);
    Caption(fraSize, tr("&Width:"), txtWidth, twips, 270, 900);
    SetMeaning(txtHeight, tr("Height of the envelope, its short side"), true);
    SetMeaning(txtWidth, tr("Width of the envelope, its long side"), true);

    // The entries follow the order of EnvelopeSizes::Standard(), so list index i is sizes[i] in
    // ApplyStandardSize.
    QStringList sizes;
    for (const EnvelopeSize& size : EnvelopeSizes::Standard()) {
        sizes.append(EnvelopeSizes::ShownEntry(size));
    }
    cboStandardSize = StandardChoiceBox(this, "cboStandardSize", sizes, twips, 2610, 2250, 3030);
    Caption(this, tr("&Standard size:"), cboStandardSize, twips, 2610, 1980);
    cboStandardSize->setAccessibleName(tr("Standard size"));
    connect(cboStandardSize, &QComboBox::currentIndexChanged, this,
            &frmEnvelope::ApplyStandardSize);

    // Top to bottom, left column before right, the ready-made sizes, then the buttons.
    AddButtons(twips, 5040, 5760, 2790,
               {txtEnvelopeName, txtReturnLeft, txtReturnTop, txtDeliveryLeft, txtDeliveryTop,
                txtHeight, txtWidth});
    // AddButtons ends the field order at txtWidth; the size list is put between it and OK.
    QWidget::setTabOrder(txtWidth, cboStandardSize);
    QWidget::setTabOrder(cboStandardSize, cmdOK);
}

void frmEnvelope::showEvent(QShowEvent* event) {
    // Every opening starts with no size chosen.
    if (!event->spontaneous()) {
        // Clearing pickedName_ means a name loaded from a record is never taken for a picked one,
        // so a pick keeps that name.
        ClearStandardChoice(*cboStandardSize);
        pickedName_.clear();
    }
    TypeDialog::showEvent(event);
}

void frmEnvelope::ApplyStandardSize(int index) {
    const QList<EnvelopeSize>& sizes = EnvelopeSizes::Standard();
    // A cleared choice reports index -1, and it must change no box.
    if (index < 0 || index >= sizes.size()) {
        return;
    }
    const EnvelopeType size = EnvelopeSizes::TypeFromSize(sizes[index]);
    const QString name = txtEnvelopeName->Text();
    // For example, with an empty name, picking size A writes A's name and sets pickedName_ to A.
    // Picking B next replaces it, because the box still equals pickedName_. If the user had typed
    // their own name over it, only the numbers change.
    if (name.isEmpty() || name == pickedName_) {
        txtEnvelopeName->SetText(size.Name);
        pickedName_ = size.Name;
    }
    // All six numbers are overwritten, including address positions the user had already edited.
    ShowSizes(size);
}

void frmEnvelope::ShowSizes(const EnvelopeType& type) {
    ShowLength(txtHeight, type.Height);
    ShowLength(txtWidth, type.Width);
    ShowLength(txtDeliveryLeft, type.DeliveryLeft);
    ShowLength(txtDeliveryTop, type.DeliveryTop);
    ShowLength(txtReturnLeft, type.ReturnLeft);
    ShowLength(txtReturnTop, type.ReturnTop);
}

void frmEnvelope::InitRecord() {
    basEnvelope::InitEnvelopeType(WorkEnvelope);
}

bool frmEnvelope::ReadRecord(qint32 id) {
    // Only the ID is set before the lookup; the store's bool result says whether the record was
    // found.
    WorkEnvelope.ID = id;
    return envelopes_.GetEnvelopeType(WorkEnvelope);
}

void frmEnvelope::SetFormValues() {
    txtEnvelopeName->SetText(WorkEnvelope.Name);
    ShowSizes(WorkEnvelope);
}

void frmEnvelope::GetFormValues() {
    // Everything is read into WorkEnvelope, which ValidateFormValues checks, so this must run
    // before validation.
    WorkEnvelope.Name = txtEnvelopeName->Text();
    WorkEnvelope.Height = float(Length(txtHeight));
    WorkEnvelope.Width = float(Length(txtWidth));
    WorkEnvelope.DeliveryLeft = float(Length(txtDeliveryLeft));
    WorkEnvelope.DeliveryTop = float(Length(txtDeliveryTop));
    WorkEnvelope.ReturnLeft = float(Length(txtReturnLeft));
    WorkEnvelope.ReturnTop = float(Length(txtReturnTop));
}

// The checks stop at the first failure, so the user sees one message at a time with the focus on
// the box concerned.
bool frmEnvelope::ValidateFormValues() {
    if (WorkEnvelope.Name.isEmpty()) {
        return Refuse(tr("Envelope Name is required."), txtEnvelopeName);
    }
    // In tab order, so that the focus goes to the first box at fault.
    const std::pair<ZEPTextBox*, QString> singles[] = {
        {txtReturnLeft, tr("Return Address From Left")},
        {txtReturnTop, tr("Return Address From Top")},
        {txtDeliveryLeft, tr("Delivery Address From Left")},
        {txtDeliveryTop, tr("Delivery Address From Top")},
        {txtHeight, tr("Envelope Height")},
        {txtWidth, tr("Envelope Width")}};
    for (const auto& [box, field] : singles) {
        // SingleFits runs before the zero and sign checks, so a value that does not fit is
        // reported before it is judged as missing or negative.
        if (!SingleFits(box, field)) {
            return false;
        }
    }
    // An empty box reads as 0 and is reported as missing; a negative size is no envelope.
    if (WorkEnvelope.Height == 0) {
        return Refuse(tr("Envelope Height is required."), txtHeight);
    }
    if (!Positive(txtHeight, WorkEnvelope.Height, tr("Envelope Height"))) {
        return false;
    }
    if (WorkEnvelope.Width == 0) {
        return Refuse(tr("Envelope Width is required."), txtWidth);
    }
    // A width of -2 passes the zero check above, and Positive refuses it here.
    return Positive(txtWidth, WorkEnvelope.Width, tr("Envelope Width"));
}

bool frmEnvelope::AddRecord(qint32& newId) {
    // On failure newId is left as it was and false goes back to the caller.
    if (!envelopes_.AddEnvelopeType(WorkEnvelope)) {
        return false;
    }
    newId = WorkEnvelope.ID;
    return true;
}

bool frmEnvelope::UpdateRecord() {
    return envelopes_.UpdateEnvelopeType(WorkEnvelope);
}

bool frmEnvelope::DeleteRecord() {
    return envelopes_.DeleteEnvelopeType(WorkEnvelope);
}
