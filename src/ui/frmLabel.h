#pragma once

#include "TypeDialog.h"
#include "store/LabelType.h"

class QGroupBox;
class ZEPTextBox;
class basLabel;

// Adds, changes or deletes one label sheet type in the store (the flow is TypeDialog's). The
// start column and row of a type are not shown here and keep their stored values.
class frmLabel : public TypeDialog {
    Q_OBJECT
public:
    frmLabel(basLabel& labels, UserPrompts& prompts, Shell& shell, QWidget* owner = nullptr);

    static constexpr const char* kDesignCaption = "Label type";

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

protected:
    void GetFormValues() override;
    bool ValidateFormValues() override;
    void InitRecord() override;
    bool ReadRecord(qint32 id) override;
    bool AddRecord(qint32& newId) override;
    bool UpdateRecord() override;
    bool DeleteRecord() override;

private:
    void BuildControls();

    basLabel& labels_;
    LabelType WorkLabel;
};
