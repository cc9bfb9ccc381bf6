#pragma once

#include "settings/BarcodeSettings.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UserPrompts;

// Which barcode "Print Barcode" prints (POSTNET or Intelligent Mail) and the Intelligent Mail
// fields. OK checks the fields and leaves them in Barcode; Cancel leaves Canceled on.
class frmBarcode : public QDialog {
    Q_OBJECT
public:
    frmBarcode(const BarcodeSettings& barcode, UserPrompts& prompts, QWidget* owner = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Barcode");

    BarcodeSettings Barcode;
    bool Canceled = true;

    QList<QRadioButton*> optBarcodeKind; // 0 POSTNET, 1 Intelligent Mail
    QGroupBox* fraIntelligentMail = nullptr;
    QLineEdit* txtBarcodeID = nullptr;
    QLineEdit* txtServiceTypeID = nullptr;
    // A few common service types; choosing one puts its code in txtServiceTypeID.
    QComboBox* cboServiceType = nullptr;
    QLineEdit* txtMailerID = nullptr;
    QLineEdit* txtSerialNumber = nullptr;
    QLineEdit* txtPaste = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // A few service types of the postal service's table, as "code  what it is", in the
    // user's language; and the code of entry index (empty for none).
    static QStringList CommonServiceTypes();
    static QString CommonServiceTypeCode(int index);

private:
    void BuildControls();
    void SetFormValues();
    void PasteEdited(const QString& text);
    void OKClick();
    // Shows message and puts the focus on the field; false.
    bool Refuse(const QString& message, QWidget* field);

    UserPrompts& prompts_;
};
