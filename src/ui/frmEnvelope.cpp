#include "frmEnvelope.h"

#include "DialogLayout.h"
#include "HomePage.h"
#include "controls/ZEPTextBox.h"
#include "core/Shell.h"
#include "core/UserPrompts.h"
#include "store/basEnvelope.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <exception>

using namespace DialogParts;

namespace {

QGroupBox* Frame(QWidget* parent, const QString& title, const DialogLayout& twips, double left,
                 double top, double width, double height) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(twips.Rect(left, top, width, height));
    return frame;
}

} // namespace

frmEnvelope::frmEnvelope(basEnvelope& envelopes, UserPrompts& prompts, Shell& shell, QWidget* owner)
    : QDialog(owner), envelopes_(envelopes), prompts_(prompts), shell_(shell) {
    setObjectName(QStringLiteral("frmEnvelope"));
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    BuildControls();
}

void frmEnvelope::BuildControls() {
    const DialogLayout twips(*this);
    MakeFixedDialog(*this, twips, 6405, 3375);

    txtEnvelopeName = NumberBox(this, "txtEnvelopeName", twips, 1530, 90, 3345);
    Caption(this, tr("Envelope &Name:"), txtEnvelopeName, twips, 180, 180);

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

    fraSize = Frame(this, tr("Envelope Size"), twips, 180, 1890, 2265, 1365);
    txtHeight = NumberBox(fraSize, "txtHeight", twips, 1080, 360, 1005);
    Caption(fraSize, tr("H&eight:"), txtHeight, twips, 270, 450);
    txtWidth = NumberBox(fraSize, "txtWidth", twips, 1080, 810, 1005);
    Caption(fraSize, tr("&Width:"), txtWidth, twips, 270, 900);

    cmdOK = Button(this, "cmdOK", tr("&OK"), twips, 5040, 90);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("Cancel"), twips, 5040, 540);
    cmdDelete = Button(this, "cmdDelete", tr("Delete..."), twips, 5040, 990);
    cmdHelp = Button(this, "cmdHelp", tr("&Help"), twips, 5040, 1440);
    imgIcon = IconPicture(*this, twips, 5760, 2790);

    // Top to bottom, left column before right, then the buttons.
    QWidget::setTabOrder(txtEnvelopeName, txtReturnLeft);
    QWidget::setTabOrder(txtReturnLeft, txtReturnTop);
    QWidget::setTabOrder(txtReturnTop, txtDeliveryLeft);
    QWidget::setTabOrder(txtDeliveryLeft, txtDeliveryTop);
    QWidget::setTabOrder(txtDeliveryTop, txtHeight);
    QWidget::setTabOrder(txtHeight, txtWidth);
    QWidget::setTabOrder(txtWidth, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdCancel);
    QWidget::setTabOrder(cmdCancel, cmdDelete);
    QWidget::setTabOrder(cmdDelete, cmdHelp);

    connect(cmdOK, &QPushButton::clicked, this, &frmEnvelope::OKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEnvelope::CancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEnvelope::DeleteClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEnvelope::HelpClick);
}

void frmEnvelope::showEvent(QShowEvent* event) {
    // A window manager restoring the window is no new opening.
    if (!event->spontaneous()) {
        Load();
    }
    QDialog::showEvent(event);
}

void frmEnvelope::Load() {
    // Every opening starts from the design: its caption and empty boxes.
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    cmdDelete->setEnabled(true);
    for (ZEPTextBox* box : {txtEnvelopeName, txtReturnLeft, txtReturnTop, txtDeliveryLeft,
                            txtDeliveryTop, txtHeight, txtWidth}) {
        box->SetText(QString());
    }
    txtEnvelopeName->setFocus();

    Canceled = true;
    if (Mode == QLatin1String("A")) {
        setWindowTitle(tr("Add a new ") + QString::fromLatin1(kDesignCaption));
        cmdDelete->setEnabled(false);
        basEnvelope::InitEnvelopeType(WorkEnvelope);
        SetFormValues();
    } else if (Mode == QLatin1String("U")) {
        setWindowTitle(tr("Change the ") + QString::fromLatin1(kDesignCaption));
        cmdDelete->setEnabled(true);
        WorkEnvelope.ID = ID;
        if (envelopes_.GetEnvelopeType(WorkEnvelope)) {
            SetFormValues();
        }
    }
}

void frmEnvelope::SetFormValues() {
    txtEnvelopeName->SetText(WorkEnvelope.Name);
    txtHeight->SetValue(WorkEnvelope.Height);
    txtWidth->SetValue(WorkEnvelope.Width);
    txtDeliveryLeft->SetValue(WorkEnvelope.DeliveryLeft);
    txtDeliveryTop->SetValue(WorkEnvelope.DeliveryTop);
    txtReturnLeft->SetValue(WorkEnvelope.ReturnLeft);
    txtReturnTop->SetValue(WorkEnvelope.ReturnTop);
}

void frmEnvelope::GetFormValues() {
    WorkEnvelope.Name = txtEnvelopeName->Text();
    WorkEnvelope.Height = float(txtHeight->Value());
    WorkEnvelope.Width = float(txtWidth->Value());
    WorkEnvelope.DeliveryLeft = float(txtDeliveryLeft->Value());
    WorkEnvelope.DeliveryTop = float(txtDeliveryTop->Value());
    WorkEnvelope.ReturnLeft = float(txtReturnLeft->Value());
    WorkEnvelope.ReturnTop = float(txtReturnTop->Value());
}

bool frmEnvelope::ValidateFormValues() {
    const auto fail = [this](const QString& message, ZEPTextBox* box) {
        prompts_.ShowInfo(message);
        box->setFocus();
        return false;
    };
    if (WorkEnvelope.Name.isEmpty()) {
        return fail(tr("Envelope Name is required."), txtEnvelopeName);
    }
    if (WorkEnvelope.Height == 0) {
        return fail(tr("Envelope Height is required."), txtHeight);
    }
    if (WorkEnvelope.Width == 0) {
        return fail(tr("Envelope Width is required."), txtWidth);
    }
    return true;
}

void frmEnvelope::OKClick() {
    GetFormValues();
    if (!ValidateFormValues()) {
        return;
    }
    bool stored = false;
    if (Mode == QLatin1String("A")) {
        // Only a full store refuses, and it has said so.
        stored = envelopes_.AddEnvelopeType(WorkEnvelope);
        if (stored) {
            ID = WorkEnvelope.ID;
        }
    } else if (Mode == QLatin1String("U")) {
        stored = envelopes_.UpdateEnvelopeType(WorkEnvelope);
    }
    if (stored) {
        Canceled = false;
        accept();
    }
}

void frmEnvelope::CancelClick() {
    reject();
}

void frmEnvelope::DeleteClick() {
    if (envelopes_.DeleteEnvelopeType(WorkEnvelope)) {
        Canceled = false;
        accept();
    }
}

void frmEnvelope::HelpClick() {
    try {
        shell_.OpenDocument(SupportPageUrl());
    } catch (const std::exception& error) {
        prompts_.ShowInfo(QString::fromUtf8(error.what()));
    }
}
