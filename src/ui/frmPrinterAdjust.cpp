/*
 * Builds and runs the dialog that edits one printer's adjustment. The constructor lays out the
 * controls and lists only the printers the collection says take an adjustment, keeping in entries_
 * the collection index behind each combo row. PrinterChosen then reloads the boxes from the stored
 * settings whenever the row changes. Compute turns the four distances measured on a printed test
 * page into an adjustment and only shows it in the boxes. Entered reads and range-checks the boxes
 * for the adjusted test page and for OK, and only OK writes the settings. Lengths are shown and
 * typed in millimetres or inches, as Metric decides for the chosen printer, and are held in
 * inches.
 */
#include "frmPrinterAdjust.h"

#include "DialogLayout.h"
#include "controls/AccessibleName.h"
#include "core/UserPrompts.h"
#include "print/AdjustmentMeasure.h"
#include "print/PrintError.h"
#include "print/PrinterCollection.h"
#include "print/TestPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

using namespace DialogParts;

namespace {

// Creates a named edit box at the given twip position inside parent, always 800 by 315 twips, the
// size every number box in the dialog shares.
QLineEdit* Box(QWidget* parent, const char* name, const DialogLayout& twips, double left,
               double top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twips.Rect(left, top, 800, 315));
    return box;
}

} // namespace

frmPrinterAdjust::frmPrinterAdjust(PrinterCollection& printers, UserPrompts& prompts,
                                   const QString& preferred, QWidget* owner)
    : QDialog(owner), printers_(printers), prompts_(prompts) {
    setObjectName(QStringLiteral("frmPrinterAdjust"));
    setWindowTitle(tr(kCaption));
    BuildControls();
    // Only printers that take an adjustment get a row, so combo row i shows collection entry
    // entries_[i]; ChosenIndex relies on this pairing staying in step.
    for (int i = 0; i < printers_.Count(); ++i) {
        if (printers_.TakesAdjustment(i)) {
            entries_.append(i);
            cboPrinter->addItem(printers_.Entry(i).DeviceName);
        }
    }
    // Qt::MatchFixedString compares without regard to case, so a preferred name that differs only
    // in case still picks its row. With no match the first row is taken, or -1 (no row) when
    // nothing is listed.
    const int chosen = cboPrinter->findText(preferred, Qt::MatchFixedString);
    cboPrinter->setCurrentIndex(chosen >= 0 ? chosen : (entries_.isEmpty() ? -1 : 0));
    // The signal is connected only after the starting row is set, so setting it does not run
    // PrinterChosen early; the explicit call below fills the boxes once for the starting row, the
    // empty list included.
    connect(cboPrinter, &QComboBox::currentIndexChanged, this, [this] { PrinterChosen(); });
    PrinterChosen();
}

