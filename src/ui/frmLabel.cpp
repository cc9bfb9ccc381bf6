#include "frmLabel.h"

#include "DialogLayout.h"
#include "HomePage.h"
#include "controls/ZEPTextBox.h"
#include "core/Shell.h"
#include "core/UserPrompts.h"
#include "store/basLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

using namespace DialogParts;

namespace {

QGroupBox* Frame(QWidget* parent, const QString& title, const DialogLayout& twips, double left,
                 double top, double width, double height) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(twips.Rect(left, top, width, height));
    return frame;
}

// The nearest whole number, a half going to the even neighbour; nothing when the record's
// 16-bit field cannot hold it.
std::optional<qint16> WholeInt16(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    double whole = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        whole = 2.0 * std::round(value / 2.0);
    }
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return qint16(whole);
}

} // namespace

frmLabel::frmLabel(basLabel& labels, UserPrompts& prompts, Shell& shell, QWidget* owner)
    : QDialog(owner), labels_(labels), prompts_(prompts), shell_(shell) {
    setObjectName(QStringLiteral("frmLabel"));
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    BuildControls();
}

void frmLabel::BuildControls() {
    const DialogLayout twips(*this);
    MakeFixedDialog(*this, twips, 6660, 2760);

    txtLabelName = NumberBox(this, "txtLabelName", twips, 1260, 90, 3885);
    Caption(this, tr("Label &Name:"), txtLabelName, twips, 180, 180);

    fraSize = Frame(this, tr("Label Size"), twips, 180, 540, 1995, 1275);
    txtLabelHeight = NumberBox(fraSize, "txtLabelHeight", twips, 810, 270, 1005);
    Caption(fraSize, tr("H&eight:"), txtLabelHeight, twips, 180, 360);
    txtLabelWidth = NumberBox(fraSize, "txtLabelWidth", twips, 810, 720, 1005);
    Caption(fraSize, tr("&Width:"), txtLabelWidth, twips, 180, 810);

    fraLayout = Frame(this, tr("Page Layout"), twips, 2340, 540, 2805, 2085);
    txtLabelColumns = NumberBox(fraLayout, "txtLabelColumns", twips, 1620, 270, 1005);
    Caption(fraLayout, tr("&Columns per page:"), txtLabelColumns, twips, 180, 360);
    txtLabelRows = NumberBox(fraLayout, "txtLabelRows", twips, 1620, 720, 1005);
    Caption(fraLayout, tr("&Rows per page:"), txtLabelRows, twips, 180, 810);
    txtLabelLeftMargin = NumberBox(fraLayout, "txtLabelLeftMargin", twips, 1620, 1170, 1005);
    Caption(fraLayout, tr("&Left margin:"), txtLabelLeftMargin, twips, 180, 1260);
    txtLabelTopMargin = NumberBox(fraLayout, "txtLabelTopMargin", twips, 1620, 1620, 1005);
    Caption(fraLayout, tr("&Top margin:"), txtLabelTopMargin, twips, 180, 1710);

    cmdOK = Button(this, "cmdOK", tr("&OK"), twips, 5310, 90);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("Cancel"), twips, 5310, 540);
    cmdDelete = Button(this, "cmdDelete", tr("Delete..."), twips, 5310, 990);
    cmdHelp = Button(this, "cmdHelp", tr("&Help"), twips, 5310, 1440);
    imgIcon = IconPicture(*this, twips, 5940, 2160);

    // Top to bottom, left frame before right, then the buttons.
    QWidget::setTabOrder(txtLabelName, txtLabelHeight);
    QWidget::setTabOrder(txtLabelHeight, txtLabelWidth);
    QWidget::setTabOrder(txtLabelWidth, txtLabelColumns);
    QWidget::setTabOrder(txtLabelColumns, txtLabelRows);
    QWidget::setTabOrder(txtLabelRows, txtLabelLeftMargin);
    QWidget::setTabOrder(txtLabelLeftMargin, txtLabelTopMargin);
    QWidget::setTabOrder(txtLabelTopMargin, cmdOK);
    QWidget::setTabOrder(cmdOK, cmdCancel);
    QWidget::setTabOrder(cmdCancel, cmdDelete);
    QWidget::setTabOrder(cmdDelete, cmdHelp);

    connect(cmdOK, &QPushButton::clicked, this, &frmLabel::OKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLabel::CancelClick);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLabel::DeleteClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLabel::HelpClick);
}

