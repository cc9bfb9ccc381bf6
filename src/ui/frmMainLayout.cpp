// The main window's controls and where each stands, in twips from its container's corner.
#include "EtchedRule.h"
#include "FeedPictures.h"
#include "FocusCaption.h"
#include "TwipsLayout.h"
#include "controls/SideBySideArrows.h"
#include "controls/Tab95Surface.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "frmMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 330;
constexpr double kPictureButton = 630;
// Where the controls of the Envelopes page end on the right (the Change button).
constexpr double kPageRightTwips = 6060;

template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = Named(new QLabel(caption, parent), name);
    if (buddy) {
        // The input boxes take the focus through their inner edit field; a label whose buddy
        // is the box itself would find it refusing the focus and its access key would do
        // nothing.
        label->setBuddy(buddy->focusProxy() ? buddy->focusProxy() : buddy);
    }
    return label;
}

ZEPMultiLineBox* AddressBox(QWidget* parent, const char* name) {
    auto* box = Named(new ZEPMultiLineBox(parent), name);
    box->SetSelectOnFocus(true);
    box->SetWordDelete(true);
    box->SetUppercaseOnly(false);
    box->SetLocked(false);
    box->SetMaxLength(0);
    box->SetText(QString());
    return box;
}

ZEPTextBox* NumberBox(QWidget* parent, const char* name) {
    auto* box = Named(new ZEPTextBox(parent), name);
    box->SetStyle(0);
    box->SetSpin(true);
    box->SetSpinIncrement(1);
    box->SetSelectOnFocus(true);
    box->SetWordDelete(true);
    box->SetNumbersOnly(false);
    box->SetMinValue(0);
    box->SetMaxValue(0);
    return box;
}

ZEPCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = Named(new ZEPCheckBox(parent), name);
    box->SetCaption(caption);
    box->SetValue(false);
    return box;
}

// A caption wider in this font than its box keeps its whole text, moving left
// where it would pass rightEdge (in its container's pixels). The pages are sized only when
// the tab strip places them, so the edge is given rather than read from the container.
void FitCaption(ZEPCheckBox* box, int rightEdge) {
    const int wanted = box->CheckBox()->sizeHint().width();
    if (wanted <= box->width()) {
        return;
    }
    box->resize(wanted, box->height());
    const int room = rightEdge - box->geometry().right();
    if (room < 0) {
        box->move(qMax(2, box->x() + room), box->y());
    }
}

void Rule(QWidget* page, const TwipsLayout& twips, double left, double top, double right) {
    auto* rule = new EtchedRule(page);
    rule->setGeometry(twips.Px(left), twips.Px(top), twips.Px(right) - twips.Px(left), 2);
}

} // namespace

void frmMain::BuildControls() {
    const TwipsLayout twips(*this);
    cmdPrint = Button(this, "cmdPrint", tr("&Print"));
    twips.Place(cmdPrint, 2730, 4980, kButtonWidth, kButtonHeight);
    cmdClose = Button(this, "cmdClose", tr("Close"));
    twips.Place(cmdClose, 3990, 4980, kButtonWidth, kButtonHeight);
    cmdHelp = Button(this, "cmdHelp", tr("&Help  >>"));
    twips.Place(cmdHelp, 5250, 4980, kButtonWidth, kButtonHeight);

    Tab95 = Named(new Tab95Surface(this), "Tab95");
    twips.Place(Tab95, 120, 120, 6315, 4785);
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(Tab95);
        page->setObjectName(QStringLiteral("Tab95Page%1").arg(i));
        page->setAutoFillBackground(true);
        // A list file dropped on the Envelopes or Labels page prints from it.
        page->setAcceptDrops(i < 2);
        Tab95Page.append(page);
    }
    BuildEnvelopesPage(Tab95Page[0]);
    BuildLabelsPage(Tab95Page[1]);
    BuildOptionsPage(Tab95Page[2]);
    NameControls();

    // The tab order follows the order of creation: pages first, then the buttons.
    cmdPrint->raise();
    setTabOrder(cmdPrint, cmdClose);
    setTabOrder(cmdClose, cmdHelp);
}

