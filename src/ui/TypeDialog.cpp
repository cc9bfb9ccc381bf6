#include "TypeDialog.h"

#include "DialogLayout.h"
#include "HomePage.h"
#include "catalog/LengthText.h"
#include "controls/ZEPTextBox.h"
#include "core/Shell.h"
#include "core/UserPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

using namespace DialogParts;

TypeDialog::TypeDialog(Captions captions, UserPrompts& prompts, Shell& shell, QWidget* owner)
    : QDialog(owner), captions_(std::move(captions)), prompts_(prompts), shell_(shell) {
    setWindowTitle(captions_.plain);
}

void TypeDialog::AddButtons(const DialogLayout& twips, double buttonsLeft, double iconLeft,
                            double iconTop, std::initializer_list<ZEPTextBox*> boxesInTabOrder) {
    boxes_.assign(boxesInTabOrder);
    cmdOK = Button(this, "cmdOK", tr("&OK"), twips, buttonsLeft, 90);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("Cancel"), twips, buttonsLeft, 540);
    cmdDelete = Button(this, "cmdDelete", tr("Delete..."), twips, buttonsLeft, 990);
    cmdHelp = Button(this, "cmdHelp", tr("&Help"), twips, buttonsLeft, 1440);
    imgIcon = IconPicture(*this, twips, iconLeft, iconTop);

    QWidget* previous = nullptr;
    for (QWidget* next : boxes_) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
    for (QWidget* next : {cmdOK, cmdCancel, cmdDelete, cmdHelp}) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }

    connect(cmdOK, &QPushButton::clicked, this, &TypeDialog::OKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TypeDialog::CancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &TypeDialog::DeleteClick);
    connect(cmdHelp, &QPushButton::clicked, this, &TypeDialog::HelpClick);
}

void TypeDialog::showEvent(QShowEvent* event) {
    // A window manager restoring the window is no new opening.
    if (!event->spontaneous()) {
        Load();
    }
    QDialog::showEvent(event);
}

void TypeDialog::Load() {
    // Every opening starts with the plain caption and empty boxes.
    setWindowTitle(captions_.plain);
    cmdDelete->setEnabled(true);
    for (ZEPTextBox* box : boxes_) {
        box->SetText(QString());
    }
    if (!boxes_.empty()) {
        boxes_.front()->setFocus();
    }

    Canceled = true;
    if (Mode == QLatin1String("A")) {
        setWindowTitle(captions_.add);
        cmdDelete->setEnabled(false);
        InitRecord();
        SetFormValues();
    } else if (Mode == QLatin1String("U")) {
        setWindowTitle(captions_.change);
        cmdDelete->setEnabled(true);
        if (ReadRecord(ID)) {
            SetFormValues();
        }
    }
}

bool TypeDialog::Refuse(const QString& message, ZEPTextBox* box) {
    prompts_.ShowInfo(message);
    box->setFocus();
    return false;
}

void TypeDialog::ShowLength(ZEPTextBox* box, float inches) {
    const double shown = LengthText::AsStated(double(inches));
    if (shown == double(inches)) {
        box->SetValue(inches);
    } else {
        box->SetValue(shown);
    }
    shownLengths_.insert(box, {box->Text(), double(inches)});
}

double TypeDialog::Length(ZEPTextBox* box) const {
    const auto shown = shownLengths_.constFind(box);
    return shown != shownLengths_.cend() && shown->text == box->Text() ? shown->exact
                                                                       : box->Value();
}

void TypeDialog::SetMeaning(ZEPTextBox* box, const QString& meaning, bool inInches) {
    box->setToolTip(inInches ? tr("%1, in inches").arg(meaning) : meaning);
}

bool TypeDialog::SingleFits(ZEPTextBox* box, const QString& field) {
    const double value = box->Value();
    if (std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max())) {
        return true;
    }
    // Stored, the number would turn infinite and be written to the file as 0.
    return Refuse(tr("%1 must be between -3.402823E+38 and 3.402823E+38.").arg(field), box);
}

bool TypeDialog::Positive(ZEPTextBox* box, float length, const QString& field) {
    if (length > 0) {
        return true;
    }
    return Refuse(tr("%1 must be greater than 0.").arg(field), box);
}

void TypeDialog::OKClick() {
    GetFormValues();
    if (!ValidateFormValues()) {
        return;
    }
    bool stored = false;
    if (Mode == QLatin1String("A")) {
        // Only a full store refuses, and it has said so.
        qint32 newId = 0;
        stored = AddRecord(newId);
        if (stored) {
            ID = newId;
        }
    } else if (Mode == QLatin1String("U")) {
        stored = UpdateRecord();
    }
    if (stored) {
        Canceled = false;
        accept();
    }
}

void TypeDialog::CancelClick() {
    reject();
}

void TypeDialog::DeleteClick() {
    if (DeleteRecord()) {
        Canceled = false;
        accept();
    }
}

void TypeDialog::HelpClick() {
    try {
        shell_.OpenDocument(SupportPageUrl());
    } catch (const std::exception& error) {
        prompts_.ShowInfo(QString::fromUtf8(error.what()));
    }
}