// Every control is placed in twips through DialogLayout inside a fixed dialog of 6525 by 4950
// twips.
void frmPrinterAdjust::BuildControls() {
    const DialogLayout twips(*this);
    MakeFixedDialog(*this, twips, 6525, 4950);

    cboPrinter = new QComboBox(this);
    cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    cboPrinter->setGeometry(twips.Rect(1260, 180, 3735, 315));
    Caption(this, tr("&Printer:"), cboPrinter, twips, 180, 225);

    auto* fraAdjustment = Frame(this, tr("Adjustment"), twips, 180, 630, 4815, 1710);
    fraAdjustment->setObjectName(QStringLiteral("fraAdjustment"));
    txtOffsetX = Box(fraAdjustment, "txtOffsetX", twips, 2070, 270);
    // The caption starts empty because PrinterChosen sets its text to name the paper's unit.
    // lengthCaptions_ collects these captions in the order move across, move down, top cross left,
    // lower cross right, which must match the captions array there.
    lengthCaptions_.append(Caption(fraAdjustment, QString(), txtOffsetX, twips, 180, 315));
    txtOffsetY = Box(fraAdjustment, "txtOffsetY", twips, 2070, 630);
    lengthCaptions_.append(Caption(fraAdjustment, QString(), txtOffsetY, twips, 180, 675));
    txtScaleX = Box(fraAdjustment, "txtScaleX", twips, 3870, 270);
    Caption(fraAdjustment, tr("&Width (%):"), txtScaleX, twips, 3000, 315);
    txtScaleY = Box(fraAdjustment, "txtScaleY", twips, 3870, 630);
    Caption(fraAdjustment, tr("&Height (%):"), txtScaleY, twips, 3000, 675);
    chkTurnLandscape =
        new QCheckBox(tr("this printer &turns landscape pages the other way"), fraAdjustment);
    chkTurnLandscape->setObjectName(QStringLiteral("chkTurnLandscape"));
    chkTurnLandscape->setGeometry(twips.Rect(180, 1035, 4500, 285));
    cmdReset = Button(fraAdjustment, "cmdReset", tr("Re&set"), twips, 180, 1350);

    auto* fraMeasured = Frame(this, tr("Measured on the test page"), twips, 180, 2430, 4815, 2400);
    fraMeasured->setObjectName(QStringLiteral("fraMeasured"));
    cmdTestPage = Button(fraMeasured, "cmdTestPage", tr("Print T&est Page"), twips, 180, 270);
    // Both page buttons are widened to 1800 twips; the second starts at 2160, which leaves 180
    // twips between them (180 + 1800 = 1980).
    cmdTestPage->resize(twips.Size(1800, 330));
    cmdAdjustedPage =
        Button(fraMeasured, "cmdAdjustedPage", tr("Print Ad&justed Page"), twips, 2160, 270);
    cmdAdjustedPage->resize(twips.Size(1800, 330));
    txtFirstLeft = Box(fraMeasured, "txtFirstLeft", twips, 2070, 720);
    lengthCaptions_.append(Caption(fraMeasured, QString(), txtFirstLeft, twips, 180, 765));
    txtFirstTop = Box(fraMeasured, "txtFirstTop", twips, 3870, 720);
    Caption(fraMeasured, tr("t&op:"), txtFirstTop, twips, 3000, 765);
    txtSecondRight = Box(fraMeasured, "txtSecondRight", twips, 2070, 1080);
    lengthCaptions_.append(Caption(fraMeasured, QString(), txtSecondRight, twips, 180, 1125));
    txtSecondBottom = Box(fraMeasured, "txtSecondBottom", twips, 3870, 1080);
    Caption(fraMeasured, tr("&bottom:"), txtSecondBottom, twips, 3000, 1125);
    cmdCompute = Button(fraMeasured, "cmdCompute", tr("&Compute"), twips, 180, 1530);
    lblResult = new QLabel(fraMeasured);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setWordWrap(true);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines: the longest result, turned pages and all, takes three in English.
    lblResult->setGeometry(twips.Rect(1500, 1440, 3200, 900));

    SetAccessibleName(cboPrinter, tr("Printer to adjust"));
    SetAccessibleName(txtOffsetX, tr("Move across"));
    SetAccessibleName(txtOffsetY, tr("Move down"));
    SetAccessibleName(txtScaleX, tr("Width percent"));
    SetAccessibleName(txtScaleY, tr("Height percent"));
    SetAccessibleName(chkTurnLandscape, tr("Turn landscape pages"));
    SetAccessibleName(cmdReset, tr("Reset the adjustment"));
    SetAccessibleName(cmdTestPage, tr("Print test page"));
    SetAccessibleName(cmdAdjustedPage, tr("Print adjusted test page"));
    SetAccessibleName(txtFirstLeft, tr("Top cross from the left edge"));
    SetAccessibleName(txtFirstTop, tr("Top cross from the top edge"));
    SetAccessibleName(txtSecondRight, tr("Lower cross from the right edge"));
    SetAccessibleName(txtSecondBottom, tr("Lower cross from the bottom edge"));
    SetAccessibleName(cmdCompute, tr("Compute the adjustment"));
    SetAccessibleName(lblResult, tr("Computed adjustment"));

    cmdOK = Button(this, "cmdOK", tr("OK"), twips, 5175, 180);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("Cancel"), twips, 5175, 630);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinterAdjust::OKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Reset only shows the default adjustment without storing it, and it clears the computed
    // result so the label no longer describes values that have left the boxes.
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        ShowAdjustment({});
        lblResult->clear();
    });
    connect(cmdCompute, &QPushButton::clicked, this, &frmPrinterAdjust::ComputeClick);
    connect(cmdTestPage, &QPushButton::clicked, this, [this] { PrintPage(false); });
    connect(cmdAdjustedPage, &QPushButton::clicked, this, [this] { PrintPage(true); });

    // Tab order follows the screen: each widget is chained to the next, from the printer list down
    // to Cancel.
    QWidget* const order[] = {cboPrinter,      txtOffsetX,       txtOffsetY,  txtScaleX,
                              txtScaleY,       chkTurnLandscape, cmdReset,    cmdTestPage,
                              cmdAdjustedPage, txtFirstLeft,     txtFirstTop, txtSecondRight,
                              txtSecondBottom, cmdCompute,       cmdOK,       cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Maps the combo row back to the collection entry through entries_; row -1 (nothing listed) or any
// row past entries_ gives none.
std::optional<int> frmPrinterAdjust::ChosenIndex() const {
    const int chosen = cboPrinter->currentIndex();
    if (chosen < 0 || chosen >= entries_.size()) {
        return std::nullopt;
    }
    return entries_.at(chosen);
}

// False when no printer is chosen, so an empty dialog shows inches.
bool frmPrinterAdjust::Metric() const {
    const std::optional<int> index = ChosenIndex();
    return index && testpage::IsMetric(printers_, *index);
}

void frmPrinterAdjust::PrinterChosen() {
    const std::optional<int> index = ChosenIndex();
    // Enables the controls inside the two frames only while a printer is chosen. Widgets whose
    // parent is the dialog itself, the frames, the combo, its caption and the buttons, are
    // skipped, which keeps the combo and Cancel usable either way; OK is set just below.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control != cmdCancel && control != cboPrinter && control->parentWidget() != nullptr &&
            control->parentWidget() != this) {
            control->setEnabled(index.has_value());
        }
    }
    cmdOK->setEnabled(index.has_value());
    // The captions of the lengths name their unit, which follows the printer's paper.
    //: Unit abbreviations: millimetres, inches.
    const QString unit = Metric() ? tr("mm", "unit") : tr("in", "unit");
    // captions[i] goes to lengthCaptions_[i], so this order must match the order BuildControls
    // appended them in. There are four captions and four texts, so the loop stays in bounds.
    const QString captions[] = {tr("Move &across (%1):"), tr("Move &down (%1):"),
                                tr("Top cross, &left (%1):"), tr("Lower cross, &right (%1):")};
    for (qsizetype i = 0; i < lengthCaptions_.size(); ++i) {
        lengthCaptions_[i]->setText(captions[i].arg(unit));
        lengthCaptions_[i]->adjustSize();
    }
    // The measured distances belong to the previous printer's test page, so every change of
    // printer clears them.
    for (QLineEdit* box : {txtFirstLeft, txtFirstTop, txtSecondRight, txtSecondBottom}) {
        box->clear();
    }
    lblResult->setText(index ? QString() : tr("There is no printer to adjust."));
    // Shows the stored adjustment of the chosen printer, or the default adjustment when the list
    // is empty.
    ShowAdjustment(index ? basINI::ReadPrinterAdjustment(printers_.Entry(*index).DeviceName)
                         : PrinterAdjustment{});
}

