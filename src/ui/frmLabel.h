#pragma once

#include "TypeDialog.h"
#include "catalog/LabelSheet.h"
#include "store/LabelType.h"

#include <QList>

class QComboBox;
class QGroupBox;
class ZEPTextBox;
class basLabel;

// Adds, changes or deletes one label sheet type in the store (the flow is TypeDialog's). The
// start column and row of a type are not shown here and keep their stored values.
class frmLabel : public TypeDialog {
    Q_OBJECT
public:
    frmLabel(basLabel& labels, UserPrompts& prompts, Shell& shell, QWidget* owner = nullptr);

    void SetFormValues() override;

    ZEPTextBox* txtLabelName = nullptr;
    QGroupBox* fraSize = nullptr;
    ZEPTextBox* txtLabelHeight = nullptr;
    ZEPTextBox* txtLabelWidth = nullptr;
    QGroupBox* fraLayout = nullptr;
    ZEPTextBox* txtLabelColumns = nullptr;
    ZEPTextBox* txtLabelRows = nullptr;
    ZEPTextBox* txtLabelLeftMargin = nullptr;
    ZEPTextBox* txtLabelTopMargin = nullptr;
    // Ready-made sheets (built in and from installed templates): choosing one fills the
    // boxes at once.
    QComboBox* cboStandardSheet = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void GetFormValues() override;
    bool ValidateFormValues() override;
    void InitRecord() override;
    bool ReadRecord(qint32 id) override;
    bool AddRecord(qint32& newId) override;
    bool UpdateRecord() override;
    bool DeleteRecord() override;

private:
    void BuildControls();
    void ApplyStandardSheet(int index);
    // Every number of type that the dialog shows into its box (the name aside).
    void ShowLayout(const LabelType& type);

    basLabel& labels_;
    LabelType WorkLabel;
    QList<LabelSheet> sheets_; // the entries of cboStandardSheet, in order
    // The name the last chosen sheet put in the name box; a name typed over it is kept.
    QString pickedName_;
};
