#pragma once

#include "settings/PrinterAdjustment.h"

#include <QDialog>
#include <QList>
#include <optional>

class PrinterCollection;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UserPrompts;

// One printer's adjustment: its offsets and scales, the landscape turn, and the test page
// with the four distances measured on it. Compute shows the adjustment the distances give in
// the boxes; nothing is stored before OK. Lengths are in millimetres on metric paper, else
// inches. "Save as PDF" is not listed: a file has no feed to correct.
class frmPrinterAdjust : public QDialog {
    Q_OBJECT
public:
    // preferred: the printer chosen first, when listed.
    frmPrinterAdjust(PrinterCollection& printers, UserPrompts& prompts, const QString& preferred,
                     QWidget* owner = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Printer Adjustment");

    bool Canceled = true;

    QComboBox* cboPrinter = nullptr;
    QLineEdit* txtOffsetX = nullptr;
    QLineEdit* txtOffsetY = nullptr;
    QLineEdit* txtScaleX = nullptr;
    QLineEdit* txtScaleY = nullptr;
    QCheckBox* chkTurnLandscape = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdTestPage = nullptr;
    QLineEdit* txtFirstLeft = nullptr;
    QLineEdit* txtFirstTop = nullptr;
    QLineEdit* txtSecondRight = nullptr;
    QLineEdit* txtSecondBottom = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdAdjustedPage = nullptr;
    QLabel* lblResult = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The printer chosen now: its entry in the collection, none when no printer is listed.
    std::optional<int> ChosenIndex() const;
    // The adjustment in the boxes; none, after a message, when one does not read.
    std::optional<PrinterAdjustment> Entered();

private:
    void BuildControls();
    void PrinterChosen();
    void ShowAdjustment(const PrinterAdjustment& adjustment);
    void ComputeClick();
    void PrintPage(bool adjusted);
    void OKClick();
    bool Metric() const;
    // The box's number, or none after a message that puts the focus in it.
    std::optional<double> Number(QLineEdit* box, const QString& what);

    PrinterCollection& printers_;
    UserPrompts& prompts_;
    QList<int> entries_;            // the collection's entry of each listed printer
    QList<QLabel*> lengthCaptions_; // of the boxes whose unit follows the paper
};