// Offsets are held in inches. On metric paper they are shown converted to millimetres with two
// decimals, otherwise in inches with three; scales are shown as typed, with two decimals. All
// numbers use the user's locale.
void frmPrinterAdjust::ShowAdjustment(const PrinterAdjustment& adjustment) {
    const bool metric = Metric();
    const auto length = [metric](double inches) {
        return QLocale().toString(metric ? inches * units::kMillimetresPerInch : inches, 'f',
                                  metric ? 2 : 3);
    };
    txtOffsetX->setText(length(adjustment.HorizontalOffset));
    txtOffsetY->setText(length(adjustment.VerticalOffset));
    txtScaleX->setText(QLocale().toString(adjustment.HorizontalScale, 'f', 2));
    txtScaleY->setText(QLocale().toString(adjustment.VerticalScale, 'f', 2));
    chkTurnLandscape->setChecked(adjustment.TurnLandscape);
}

// Reads in the user's locale first and falls back to the C locale, so a number written with a
// decimal point still reads where the user's locale refuses it. Infinity and NaN are refused like
// text that does not read.
std::optional<double> frmPrinterAdjust::Number(QLineEdit* box, const QString& what) {
    bool ok = false;
    double value = QLocale().toDouble(box->text().trimmed(), &ok);
    if (!ok) {
        value = QLocale::c().toDouble(box->text().trimmed(), &ok);
    }
    // On failure the message names the field, and the box gets the focus with its text selected so
    // the user can retype at once; every caller stops at the first bad box.
    if (!ok || !std::isfinite(value)) {
        prompts_.ShowInfo(tr("%1 must be a number.").arg(what));
        box->setFocus();
        box->selectAll();
        return std::nullopt;
    }
    return value;
}

