#pragma once

#include "TypeDialog.h"
#include "store/EnvelopeType.h"

class QComboBox;
class QGroupBox;
class ZEPTextBox;
class basEnvelope;

// Adds, changes or deletes one envelope type in the store (the flow is TypeDialog's).
class frmEnvelope : public TypeDialog {
    Q_OBJECT
public:
    frmEnvelope(basEnvelope& envelopes, UserPrompts& prompts, Shell& shell,
                QWidget* owner = nullptr);

    void SetFormValues() override;

    ZEPTextBox* txtEnvelopeName = nullptr;
    QGroupBox* fraReturn = nullptr;
    ZEPTextBox* txtReturnLeft = nullptr;
    ZEPTextBox* txtReturnTop = nullptr;
    QGroupBox* fraDelivery = nullptr;
    ZEPTextBox* txtDeliveryLeft = nullptr;
    ZEPTextBox* txtDeliveryTop = nullptr;
    QGroupBox* fraSize = nullptr;
    ZEPTextBox* txtHeight = nullptr;
    ZEPTextBox* txtWidth = nullptr;
    // Ready-made sizes: choosing one fills the boxes at once.
    QComboBox* cboStandardSize = nullptr;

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
    void ApplyStandardSize(int index);
    // Every number of type into its box (the name aside).
    void ShowSizes(const EnvelopeType& type);

    basEnvelope& envelopes_;
    EnvelopeType WorkEnvelope;
    // The name the last chosen size put in the name box; a name typed over it is kept.
    QString pickedName_;
};
