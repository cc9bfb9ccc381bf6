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
        const char* name;
    } names[] = {
        {cmdPrint, "Print"},
        {cmdClose, "Close"},
        {cmdHelp, "Help"},
        {Tab95Page[0], "Envelopes"},
        {Tab95Page[1], "Labels"},
        {Tab95Page[2], "Options"},

        {txtReturnAddress, "Return Address"},
        {cmdReturnAddressFavorites, "Return address favorites"},
        {cmdReturnFont, "Return address font"},
        {chkReturnPrint, "Print return address"},
        {txtDeliveryAddress, "Delivery Address"},
        {cmdDeliveryAddressFavorites, "Delivery address favorites"},
        {cmdDeliveryFont, "Delivery address font"},
        {chkPrintBarcode, "Print Barcode"},
        {cboEnvelopeTypes, "Envelope Type"},
        {cmdEnvelopeNew, "New envelope type"},
        {cmdEnvelopeChange, "Change envelope type"},

        {txtLabelAddress, "Label address"},
        {cmdLabelFavorites, "Label address favorites"},
        {cmdLabelFont, "Label address font"},
        {txtNbrPrint, "Number to print"},
        {txtStartColumn, "Start at column"},
        {txtStartRow, "Start at row"},
        {cboLabelTypes, "Label Type"},
        {cmdLabelNew, "New label type"},
        {cmdLabelChange, "Change label type"},

        {chkConfirmPrint, "Confirm before print"},
        {chkPreviewFonts, "Preview fonts"},
        {cmdMoreOptions, "More options"},
        {cboLabelPrinter, "Label printer"},
        {optLabelOrientation[0], "Portrait"},
        {optLabelOrientation[1], "Landscape"},
        {cboEnvelopePrinter, "Envelope printer"},
        {cboPrinterSource, "Paper source"},
    };
    for (const auto& entry : names) {
        SetAccessibleName(entry.control, QString::fromUtf8(entry.name));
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