// Reads the four number boxes in order and stops at the first one that does not read or is out of
// range. The offset limits are ±kLargestOffsetInches converted into the shown unit by dividing by
// perUnit, and each typed length is multiplied by perUnit back into inches. Scales are checked
// against kLowestScale..kHighestScale and stored as typed. On inch paper perUnit is 1, so the
// limits are the inch values themselves.
std::optional<PrinterAdjustment> frmPrinterAdjust::Entered() {
    const double perUnit = Metric() ? 1 / units::kMillimetresPerInch : 1.0;
    //: Unit abbreviations: millimetres, inches.
    const QString unit = Metric() ? tr("mm", "unit") : tr("in", "unit");
    PrinterAdjustment adjustment;
    const double largest = PrinterAdjustment::kLargestOffsetInches / perUnit;
    const struct {
        QLineEdit* box;
        QString what;
        double low;
        double high;
        double scale;
        double* into;
    } fields[] = {
        {txtOffsetX, tr("Move across"), -largest, largest, perUnit, &adjustment.HorizontalOffset},
        {txtOffsetY, tr("Move down"), -largest, largest, perUnit, &adjustment.VerticalOffset},
        {txtScaleX, tr("Width"), PrinterAdjustment::kLowestScale, PrinterAdjustment::kHighestScale,
         1, &adjustment.HorizontalScale},
        {txtScaleY, tr("Height"), PrinterAdjustment::kLowestScale, PrinterAdjustment::kHighestScale,
         1, &adjustment.VerticalScale},
    };
    for (const auto& field : fields) {
        const std::optional<double> value = Number(field.box, field.what);
        if (!value) {
            return std::nullopt;
        }
        if (*value < field.low || *value > field.high) {
            const bool length = field.scale != 1;
            prompts_.ShowInfo(tr("%1 must be between %2 and %3 %4.")
                                  .arg(field.what, QLocale().toString(field.low, 'g', 4),
                                       QLocale().toString(field.high, 'g', 4),
                                       length ? unit : QStringLiteral("%")));
            field.box->setFocus();
            field.box->selectAll();
            return std::nullopt;
        }
        *field.into = *value * field.scale;
    }
    adjustment.TurnLandscape = chkTurnLandscape->isChecked();
    return adjustment;
}

// Converts the four measured distances to inches and passes FromMeasured the paper size in inches,
// the test page's mark position and the landscape box. The result is only shown in the boxes;
// nothing is written until OK. The distances have no range check here: when FromMeasured gives no
// adjustment, its Problem text is shown instead.
void frmPrinterAdjust::ComputeClick() {
    const std::optional<int> index = ChosenIndex();
    if (!index) {
        return;
    }
    const bool metric = Metric();
    const double perUnit = metric ? 1 / units::kMillimetresPerInch : 1.0;
    adjustmentmeasure::Measured measured;
    const struct {
        QLineEdit* box;
        QString what;
        double* into;
    } fields[] = {
        {txtFirstLeft, tr("The top cross's distance from the left edge"), &measured.FirstFromLeft},
        {txtFirstTop, tr("The top cross's distance from the top edge"), &measured.FirstFromTop},
        {txtSecondRight, tr("The lower cross's distance from the right edge"),
         &measured.SecondFromRight},
        {txtSecondBottom, tr("The lower cross's distance from the bottom edge"),
         &measured.SecondFromBottom},
    };
    for (const auto& field : fields) {
        const std::optional<double> value = Number(field.box, field.what);
        if (!value) {
            return;
        }
        *field.into = *value * perUnit;
    }
    // The paper size comes in twips and is converted to inches so it matches the measurements.
    const QSize paper = printers_.PaperTwips(*index);
    const adjustmentmeasure::Outcome outcome = adjustmentmeasure::FromMeasured(
        measured, QSizeF(units::TwipsToInches(paper.width()), units::TwipsToInches(paper.height())),
        testpage::MarkInches(metric), chkTurnLandscape->isChecked());
    // Whatever the problem, the focus goes back to the first distance box so the user can start
    // measuring again.
    if (!outcome.Adjustment) {
        prompts_.ShowInfo(outcome.Problem);
        txtFirstLeft->setFocus();
        return;
    }
    ShowAdjustment(*outcome.Adjustment);
    lblResult->setText(
        tr("Computed: %1. OK stores it.").arg(testpage::Describe(*outcome.Adjustment, metric)));
}

// The plain test page prints with no adjustment. The adjusted page uses the boxes' unsaved values,
// so they can be checked on paper before OK. A PrintError only shows a message and the dialog
// stays open.
void frmPrinterAdjust::PrintPage(bool adjusted) {
    const std::optional<int> index = ChosenIndex();
    if (!index) {
        return;
    }
    std::optional<PrinterAdjustment> adjustment;
    if (adjusted) {
        adjustment = Entered();
        if (!adjustment) {
            return;
        }
    }
    try {
        testpage::PrintTestPage(printers_, *index, adjustment);
    } catch (const PrintError& error) {
        prompts_.ShowInfo(error.Description());
    }
}

// When no printer is chosen or a box does not read, nothing is stored and the dialog stays open.
// Canceled becomes false only on this path, just before accept.
void frmPrinterAdjust::OKClick() {
    const std::optional<int> index = ChosenIndex();
    if (!index) {
        return;
    }
    const std::optional<PrinterAdjustment> adjustment = Entered();
    if (!adjustment) {
        return;
    }
    const QString queue = printers_.Entry(*index).DeviceName;
    // A printer that never had one gets no keys for an adjustment that changes nothing.
    if (!adjustment->IsNone() || !basINI::ReadPrinterAdjustment(queue).IsNone()) {
        // Otherwise the typed values overwrite the stored ones, including a return to no
        // adjustment for a printer that had one.
        basINI::WritePrinterAdjustment(queue, *adjustment);
    }
    Canceled = false;
    accept();
}
