#pragma once

#include "store/LabelType.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class Shell;
class UserPrompts;
class ZEPTextBox;
class basLabel;

// Adds, changes or deletes one label sheet type in the store. The caller sets Mode (and ID
// for a change), shows the dialog modally and then reads Canceled and ID; the values stay
// after closing, and every opening rebuilds the caption and the boxes from them. The start
// column and row of a type are not shown here and keep their stored values.
class frmLabel : public QDialog {
    Q_OBJECT
public:
    frmLabel(basLabel& labels, UserPrompts& prompts, Shell& shell, QWidget* owner = nullptr);

    static constexpr const char* kDesignCaption = "Label type";

    // "A" adds a new type, "U" changes type ID; anything else makes OK do nothing.
    QString Mode;
    // The type to change; after an add, the new type's ID.
    qint32 ID = 0;
    // False only when OK stored the type or Delete deleted it.
    bool Canceled = true;

    // Shows the working record in the boxes.
    void SetFormValues();

    // The buttons' commands (Enter is OK, Esc and the close box are Cancel).
    void OKClick();
    void CancelClick();
    void DeleteClick();
    void HelpClick();

    ZEPTextBox* txtLabelName = nullptr;
    QGroupBox* fraSize = nullptr;
    ZEPTextBox* txtLabelHeight = nullptr;
    ZEPTextBox* txtLabelWidth = nullptr;
    QGroupBox* fraLayout = nullptr;
    ZEPTextBox* txtLabelColumns = nullptr;
    ZEPTextBox* txtLabelRows = nullptr;
    ZEPTextBox* txtLabelLeftMargin = nullptr;
    ZEPTextBox* txtLabelTopMargin = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* imgIcon = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Load();
    void GetFormValues();
    bool ValidateFormValues();

    basLabel& labels_;
    UserPrompts& prompts_;
    Shell& shell_;
    LabelType WorkLabel;
};