void frmMain::BuildEnvelopesPage(QWidget* page) {
    const TwipsLayout twips(*this);
    txtReturnAddress = AddressBox(page, "txtReturnAddress");
    twips.PlaceAt(Label(page, "Label5", tr("&Return Address"), txtReturnAddress), 180, 180);
    twips.Place(txtReturnAddress, 180, 450, 4515, 1275);
    cmdReturnAddressFavorites = Button(page, "cmdReturnAddressFavorites", tr("Fa&vorites  >>"));
    twips.Place(cmdReturnAddressFavorites, 4800, 450, kButtonWidth, kButtonHeight);
    cmdReturnFont = Button(page, "cmdReturnFont", tr("&Font..."));
    twips.Place(cmdReturnFont, 4800, 900, kButtonWidth, kButtonHeight);
    chkReturnPrint = CheckBox(page, "chkReturnPrint", tr("Pri&nt"));
    twips.Place(chkReturnPrint, 4800, 1350, 645, 330);
    FitCaption(chkReturnPrint, twips.Px(kPageRightTwips));

    txtDeliveryAddress = AddressBox(page, "txtDeliveryAddress");
    twips.PlaceAt(Label(page, "Label1", tr("&Delivery Address"), txtDeliveryAddress), 180, 1890);
    twips.Place(txtDeliveryAddress, 180, 2160, 4515, 1275);
    cmdDeliveryAddressFavorites = Button(page, "cmdDeliveryAddressFavorites", tr("Favorite&s  >>"));
    twips.Place(cmdDeliveryAddressFavorites, 4800, 2160, kButtonWidth, kButtonHeight);
    cmdDeliveryFont = Button(page, "cmdDeliveryFont", tr("Fo&nt..."));
    twips.Place(cmdDeliveryFont, 4800, 2610, kButtonWidth, kButtonHeight);
    chkPrintBarcode = CheckBox(page, "chkPrintBarcode", tr("Print &Barcode"));
    twips.Place(chkPrintBarcode, 4800, 3060, 1300, 400);
    FitCaption(chkPrintBarcode, twips.Px(kPageRightTwips));

    cboEnvelopeTypes = Named(new QComboBox(page), "cboEnvelopeTypes");
    // Shown while no type is selected, as on the first run; it is no entry and never saved.
    cboEnvelopeTypes->setPlaceholderText(tr("New... adds a standard size"));
    twips.PlaceAt(Label(page, "Label6", tr("&Envelope Type"), cboEnvelopeTypes), 180, 3600);
    twips.PlaceWidth(cboEnvelopeTypes, 180, 3870, 3255);
    cmdEnvelopeNew = Button(page, "cmdEnvelopeNew", tr("Ne&w..."));
    twips.Place(cmdEnvelopeNew, 3600, 3870, kButtonWidth, kButtonHeight);
    cmdEnvelopeChange = Button(page, "cmdEnvelopeChange", tr("&Change..."));
    twips.Place(cmdEnvelopeChange, 4860, 3870, kButtonWidth, kButtonHeight);

    Rule(page, twips, 1350, 270, 6040);
    Rule(page, twips, 1440, 1980, 6040);
    Rule(page, twips, 1350, 3690, 6040);
}

