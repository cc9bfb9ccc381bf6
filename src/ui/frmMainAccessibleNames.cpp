// The names a screen reader says for the main window's controls. They come from the
// captions beside the controls and tell apart the buttons whose captions repeat on the
// pages; they never follow a control's value (a list is not named after its entry).
#include "FeedPictures.h"
#include "controls/AccessibleName.h"
#include "controls/MenuButton.h"
#include "controls/RadioChoiceAccessible.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

void frmMain::NameControls() {
    const struct {
        QWidget* control;
        QString name;
    } names[] = {
        {cmdPrint, tr("Print")},
        {cmdClose, tr("Close")},
        {cmdHelp, tr("Help")},
        {Tab95Page[0], tr("Envelopes")},
        {Tab95Page[1], tr("Labels")},
        {Tab95Page[2], tr("Options")},

        {txtReturnAddress, tr("Return Address")},
        {cmdReturnAddressFavorites, tr("Return address favorites")},
        {cmdReturnFont, tr("Return address font")},
        {chkReturnPrint, tr("Print return address")},
        {txtDeliveryAddress, tr("Delivery Address")},
        {cmdDeliveryAddressFavorites, tr("Delivery address favorites")},
        {cmdDeliveryFont, tr("Delivery address font")},
        {chkPrintBarcode, tr("Print Barcode")},
        {cboEnvelopeTypes, tr("Envelope Type")},
        {cmdEnvelopeNew, tr("New envelope type")},
        {cmdEnvelopeChange, tr("Change envelope type")},

        {txtLabelAddress, tr("Label address")},
        {cmdLabelFavorites, tr("Label address favorites")},
        {cmdLabelFont, tr("Label address font")},
        {txtNbrPrint, tr("Number to print")},
        {txtStartColumn, tr("Start at column")},
        {txtStartRow, tr("Start at row")},
        {cboLabelTypes, tr("Label Type")},
        {cmdLabelNew, tr("New label type")},
        {cmdLabelChange, tr("Change label type")},

        {chkConfirmPrint, tr("Confirm before print")},
        {chkPreviewFonts, tr("Preview fonts")},
        {cmdMoreOptions, tr("More options")},
        {cboLabelPrinter, tr("Label printer")},
        {optLabelOrientation[0], tr("Portrait")},
        {optLabelOrientation[1], tr("Landscape")},
        {cboEnvelopePrinter, tr("Envelope printer")},
        {cboPrinterSource, tr("Paper source")},
    };
    for (const auto& entry : names) {
        SetAccessibleName(entry.control, entry.name);
    }
    // The buttons whose captions end in ">>" open a menu.
    for (QPushButton* button : {cmdReturnAddressFavorites, cmdDeliveryAddressFavorites,
                                cmdLabelFavorites, cmdHelp, cmdMoreOptions}) {
        MenuButton::Mark(button);
    }
    // The picture buttons say what their pictures show.
    for (int i = 0; i < optFace.size(); ++i) {
        SetAccessibleName(optFace[i], FeedPictures::FaceDescription(i));
    }
    for (int i = 0; i < optFeedMethod.size(); ++i) {
        SetAccessibleName(optFeedMethod[i], FeedPictures::FeedMethodDescription(i));
    }
    // The pictures and the orientation are option buttons, labelled by their group's
    // caption rather than by the frame around them.
    for (QAbstractButton* face : optFace) {
        RadioChoiceAccessible::Adopt(face, nullptr);
    }
    auto* feedCaption = findChild<QLabel*>(QStringLiteral("Label11"));
    for (QAbstractButton* feed : optFeedMethod) {
        RadioChoiceAccessible::Adopt(feed, feedCaption);
    }
    auto* orientationCaption = findChild<QLabel*>(QStringLiteral("Label8"));
    for (QAbstractButton* orientation : optLabelOrientation) {
        RadioChoiceAccessible::Adopt(orientation, orientationCaption);
    }
}
