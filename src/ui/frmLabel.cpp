#include "frmLabel.h"

#include "DialogLayout.h"
#include "StandardChoiceBox.h"
#include "catalog/InstalledLabelSheets.h"
#include "controls/ZEPTextBox.h"
#include "store/basLabel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <limits>
#include <optional>

using namespace DialogParts;

namespace {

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
    : TypeDialog({tr("Label type"), tr("Add a new Label type"), tr("Change the Label type")},
                 prompts, shell, owner),
      labels_(labels) {
    setObjectName(QStringLiteral("frmLabel"));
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
    SetMeaning(txtLabelHeight, tr("Height of one label, from the top of one row to the next"),
               true);
    SetMeaning(txtLabelWidth, tr("Width of one label, from the left of one column to the next"),
               true);
    SetMeaning(txtLabelColumns, tr("Number of labels across the sheet"), false);
    SetMeaning(txtLabelRows, tr("Number of labels down the sheet"), false);
    SetMeaning(txtLabelLeftMargin,
               tr("Distance from the left edge of the sheet to the first column of labels"), true);
    SetMeaning(txtLabelTopMargin,
               tr("Distance from the top edge of the sheet to the first row of labels"), true);

    sheets_ = LabelSheets::InstalledChoices();
    QStringList entries;
    for (const LabelSheet& sheet : sheets_) {
        entries.append(LabelSheets::EntryText(sheet));
    }
    cboStandardSheet = StandardChoiceBox(this, "cboStandardSheet", entries, twips, 180, 2250, 1995);
    Caption(this, tr("&Standard sheet:"), cboStandardSheet, twips, 180, 1980);
    cboStandardSheet->setAccessibleName(tr("Standard sheet"));
    connect(cboStandardSheet, &QComboBox::currentIndexChanged, this, &frmLabel::ApplyStandardSheet);

    // Top to bottom, left frame before right, the ready-made sheets, then the buttons.
    AddButtons(twips, 5310, 5940, 2160,
               {txtLabelName, txtLabelHeight, txtLabelWidth, txtLabelColumns, txtLabelRows,
                txtLabelLeftMargin, txtLabelTopMargin});
    QWidget::setTabOrder(txtLabelTopMargin, cboStandardSheet);
    QWidget::setTabOrder(cboStandardSheet, cmdOK);
}

void frmLabel::showEvent(QShowEvent* event) {
    // Every opening starts with no sheet chosen.
    if (!event->spontaneous()) {
        ClearStandardChoice(*cboStandardSheet);
        pickedName_.clear();
    }
    TypeDialog::showEvent(event);
}

void frmLabel::ApplyStandardSheet(int index) {
    if (index < 0 || index >= sheets_.size()) {
        return;
    }
    // The start column and row are not in the boxes: a changed type keeps its own.
    const LabelType sheet = LabelSheets::TypeFromSheet(sheets_[index]);
    const QString name = txtLabelName->Text();
    if (name.isEmpty() || name == pickedName_) {
        txtLabelName->SetText(sheet.Name);
        pickedName_ = sheet.Name;
    }
    ShowLayout(sheet);
}

void frmLabel::ShowLayout(const LabelType& type) {
    txtLabelColumns->SetValue(type.Columns);
    txtLabelRows->SetValue(type.Rows);
    ShowLength(txtLabelTopMargin, type.TopMargin);
    ShowLength(txtLabelLeftMargin, type.LeftMargin);
    ShowLength(txtLabelHeight, type.Height);
    ShowLength(txtLabelWidth, type.Width);
}

void frmLabel::InitRecord() {
    basLabel::InitLabelType(WorkLabel);
}

bool frmLabel::ReadRecord(qint32 id) {
    WorkLabel.ID = id;
    return labels_.GetLabelType(WorkLabel);
}

void frmLabel::SetFormValues() {
    txtLabelName->SetText(WorkLabel.Name);
    ShowLayout(WorkLabel);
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
    WorkLabel.TopMargin = float(Length(txtLabelTopMargin));
    WorkLabel.LeftMargin = float(Length(txtLabelLeftMargin));
    WorkLabel.Height = float(Length(txtLabelHeight));
    WorkLabel.Width = float(Length(txtLabelWidth));
}

bool frmLabel::ValidateFormValues() {
    if (WorkLabel.Name.isEmpty()) {
        return Refuse(tr("Label Name is required."), txtLabelName);
    }
    // A sheet needs a label to print on: no columns, no rows or no size would print blank
    // pages. Stored as it is, a count past 32767 would wrap round to a negative number.
    if (!SingleFits(txtLabelHeight, tr("Label Height")) ||
        !Positive(txtLabelHeight, WorkLabel.Height, tr("Label Height")) ||
        !SingleFits(txtLabelWidth, tr("Label Width")) ||
        !Positive(txtLabelWidth, WorkLabel.Width, tr("Label Width"))) {
        return false;
    }
    const std::optional<qint16> columns = WholeInt16(txtLabelColumns->Value());
    if (!columns || *columns < 1) {
        return Refuse(tr("Columns per page must be between 1 and 32767."), txtLabelColumns);
    }
    const std::optional<qint16> rows = WholeInt16(txtLabelRows->Value());
    if (!rows || *rows < 1) {
        return Refuse(tr("Rows per page must be between 1 and 32767."), txtLabelRows);
    }
    if (!SingleFits(txtLabelLeftMargin, tr("Left margin")) ||
        !SingleFits(txtLabelTopMargin, tr("Top margin"))) {
        return false;
    }
    return true;
}

bool frmLabel::AddRecord(qint32& newId) {
    if (!labels_.AddLabelType(WorkLabel)) {
        return false;
    }
    newId = WorkLabel.ID;
    return true;
}

bool frmLabel::UpdateRecord() {
    return labels_.UpdateLabelType(WorkLabel);
}

bool frmLabel::DeleteRecord() {
    return labels_.DeleteLabelType(WorkLabel);
}