void frmMain::BuildLabelsPage(QWidget* page) {
    const TwipsLayout twips(*this);
    fraLabelAddress = Named(new QGroupBox(tr("A&ddress"), page), "fraLabelAddress");
    twips.Place(fraLabelAddress, 180, 180, 5865, 1815);
    txtLabelAddress = AddressBox(fraLabelAddress, "txtLabelAddress");
    twips.Place(txtLabelAddress, 180, 360, 4155, 1275);
    cmdLabelFavorites = Button(fraLabelAddress, "cmdLabelFavorites", tr("Fa&vorites  >>"));
    twips.Place(cmdLabelFavorites, 4500, 360, kButtonWidth, kButtonHeight);
    cmdLabelFont = Button(fraLabelAddress, "cmdLabelFont", tr("&Font..."));
    twips.Place(cmdLabelFont, 4500, 840, kButtonWidth, kButtonHeight);

    picPrintHow = Named(new QGroupBox(tr("Print How"), page), "picPrintHow");
    twips.Place(picPrintHow, 180, 2160, 2535, 1725);
    txtNbrPrint = NumberBox(picPrintHow, "txtNbrPrint");
    twips.PlaceAt(Label(picPrintHow, "Label2", tr("&Number to print:"), txtNbrPrint), 180, 345);
    twips.Place(txtNbrPrint, 1440, 270, 915, 315);
    txtStartColumn = NumberBox(picPrintHow, "txtStartColumn");
    twips.PlaceAt(Label(picPrintHow, "Label4", tr("&Start at column:"), txtStartColumn), 180, 810);
    twips.Place(txtStartColumn, 1440, 720, 915, 315);
    txtStartRow = NumberBox(picPrintHow, "txtStartRow");
    twips.PlaceAt(Label(picPrintHow, "Label3", tr("Start at &row:"), txtStartRow), 180, 1260);
    twips.Place(txtStartRow, 1440, 1170, 915, 315);

    picLabelType = Named(new QGroupBox(tr("&Label Type"), page), "picLabelType");
    twips.Place(picLabelType, 2880, 2160, 3165, 1725);
    cboLabelTypes = Named(new QComboBox(picLabelType), "cboLabelTypes");
    cboLabelTypes->setPlaceholderText(tr("New... adds a standard sheet"));
    twips.PlaceWidth(cboLabelTypes, 180, 360, 2805);
    cmdLabelNew = Button(picLabelType, "cmdLabelNew", tr("Ne&w..."));
    twips.Place(cmdLabelNew, 540, 810, kButtonWidth, kButtonHeight);
    cmdLabelChange = Button(picLabelType, "cmdLabelChange", tr("&Change..."));
    twips.Place(cmdLabelChange, 1800, 810, kButtonWidth, kButtonHeight);
}