void frmLabel::showEvent(QShowEvent* event) {
    // A window manager restoring the window is no new opening.
    if (!event->spontaneous()) {
        Load();
    }
    QDialog::showEvent(event);
}

void frmLabel::Load() {
    // Every opening starts from the design: its caption and empty boxes.
    setWindowTitle(QString::fromLatin1(kDesignCaption));
    cmdDelete->setEnabled(true);
    for (ZEPTextBox* box : {txtLabelName, txtLabelHeight, txtLabelWidth, txtLabelColumns,
                            txtLabelRows, txtLabelLeftMargin, txtLabelTopMargin}) {
        box->SetText(QString());
    }
    txtLabelName->setFocus();

    Canceled = true;
    if (Mode == QLatin1String("A")) {
        setWindowTitle(tr("Add a new ") + QString::fromLatin1(kDesignCaption));
        cmdDelete->setEnabled(false);
        basLabel::InitLabelType(WorkLabel);
        SetFormValues();
    } else if (Mode == QLatin1String("U")) {
        setWindowTitle(tr("Change the ") + QString::fromLatin1(kDesignCaption));
        cmdDelete->setEnabled(true);
        WorkLabel.ID = ID;
        if (labels_.GetLabelType(WorkLabel)) {
            SetFormValues();
        }
    }
}

void frmLabel::SetFormValues() {
    txtLabelName->SetText(WorkLabel.Name);
    txtLabelColumns->SetValue(WorkLabel.Columns);
    txtLabelRows->SetValue(WorkLabel.Rows);
    txtLabelTopMargin->SetValue(WorkLabel.TopMargin);
    txtLabelLeftMargin->SetValue(WorkLabel.LeftMargin);
    txtLabelHeight->SetValue(WorkLabel.Height);
    txtLabelWidth->SetValue(WorkLabel.Width);
}

void frmLabel::GetFormValues() {
    WorkLabel.Name = txtLabelName->Text();
    // A count the record cannot hold is left for ValidateFormValues to report.
    if (const auto columns = WholeInt16(txtLabelColumns->Value())) {
        WorkLabel.Columns = *columns;
    }
    if (const auto rows = WholeInt16(txtLabelRows->Value())) {
        WorkLabel.Rows = *rows;
    }
    WorkLabel.TopMargin = float(txtLabelTopMargin->Value());
    WorkLabel.LeftMargin = float(txtLabelLeftMargin->Value());
    WorkLabel.Height = float(txtLabelHeight->Value());
    WorkLabel.Width = float(txtLabelWidth->Value());
}

bool frmLabel::ValidateFormValues() {
    const auto fail = [this](const QString& message, ZEPTextBox* box) {
        prompts_.ShowInfo(message);
        box->setFocus();
        return false;
    };
    if (WorkLabel.Name.isEmpty()) {
        return fail(tr("Label Name is required."), txtLabelName);
    }
    // Stored as it is, a count past 32767 would wrap round to a negative number.
    if (!WholeInt16(txtLabelColumns->Value())) {
        return fail(tr("Columns per page must be between -32768 and 32767."), txtLabelColumns);
    }
    if (!WholeInt16(txtLabelRows->Value())) {
        return fail(tr("Rows per page must be between -32768 and 32767."), txtLabelRows);
    }
    return true;
}

void frmLabel::OKClick() {
    GetFormValues();
    if (!ValidateFormValues()) {
        return;
    }
    bool stored = false;
    if (Mode == QLatin1String("A")) {
        // Only a full store refuses, and it has said so.
        stored = labels_.AddLabelType(WorkLabel);
        if (stored) {
            ID = WorkLabel.ID;
        }
    } else if (Mode == QLatin1String("U")) {
        stored = labels_.UpdateLabelType(WorkLabel);
    }
    if (stored) {
        Canceled = false;
        accept();
    }
}

void frmLabel::CancelClick() {
    reject();
}

void frmLabel::DeleteClick() {
    if (labels_.DeleteLabelType(WorkLabel)) {
        Canceled = false;
        accept();
    }
}

void frmLabel::HelpClick() {
    try {
        shell_.OpenDocument(SupportPageUrl());
    } catch (const std::exception& error) {
        prompts_.ShowInfo(QString::fromUtf8(error.what()));
    }
}
