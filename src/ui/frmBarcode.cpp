/*
 * A dialog for editing BarcodeSettings. The constructor copies the settings into Barcode, builds
 * the controls and shows the values. The user can type each field, pick a common service type to
 * fill its box, or paste a tracking code that fills four boxes at once. OKClick reads the boxes
 * into a copy and checks the pasted text and the fields. Only when everything passes does it store
 * the copy in Barcode, clear Canceled and accept. Cancel rejects and leaves Barcode as it was
 * given.
 */
#include "frmBarcode.h"

#include "DialogLayout.h"
#include "controls/AccessibleName.h"
#include "core/UserPrompts.h"
#include "print/EnvelopeBarcode.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <iterator>

using namespace DialogParts;

namespace {

// Both the length limit and the validator cap the box at most digits. The validator also accepts
// an empty or partly typed box, so range checks wait for OKClick.
QLineEdit* DigitsBox(QWidget* parent, const char* name, int most, const DialogLayout& twips,
                     double left, double top, double width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(most);
    // Digits only: what is typed is stored as typed, never padded.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(most)), box));
    // Every digit box is 315 twips high.
    box->setGeometry(twips.Rect(left, top, width, 315));
    return box;
}

// The common service types: the code the box takes, and what it means. The code is kept
// apart from the shown text, which a language words its own way.
struct ServiceType {
    const char* code;
    const char* meaning;
};
// USPS mail classes and their services, shown after the service type's code.
constexpr ServiceType kServiceTypes[] = {
    {"700", QT_TRANSLATE_NOOP("frmBarcode", "First-Class Mail, no services")},
    {"040", QT_TRANSLATE_NOOP("frmBarcode", "First-Class Mail, mail tracking")},
    {"702", QT_TRANSLATE_NOOP("frmBarcode", "Marketing Mail, no services")},
    {"042", QT_TRANSLATE_NOOP("frmBarcode", "Marketing Mail, mail tracking")},
    {"704", QT_TRANSLATE_NOOP("frmBarcode", "Periodicals, no services")},
    {"706", QT_TRANSLATE_NOOP("frmBarcode", "Bound Printed Matter, no services")},
};

} // namespace

// Each entry is the code, two spaces, then the translated meaning. The list keeps the table's
// order, so a combo index maps back through CommonServiceTypeCode.
QStringList frmBarcode::CommonServiceTypes() {
    QStringList types;
    for (const ServiceType& type : kServiceTypes) {
        types.append(QString::fromLatin1(type.code) + QStringLiteral("  ") + tr(type.meaning));
    }
    return types;
}

// Any index outside the table, such as -1 when nothing is picked, gives an empty code.
QString frmBarcode::CommonServiceTypeCode(int index) {
    return index >= 0 && index < int(std::size(kServiceTypes))
               ? QString::fromLatin1(kServiceTypes[index].code)
               : QString();
}

frmBarcode::frmBarcode(const BarcodeSettings& barcode, UserPrompts& prompts, QWidget* owner)
    : QDialog(owner), Barcode(barcode), prompts_(prompts) {
    setObjectName(QStringLiteral("frmBarcode"));
    setWindowTitle(tr(kCaption));
    BuildControls();
    SetFormValues();
}