void frmMain::BuildOptionsPage(QWidget* page) {
    const TwipsLayout twips(*this);
    auto* picGeneral = Named(new QGroupBox(tr("General"), page), "picGeneral");
    twips.Place(picGeneral, 180, 180, 1955, 1455);
    chkConfirmPrint = CheckBox(picGeneral, "chkConfirmPrint", tr("&Confirm before print"));
    twips.Place(chkConfirmPrint, 180, 360, 1725, 315);
    FitCaption(chkConfirmPrint, picGeneral->width() - 2);
    chkPreviewFonts = CheckBox(picGeneral, "chkPreviewFonts", tr("Pre&view fonts"));
    twips.Place(chkPreviewFonts, 180, 720, 1455, 315);
    FitCaption(chkPreviewFonts, picGeneral->width() - 2);
    // The two switches stay aligned when the first had to move left to fit.
    chkPreviewFonts->move(chkConfirmPrint->x(), chkPreviewFonts->y());
    // Below the switches, in the frame's free space, the one button that fits: its pop-up
    // menu holds the barcode and printer adjustment dialogs. Its access key is free on every
    // page. It takes the frame's width, as its caption is longer than a button's usual one.
    cmdMoreOptions = Button(picGeneral, "cmdMoreOptions", tr("&More options  >>"));
    twips.Place(cmdMoreOptions, 180, 1050, 1955 - 2 * 180, kButtonHeight);

    auto* picLabels = Named(new QGroupBox(tr("Labels"), page), "picLabels");
    twips.Place(picLabels, 2340, 180, 3705, 1455);
    cboLabelPrinter = Named(new QComboBox(picLabels), "cboLabelPrinter");
    twips.PlaceAt(Label(picLabels, "Label7", tr("&Printer:"), cboLabelPrinter), 180, 270);
    twips.PlaceWidth(cboLabelPrinter, 180, 540, 3375);
    twips.PlaceAt(Label(picLabels, "Label8", tr("Orientation:"), nullptr), 180, 1035);
    optLabelOrientation.append(
        Named(new QRadioButton(tr("P&ortrait"), picLabels), "optLabelOrientation0"));
    optLabelOrientation.append(
        Named(new QRadioButton(tr("&Landscape"), picLabels), "optLabelOrientation1"));
    twips.PlaceBefore(optLabelOrientation[0], 1170, 990, 2070);
    twips.PlaceAt(optLabelOrientation[1], 2070, 990);
    optLabelOrientation[1]->setChecked(true); // the default; the saved state replaces it
    for (QRadioButton* orientation : optLabelOrientation) {
        SideBySideArrows::Install(orientation);
    }

    auto* picEnvelopes = Named(new QGroupBox(tr("Envelopes"), page), "picEnvelopes");
    twips.Place(picEnvelopes, 180, 1710, 5865, 2595);
    cboEnvelopePrinter = Named(new QComboBox(picEnvelopes), "cboEnvelopePrinter");
    twips.PlaceAt(Label(picEnvelopes, "Label9", tr("Pri&nter:"), cboEnvelopePrinter), 180, 360);
    twips.PlaceWidth(cboEnvelopePrinter, 1350, 270, 4065);
    cboPrinterSource = Named(new QComboBox(picEnvelopes), "cboPrinterSource");
    twips.PlaceAt(Label(picEnvelopes, "Label10", tr("&Source:"), cboPrinterSource), 180, 720);
    twips.PlaceWidth(cboPrinterSource, 1350, 660, 4065);

    // The face group at (180, 1080) and the feed group at (2160, 1080) of the frame.
    const int pictureSize = twips.Px(kPictureButton) - 6;
    faceGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* button = Named(new QToolButton(picEnvelopes), i == 0 ? "optFace0" : "optFace1");
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setIcon(FeedPictures::Face(i, pictureSize));
        button->setIconSize(QSize(pictureSize, pictureSize));
        button->setToolTip(i == 0 ? tr("Face up") : tr("Face down"));
        twips.Place(button, 180 + 1170, 1080 + 720 * i, kPictureButton, kPictureButton);
        faceGroup_->addButton(button, i);
        optFace.append(button);
    }
    // The captions' access keys move the focus and change nothing: the face-up picture,
    // and the chosen one of the visible feed pictures.
    lblFaceUp =
        Named(new FocusCaption(tr("&Face up:"), picEnvelopes, [this] { return optFace[0]; }),
              "lblFaceUp");
    twips.PlaceAt(lblFaceUp, 180, 1080 + 270);
    lblFaceDown = Label(picEnvelopes, "lblFaceDown", tr("Face down:"), nullptr);
    twips.PlaceAt(lblFaceDown, 180, 1080 + 900);
    lblFaceUp->installEventFilter(this);
    lblFaceDown->installEventFilter(this);

    feedGroup_ = new QButtonGroup(this);
    static const double kColumns[] = {1170, 1890, 2610};
    for (int i = 0; i < 12; ++i) {
        auto* button = new QToolButton(picEnvelopes);
        button->setObjectName(QStringLiteral("optFeedMethod%1").arg(i));
        button->setCheckable(true);
        button->setIcon(FeedPictures::FeedMethod(i, pictureSize));
        button->setIconSize(QSize(pictureSize, pictureSize));
        const int inSet = i % 6;
        twips.Place(button, 2160 + kColumns[inSet % 3], 1080 + (inSet < 3 ? 0 : 720),
                    kPictureButton, kPictureButton);
        button->setVisible(i < 6);
        feedGroup_->addButton(button, i);
        optFeedMethod.append(button);
    }
    auto* feedLabel = Named(new FocusCaption(tr("F&eed method:"), picEnvelopes,
                                             [this]() -> QWidget* {
                                                 QAbstractButton* chosen =
                                                     feedGroup_->checkedButton();
                                                 return chosen ? chosen : optFeedMethod[0];
                                             }),
                            "Label11");
    twips.PlaceAt(feedLabel, 2160, 1080 + 270);
    optFace[0]->setChecked(true);
    optFeedMethod[0]->setChecked(true);
}
