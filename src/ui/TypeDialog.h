#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <vector>

class DialogLayout;
class QLabel;
class QPushButton;
class Shell;
class UserPrompts;
class ZEPTextBox;

// What the envelope type and label type dialogs share: the caller sets Mode (and ID for a
// change), shows the dialog modally and then reads Canceled and ID; the values stay after
// closing, and every opening rebuilds the caption and the boxes from them. A subclass builds
// its boxes, then calls AddButtons, and supplies the record's reading, checking and storing.
class TypeDialog : public QDialog {
    Q_OBJECT
public:
    // "A" adds a new type, "U" changes type ID; anything else makes OK do nothing.
    QString Mode;
    // The type to change; after an add, the new type's ID.
    qint32 ID = 0;
    // False only when OK stored the type or Delete deleted it.
    bool Canceled = true;

    // The buttons' commands (Enter is OK, Esc and the close box are Cancel).
    void OKClick();
    void CancelClick();
    void DeleteClick();
    void HelpClick();

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* imgIcon = nullptr;

protected:
    // The window's captions: the plain one, shown before Mode picks the one to add a type or
    // the one to change it. Each is a whole text, so that a language can word it its own way.
    struct Captions {
        QString plain;
        QString add;
        QString change;
    };
    TypeDialog(Captions captions, UserPrompts& prompts, Shell& shell, QWidget* owner);

    void showEvent(QShowEvent* event) override;

    // The four buttons in a column at buttonsLeft, the icon at its place, and the tab order:
    // the boxes as listed, then the buttons. The first box takes the focus at each opening.
    void AddButtons(const DialogLayout& twips, double buttonsLeft, double iconLeft, double iconTop,
                    std::initializer_list<ZEPTextBox*> boxesInTabOrder);

    // Shows message, moves the focus to the box at fault and returns false.
    bool Refuse(const QString& message, ZEPTextBox* box);
    // True when the box's number fits the record's single-precision field; otherwise refuses
    // it, naming field ("<field> must be between -3.402823E+38 and 3.402823E+38.").
    bool SingleFits(ZEPTextBox* box, const QString& field);
    // True when a size as stored (length) is above 0; otherwise refuses it, naming field
    // ("<field> must be greater than 0.").
    bool Positive(ZEPTextBox* box, float length, const QString& field);

    // Shows a length (inches) in box as the size it came from states it (6.378 for the
    // 162 mm of a C5 envelope), with a tooltip saying what it is and that it is in inches.
    // While the box keeps that text, Length gives back the exact length.
    void ShowLength(ZEPTextBox* box, float inches);
    double Length(ZEPTextBox* box) const;
    // The tooltip of a number box: its meaning, then its unit when it has one.
    static void SetMeaning(ZEPTextBox* box, const QString& meaning, bool inInches);

    // Shows the working record in the boxes.
    virtual void SetFormValues() = 0;
    // Reads the boxes into the working record.
    virtual void GetFormValues() = 0;
    // True when the working record may be stored; otherwise it has said why (see Refuse).
    virtual bool ValidateFormValues() = 0;
    // Makes the working record a new type's defaults.
    virtual void InitRecord() = 0;
    // Reads type id into the working record; false when there is none.
    virtual bool ReadRecord(qint32 id) = 0;
    // Store the working record; a refusal has been reported by the store.
    virtual bool AddRecord(qint32& newId) = 0;
    virtual bool UpdateRecord() = 0;
    virtual bool DeleteRecord() = 0;

private:
    void Load();

    Captions captions_;
    UserPrompts& prompts_;
    Shell& shell_;
    std::vector<ZEPTextBox*> boxes_;
    struct ShownLength {
        QString text;
        double exact = 0;
    };
    QHash<const ZEPTextBox*, ShownLength> shownLengths_;
};