void frmBarcode::BuildControls() {
    const DialogLayout twips(*this);
    MakeFixedDialog(*this, twips, 6525, 3000);

    auto* fraKind = Frame(this, tr("Print"), twips, 180, 90, 4815, 630);
    fraKind->setObjectName(QStringLiteral("fraBarcodeKind"));
    optBarcodeKind.append(new QRadioButton(tr("&POSTNET"), fraKind));
    optBarcodeKind.append(new QRadioButton(tr("&Intelligent Mail"), fraKind));
    for (int i = 0; i < 2; ++i) {
        optBarcodeKind[i]->setObjectName(QStringLiteral("optBarcodeKind%1").arg(i));
        // The two options sit side by side, each 1800 twips to the right of the one before.
        optBarcodeKind[i]->setGeometry(twips.Rect(180 + 1800 * i, 270, 1700, 285));
    }

    fraIntelligentMail = Frame(this, tr("Intelligent Mail"), twips, 180, 810, 4815, 2070);
    fraIntelligentMail->setObjectName(QStringLiteral("fraIntelligentMail"));
    txtBarcodeID = DigitsBox(fraIntelligentMail, "txtBarcodeID", 2, twips, 1890, 270, 600);
    Caption(fraIntelligentMail, tr("Barcode I&D:"), txtBarcodeID, twips, 180, 315);
    txtServiceTypeID = DigitsBox(fraIntelligentMail, "txtServiceTypeID", 3, twips, 1890, 630, 600);
    Caption(fraIntelligentMail, tr("Ser&vice type ID:"), txtServiceTypeID, twips, 180, 675);
    cboServiceType = new QComboBox(fraIntelligentMail);
    cboServiceType->setObjectName(QStringLiteral("cboServiceType"));
    cboServiceType->addItems(CommonServiceTypes());
    cboServiceType->setGeometry(twips.Rect(2580, 630, 2055, 315));
    // Nothing is selected at the start, so the placeholder shows. The activated handler runs on
    // every pick by the user, even a repeat of the same item, and overwrites the service type box.
    cboServiceType->setCurrentIndex(-1);
    cboServiceType->setPlaceholderText(tr("Common types"));
    connect(cboServiceType, &QComboBox::activated, this,
            [this](int index) { txtServiceTypeID->setText(CommonServiceTypeCode(index)); });
    txtMailerID = DigitsBox(fraIntelligentMail, "txtMailerID", 9, twips, 1890, 990, 1200);
    Caption(fraIntelligentMail, tr("&Mailer ID:"), txtMailerID, twips, 180, 1035);
    txtSerialNumber = DigitsBox(fraIntelligentMail, "txtSerialNumber", 9, twips, 1890, 1350, 1200);
    Caption(fraIntelligentMail, tr("Serial &number:"), txtSerialNumber, twips, 180, 1395);
    txtPaste = new QLineEdit(fraIntelligentMail);
    txtPaste->setObjectName(QStringLiteral("txtPaste"));
    txtPaste->setGeometry(twips.Rect(1890, 1710, 2745, 315));
    txtPaste->setPlaceholderText(tr("20-digit tracking code"));
    Caption(fraIntelligentMail, tr("Pas&te a code:"), txtPaste, twips, 180, 1755);
    // textEdited fires only on the user's edits, so setText calls elsewhere never trigger
    // PasteEdited.
    connect(txtPaste, &QLineEdit::textEdited, this, &frmBarcode::PasteEdited);

    SetAccessibleName(txtBarcodeID, tr("Barcode ID"));
    SetAccessibleName(txtServiceTypeID, tr("Service type ID"));
    SetAccessibleName(cboServiceType, tr("Common service types"));
    SetAccessibleName(txtMailerID, tr("Mailer ID"));
    SetAccessibleName(txtSerialNumber, tr("Serial number"));
    SetAccessibleName(txtPaste, tr("Paste a tracking code"));

    cmdOK = Button(this, "cmdOK", tr("OK"), twips, 5175, 180);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("Cancel"), twips, 5175, 630);
    connect(cmdOK, &QPushButton::clicked, this, &frmBarcode::OKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(optBarcodeKind[0], optBarcodeKind[1]);
    setTabOrder(optBarcodeKind[1], txtBarcodeID);
    setTabOrder(txtBarcodeID, txtServiceTypeID);
    setTabOrder(txtServiceTypeID, cboServiceType);
    setTabOrder(cboServiceType, txtMailerID);
    setTabOrder(txtMailerID, txtSerialNumber);
    setTabOrder(txtSerialNumber, txtPaste);
    setTabOrder(txtPaste, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void frmBarcode::SetFormValues() {
    // Any kind other than kIntelligentMail selects POSTNET.
    optBarcodeKind[Barcode.BarcodeKind == BarcodeSettings::kIntelligentMail ? 1 : 0]->setChecked(
        true);
    txtBarcodeID->setText(Barcode.BarcodeID);
    txtServiceTypeID->setText(Barcode.ServiceTypeID);
    txtMailerID->setText(Barcode.MailerID);
    // An unreadable stored serial shows empty: the user must give one.
    txtSerialNumber->setText(Barcode.SerialNumber < 0 ? QString()
                                                      : QString::number(Barcode.SerialNumber));
}

// Text that does not split into a tracking code leaves the other boxes alone, so partial typing
// changes nothing. A valid code fills the four boxes, shows the serial as a plain number without
// leading zeros, and selects Intelligent Mail. The paste box keeps its text.
void frmBarcode::PasteEdited(const QString& text) {
    const std::optional<envelopebarcode::PastedCode> pasted =
        envelopebarcode::SplitTrackingCode(text);
    if (!pasted) {
        return;
    }
    txtBarcodeID->setText(pasted->Fields.BarcodeID);
    txtServiceTypeID->setText(pasted->Fields.ServiceTypeID);
    txtMailerID->setText(pasted->Fields.MailerID);
    txtSerialNumber->setText(QString::number(pasted->Fields.SerialNumber));
    optBarcodeKind[1]->setChecked(true);
}

// The message is shown first and the focus is moved afterwards, so the box at fault is active once
// the message is dismissed.
bool frmBarcode::Refuse(const QString& message, QWidget* field) {
    prompts_.ShowInfo(message);
    field->setFocus();
    return false;
}

void frmBarcode::OKClick() {
    using envelopebarcode::FieldProblem;
    // Working on a copy keeps Barcode unchanged on every refusal. Settings not shown on the form
    // pass through as they were.
    BarcodeSettings fields = Barcode;
    fields.BarcodeKind = optBarcodeKind[1]->isChecked() ? BarcodeSettings::kIntelligentMail
                                                        : BarcodeSettings::kPostnet;
    fields.BarcodeID = txtBarcodeID->text();
    fields.ServiceTypeID = txtServiceTypeID->text();
    fields.MailerID = txtMailerID->text();
    bool serialOk = false;
    // An empty or out-of-range serial fails toInt and is stored as kUnreadableSerial, which
    // CheckFields then judges.
    fields.SerialNumber = txtSerialNumber->text().toInt(&serialOk);
    if (!serialOk) {
        fields.SerialNumber = BarcodeSettings::kUnreadableSerial;
    }
    // A blank or all-space paste box is ignored. Any other text is checked again here even though
    // it may already have filled the boxes, and a refusal returns before anything is stored.
    if (!txtPaste->text().trimmed().isEmpty() &&
        !envelopebarcode::SplitTrackingCode(txtPaste->text())) {
        Refuse(tr("The pasted code must be a 20-digit tracking code, or one followed by a 5, 9 "
                  "or 11-digit routing code."),
               txtPaste);
        return;
    }
    // Without a mailer ID the fields are kept and no Intelligent Mail barcode is printed
    // until one is set; every other field must be in range.
    BarcodeSettings checked = fields;
    // Only the checked copy gets six zeros, so CheckFields passes an empty mailer ID while fields
    // keeps it empty.
    if (checked.MailerID.isEmpty()) {
        checked.MailerID = QStringLiteral("000000");
    }
    if (const std::optional<FieldProblem> problem = envelopebarcode::CheckFields(checked)) {
        // Which is used directly as an index here, so its value picks the box to focus in this
        // order.
        QWidget* const boxes[] = {txtBarcodeID, txtServiceTypeID, txtMailerID, txtSerialNumber};
        Refuse(problem->Message, boxes[int(problem->Which)]);
        return;
    }
    // This is the only place where OKClick changes Barcode and Canceled.
    Barcode = fields;
    Canceled = false;
    accept();
}
