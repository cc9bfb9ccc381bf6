#include "frmMain.h"

#include "ComboBoxList.h"
#include "PageFocus.h"
#include "QtWindowPlacement.h"
#include "TwipsLayout.h"
#include "controls/MenuButton.h"
#include "controls/Tab95Surface.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "core/AppInfo.h"
#include "core/ListUtil.h"
#include "core/UserPrompts.h"
#include "frmBarcode.h"
#include "frmPrinterAdjust.h"
#include "print/PaperSources.h"
#include "print/PrintJobs.h"
#include "print/PrintedSound.h"
#include "print/PrinterCollection.h"
#include "print/PrinterLookup.h"
#include "print/SavedState.h"
#include "print/pdf/PrinterFonts.h"
#include "settings/IniFile.h"
#include "settings/basINI.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <exception>

namespace {

// The window's inner size in twips: the area that holds the controls, whatever frame the
// window manager draws around it.
constexpr double kClientWidthTwips = 6555;
constexpr double kClientHeightTwips = 5430;

// A 16-bit whole number from a box's value, a fraction rounded half to even; out of range
// keeps the nearest limit rather than wrapping.
qint16 ToInt16(double value) {
    const double rounded = basINI::RoundHalfEven(value);
    if (rounded > 32767) {
        return 32767;
    }
    if (rounded < -32768) {
        return -32768;
    }
    return static_cast<qint16>(rounded);
}

QString SelectedText(const QComboBox* list) {
    return list->currentIndex() < 0 ? QString() : list->currentText();
}

} // namespace

frmMain::frmMain(const MainServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      envelopes_(std::make_unique<basEnvelope>(services.paths.EnvelopeDataFile, services.prompts)),
      labels_(std::make_unique<basLabel>(services.paths.LabelDataFile, services.prompts)),
      favorites_(
          std::make_unique<basFavorites>(services.paths.FavoritesDataFile, services.prompts)) {
    setObjectName(QStringLiteral("frmMain"));
    // A small sans-serif face; it maps to the sans twin of Arial here.
    PrinterFonts::InstallSubstitutions();
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const TwipsLayout twips(*this);
    setFixedSize(twips.Px(kClientWidthTwips), twips.Px(kClientHeightTwips));
    BuildControls();
    envelopeTypeList_ = std::make_unique<ComboBoxList>(cboEnvelopeTypes);
    labelTypeList_ = std::make_unique<ComboBoxList>(cboLabelTypes);
    envelopePrinterList_ = std::make_unique<ComboBoxList>(cboEnvelopePrinter, true);
    labelPrinterList_ = std::make_unique<ComboBoxList>(cboLabelPrinter, true);
    printerSourceList_ = std::make_unique<ComboBoxList>(cboPrinterSource);
    auto printedSound = std::make_shared<PrintedSound>(
        services.sound, [] { return basINI::ReadINI(QStringLiteral("PrintedSound"), {}); });
    printJobs_ = std::make_unique<PrintJobs>(
        state_, services.printers, services.prompts, *this,
        [printedSound] { printedSound->PlayPrintedSound(); }, services.confirmation);
    ConnectHandlers();
    // Key preview: the window sees every key before the focused control does.
    qApp->installEventFilter(this);
    Load();
    WatchDataFolder();
}

frmMain::~frmMain() {
    Unload();
    qApp->removeEventFilter(this);
}

void frmMain::ConnectHandlers() {
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        mnuPopupHelp = &menu;
        menu.setObjectName(QStringLiteral("mnuPopupHelp"));
        menu.setTitle(QStringLiteral("PopupHelp"));
        menu.setAccessibleName(tr("Help"));
        menu.addAction(tr("&Help on the web..."), this, [this] { HelpWebClick(); })
            ->setObjectName(QStringLiteral("mnuHelpWeb"));
        menu.addSeparator();
        menu.addAction(tr("&About..."), this, [this] { HelpAboutClick(); })
            ->setObjectName(QStringLiteral("mnuHelpAbout"));
        ShowPopup(menu, cmdHelp);
        mnuPopupHelp = nullptr;
    });
    connect(Tab95, &Tab95Surface::MouseDown, this,
            [this](Qt::MouseButton, int, float x, float y) { TabStripPressed(x, y); });

    connect(cboEnvelopeTypes, &QComboBox::currentIndexChanged, this,
            [this] { EnvelopeTypesClick(); });
    connect(cboLabelTypes, &QComboBox::currentIndexChanged, this, [this] { LabelTypesClick(); });
    // The user's pick of the type already selected reloads it too (for labels, its stored
    // start over what was typed). A pick that changes the type runs the handler twice, to the
    // same effect.
    connect(cboEnvelopeTypes, &QComboBox::activated, this, [this] { EnvelopeTypesClick(); });
    connect(cboLabelTypes, &QComboBox::activated, this, [this] { LabelTypesClick(); });
    connect(cboEnvelopePrinter, &QComboBox::currentIndexChanged, this,
            [this] { FillPrinterSources(); });
    connect(cboPrinterSource, &QComboBox::currentIndexChanged, this, [this] {
        basPaperSources::PrinterSourceClick(*printerSourceList_, state_.ManualSource);
    });
    connect(chkPrintBarcode, &ZEPCheckBox::Click, this,
            [this] { state_.PrintBarcode = chkPrintBarcode->Value(); });
    connect(chkPreviewFonts, &ZEPCheckBox::Click, this, [this] {
        state_.PreviewFonts = chkPreviewFonts->Value();
        ApplyFont(txtLabelAddress, state_.LabelAddressFont);
        ApplyFont(txtDeliveryAddress, state_.DeliveryAddressFont);
        ApplyFont(txtReturnAddress, state_.ReturnAddressFont);
    });
    connect(feedGroup_, &QButtonGroup::idClicked, this, [this](int id) { FeedMethodClick(id); });
    connect(faceGroup_, &QButtonGroup::idClicked, this, [this](int id) { FaceClick(id); });

    connect(cmdReturnAddressFavorites, &QPushButton::clicked, this,
            [this] { ShowFavoritesMenu(cmdReturnAddressFavorites, txtReturnAddress); });
    connect(cmdDeliveryAddressFavorites, &QPushButton::clicked, this,
            [this] { ShowFavoritesMenu(cmdDeliveryAddressFavorites, txtDeliveryAddress); });
    connect(cmdLabelFavorites, &QPushButton::clicked, this,
            [this] { ShowFavoritesMenu(cmdLabelFavorites, txtLabelAddress); });
    connect(cmdReturnFont, &QPushButton::clicked, this,
            [this] { FontClick(state_.ReturnAddressFont, txtReturnAddress); });
    connect(cmdDeliveryFont, &QPushButton::clicked, this,
            [this] { FontClick(state_.DeliveryAddressFont, txtDeliveryAddress); });
    connect(cmdLabelFont, &QPushButton::clicked, this,
            [this] { FontClick(state_.LabelAddressFont, txtLabelAddress); });
    connect(cmdEnvelopeNew, &QPushButton::clicked, this, [this] { EnvelopeNewClick(); });
    connect(cmdMoreOptions, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        mnuPopupOptions = &menu;
        menu.setObjectName(QStringLiteral("mnuPopupOptions"));
        menu.setTitle(QStringLiteral("PopupOptions"));
        menu.setAccessibleName(tr("More options"));
        menu.addAction(tr("&Barcode..."), this, [this] { BarcodeClick(); })
            ->setObjectName(QStringLiteral("mnuBarcode"));
        menu.addAction(tr("Printer &Adjustment..."), this, [this] { PrinterAdjustClick(); })
            ->setObjectName(QStringLiteral("mnuPrinterAdjustment"));
        ShowPopup(menu, cmdMoreOptions);
        mnuPopupOptions = nullptr;
    });
    connect(cmdEnvelopeChange, &QPushButton::clicked, this, [this] { EnvelopeChangeClick(); });
    connect(cmdLabelNew, &QPushButton::clicked, this, [this] { LabelNewClick(); });
    connect(cmdLabelChange, &QPushButton::clicked, this, [this] { LabelChangeClick(); });
}

// The load: each step in order under one error report; a failure skips the rest.
void frmMain::Load() {
    try {
        setWindowTitle(basGlobal::AppTitle());
        // Read once: every value of the load comes from these contents.
        const IniFile settings = IniFile::Load(basINI::SettingsFile());
        QtWindowPlacement placement(*this);
        basINI::RestoreWindowPosition(settings, placement);
        envelopes_->LoadEnvelopeTypes();
        envelopesLoaded_ = true;
        envelopes_->FillEnvelopeTypeList(*envelopeTypeList_);
        labels_->LoadLabelTypes();
        labelsLoaded_ = true;
        labels_->FillLabelTypeList(*labelTypeList_);
        TabCaptions = {tr("Envelopes"), tr("Labels"), tr("Options")};
        tabStrip_.InitTabs(*Tab95, Tab95Page, 3, state_.CurrTab, TabCaptions);
        LoadSettings(settings);
        settingsLoaded_ = true;
        SetControlValues();
        if (services_.printers.Loaded()) {
            FillPrinters();
        } else {
            // The window shows now; the lists fill once the printers are known.
            ShowSavedPrinters();
            settingsAtLoad_ = std::make_unique<IniFile>(settings);
            QTimer::singleShot(0, this, [this] {
                connect(&printersLoading_, &QFutureWatcher<void>::finished, this,
                        [this] { FillPrinters(); });
                printersLoading_.setFuture(services_.printers.Loading());
            });
        }
        state_.DefaultFont = GetBoxFont(txtReturnAddress);
        ApplyFont(txtReturnAddress, state_.ReturnAddressFont);
        ApplyFont(txtDeliveryAddress, state_.DeliveryAddressFont);
        ApplyFont(txtLabelAddress, state_.LabelAddressFont);
    } catch (const std::exception& error) {
        services_.prompts.ShowInfo(QString::fromLocal8Bit(error.what()));
    }
}

void frmMain::LoadSettings(const IniFile& settings) {
    // The built-in PDF printer is always installed, so there is always a default printer;
    // while the printers are being read, a printer not saved is none until they are known.
    basSavedState::ReadPrintState(settings, state_,
                                  services_.printers.Loaded() ? DefaultPrinterName() : QString());
    ShowTab();
    UpdatePrintButton();
    // The saved pick was made for the saved printer.
    sourcesPrinter_ = state_.EnvelopePrinter;
}

void frmMain::SetControlValues() {
    txtDeliveryAddress->SetText(state_.DeliveryAddress);
    txtReturnAddress->SetText(state_.ReturnAddress);
    chkReturnPrint->SetValue(state_.PrintReturn);
    chkPrintBarcode->SetValue(state_.PrintBarcode);
    basFuncLib::SelectListItem(*envelopeTypeList_, state_.CurrentEnvelopeType.Name);
    txtLabelAddress->SetText(state_.LabelAddress);
    txtNbrPrint->SetValue(state_.LabelNbrPrint);
    txtStartColumn->SetValue(state_.CurrentLabelType.StartColumn);
    txtStartRow->SetValue(state_.CurrentLabelType.StartRow);
    basFuncLib::SelectListItem(*labelTypeList_, state_.CurrentLabelType.Name);
    basFuncLib::SelectListItem(*labelPrinterList_, state_.LabelPrinter);
    optLabelOrientation[state_.LabelOrientation == 0 ? 0 : 1]->setChecked(true);
    basFuncLib::SelectListItem(*envelopePrinterList_, state_.EnvelopePrinter);
    chkConfirmPrint->SetValue(state_.ConfirmPrint);
    chkPreviewFonts->SetValue(state_.PreviewFonts);
    if (state_.FeedMethod >= 0 && state_.FeedMethod <= 11) {
        FeedMethodClick(state_.FeedMethod);
    } else {
        FeedMethodClick(state_.FaceSelection != 0 ? 6 : 0);
    }
    FaceClick(state_.FaceSelection);
}

void frmMain::GetControlValues() {
    state_.DeliveryAddress = txtDeliveryAddress->Text();
    state_.ReturnAddress = txtReturnAddress->Text();
    state_.PrintReturn = chkReturnPrint->Value();
    state_.PrintBarcode = chkPrintBarcode->Value();
    state_.CurrentEnvelopeType.Name = SelectedText(cboEnvelopeTypes);
    state_.LabelAddress = txtLabelAddress->Text();
    state_.LabelNbrPrint = ToInt16(txtNbrPrint->Value());
    state_.CurrentLabelType.StartColumn = float(txtStartColumn->Value());
    state_.CurrentLabelType.StartRow = float(txtStartRow->Value());
    state_.CurrentLabelType.Name = SelectedText(cboLabelTypes);
    state_.ConfirmPrint = chkConfirmPrint->Value();
    state_.PreviewFonts = chkPreviewFonts->Value();
    state_.LabelOrientation = optLabelOrientation[0]->isChecked() ? 0 : 1;
    state_.LabelPrinter = SelectedText(cboLabelPrinter);
    state_.EnvelopePrinter = SelectedText(cboEnvelopePrinter);
}

void frmMain::SaveSettings(IniFile& settings) {
    // Printing keeps the serial number in the file as it goes, also from list commands run
    // while this window is open, so the stored one is the newest.
    const qint32 stored = basINI::ReadSerialNumber(settings, state_.Barcode.SerialNumber);
    if (stored != BarcodeSettings::kUnreadableSerial) {
        state_.Barcode.SerialNumber = stored;
    }
    basSavedState::WritePrintState(settings, state_);
}

void frmMain::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

// The unload, however the window is closed.
void frmMain::Unload() {
    if (unloaded_) {
        return;
    }
    unloaded_ = true;
    SaveState();
}

void frmMain::SaveState() {
    QtWindowPlacement placement(*this);
    // Printers read by now count; a server still being waited on does not hold the exit.
    if (services_.printers.Loaded()) {
        FillPrinters();
    }
    GetControlValues();
    // One read and one write of the settings file, under its lock, whatever the keys.
    basINI::EditINI([&](IniFile& settings) {
        basINI::SaveWindowPosition(settings, placement);
        if (settingsLoaded_) {
            SaveSettings(settings);
        }
        return true;
    });
    if (envelopesLoaded_) {
        envelopes_->SaveEnvelopeTypes();
    }
    if (labelsLoaded_) {
        labels_->SaveLabelTypes();
    }
    favorites_->SaveFavorites();
}

void frmMain::UpdatePrintButton() {
    cmdPrint->setEnabled(state_.CurrTab != tabs::kOptions);
}

void frmMain::ShowTab() {
    tabStrip_.ShowTab(*Tab95, Tab95Page, 3, state_.CurrTab, TabCaptions);
}

void frmMain::CyclePage(int step) {
    if (step > 0) {
        state_.CurrTab = state_.CurrTab >= 3 ? 1 : state_.CurrTab + 1;
    } else {
        state_.CurrTab = state_.CurrTab <= 1 ? 3 : state_.CurrTab - 1;
    }
    ShowTab();
    UpdatePrintButton();
    FocusCurrentPage();
}

void frmMain::TabStripPressed(float x, float y) {
    // A current tab of 0 of our own makes every press a hit test that lands in CurrTab.
    qint16 current = 0;
    const qint16 before = state_.CurrTab;
    tabStrip_.TabMouseDown(*Tab95, Tab95Page, 3, current, TabCaptions, x, y, state_.CurrTab);
    UpdatePrintButton();
    if (state_.CurrTab != before) {
        FocusCurrentPage();
    }
}

void frmMain::FocusCurrentPage() {
    // The page that held the focus is disabled now; without this, keys would reach nothing.
    if (QWidget* first = FirstInTabOrder(Tab95Page.value(state_.CurrTab - 1))) {
        first->setFocus(Qt::TabFocusReason);
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key the focused control ignores travels on to its parents, through this filter
        // again. A page switch may have taken the focus away meanwhile, so the travelling
        // key is told by its step up from the widget that had it last, not by the focus.
        const bool sameKey = event == keySeen_ && key->timestamp() == keySeenTime_ && keySeenAt_ &&
                             keySeenAt_->parentWidget() == widget;
        if (!sameKey) {
            keyActedOn_ = false;
        }
        keySeen_ = event;
        keySeenTime_ = key->timestamp();
        keySeenAt_ = widget;
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (!keyActedOn_ && widget == first && first->window() == this) {
            keyActedOn_ = true;
            const Qt::KeyboardModifiers mods =
                key->modifiers() &
                (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
            if (key->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
                CyclePage(+1);
            } else if ((key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab) &&
                       mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
                CyclePage(-1);
            } else if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
                // cmdClose is the cancel button: Esc presses it from any control.
                cmdClose->click();
                return true;
            }
            // Not consumed: the focused control still receives the key.
        }
    } else if (event->type() == QEvent::MouseButtonPress &&
               (watched == lblFaceUp || watched == lblFaceDown)) {
        FaceClick(watched == lblFaceUp ? 0 : 1);
    } else if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                event->type() == QEvent::Drop) &&
               watched->isWidgetType() && ListDropEvent(static_cast<QWidget*>(watched), event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::SetFocusTo(Focus list) {
    switch (list) {
    case Focus::EnvelopeTypes:
        cboEnvelopeTypes->setFocus();
        break;
    case Focus::EnvelopePrinter:
        cboEnvelopePrinter->setFocus();
        break;
    case Focus::LabelTypes:
        cboLabelTypes->setFocus();
        break;
    case Focus::LabelPrinter:
        cboLabelPrinter->setFocus();
        break;
    case Focus::NumberToPrint:
        txtNbrPrint->setFocus();
        break;
    case Focus::StartColumn:
        txtStartColumn->setFocus();
        break;
    case Focus::StartRow:
        txtStartRow->setFocus();
        break;
    }
}

void frmMain::SetBusyPointer(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

std::optional<int> frmMain::SelectedPaperBin() const {
    const int index = cboPrinterSource->currentIndex();
    if (index < 0) {
        return std::nullopt;
    }
    return printerSourceList_->ItemData(index);
}

void frmMain::UpdateLabelType(const LabelType& type) {
    labels_->UpdateLabelType(type);
    // Stored at once: the sheet in the printer has moved on, whatever happens to this run.
    labels_->SaveLabelTypes();
}

void frmMain::BarcodeClick() {
    // The dialog shows the serial the next piece gets, also after a list run.
    state_.Barcode.SerialNumber = basINI::ReadSerialNumber(state_.Barcode.SerialNumber);
    frmBarcode dialog(state_.Barcode, services_.prompts, this);
    dialog.exec();
    if (dialog.Canceled) {
        return;
    }
    state_.Barcode = dialog.Barcode;
    // The stored serial is the one the next job takes, so a new one is stored at once.
    basINI::StoreSerialNumber(state_.Barcode.SerialNumber);
}

void frmMain::PrinterAdjustClick() {
    // The envelope printer first: envelopes, fed by hand, are the likeliest to be off.
    const QString envelopes = cboEnvelopePrinter->currentText();
    const std::optional<int> index = basPrinters::FindPrinter(services_.printers, envelopes);
    const QString preferred = index && services_.printers.TakesAdjustment(*index)
                                  ? envelopes
                                  : cboLabelPrinter->currentText();
    frmPrinterAdjust dialog(services_.printers, services_.prompts, preferred, this);
    dialog.exec();
}

qint32 frmMain::StoredSerialNumber(qint32 held) const {
    return basINI::ReadSerialNumber(held);
}

qint32 frmMain::TakeSerialNumbers(qint32 held, qint32 count) {
    return basINI::TakeSerialNumbers(held, count);
}

void frmMain::GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) {
    basINI::GiveBackSerialNumbers(takenUpTo, next);
}

void frmMain::ShowSavedPrinters() {
    for (const auto& [list, name] :
         {std::pair{labelPrinterList_.get(), state_.LabelPrinter},
          std::pair{envelopePrinterList_.get(), state_.EnvelopePrinter}}) {
        basFuncLib::FillPrinterList(*list, name.isEmpty() ? QStringList() : QStringList{name});
        basFuncLib::SelectListItem(*list, name);
    }
}

void frmMain::FillPrinters() {
    if (printersFilled_) {
        return;
    }
    // Waits for the printers when they are still being read.
    const QStringList printers = PrinterNames();
    if (settingsAtLoad_) {
        // A printer not saved is the default one, known only now.
        MainWindowState saved;
        basSavedState::ReadPrintState(*settingsAtLoad_, saved, DefaultPrinterName());
        state_.LabelPrinter = saved.LabelPrinter;
        state_.EnvelopePrinter = saved.EnvelopePrinter;
        settingsAtLoad_.reset();
    }
    // The lists pass through other printers as they fill: no trays are read for those, and
    // the saved tray is kept for the saved printer.
    basFuncLib::FillPrinterList(*labelPrinterList_, printers);
    basFuncLib::FillPrinterList(*envelopePrinterList_, printers);
    basFuncLib::SelectListItem(*labelPrinterList_, state_.LabelPrinter);
    basFuncLib::SelectListItem(*envelopePrinterList_, state_.EnvelopePrinter);
    printersFilled_ = true;
    FillPrinterSources();
}

void frmMain::PrintClick() {
    // A print pressed while the printers are read waits for them.
    FillPrinters();
    if (services_.nameNextJob) {
        // The title shows in the print queue and names a PDF saved.
        const QString title = state_.CurrTab == tabs::kLabels
                                  //: A print job's title; it also names a PDF saved.
                                  ? tr("Labels", "print job")
                                  //: A print job's title; it also names a PDF saved.
                                  : tr("Envelope", "print job");
        services_.nameNextJob(title);
    }
    printJobs_->PrintClick();
}

void frmMain::FillPrinterSources() {
    if (!printersFilled_) {
        return;
    }
    if (cboEnvelopePrinter->currentIndex() < 0) {
        // Selecting an entry again passes through no selection; that is not another printer,
        // so the hand-picked tray is kept for when the printer comes back.
        printerSourceList_->Clear();
        return;
    }
    const QString printer = cboEnvelopePrinter->currentText();
    basPaperSources::FillPrinterSources(*printerSourceList_, printer, services_.printers,
                                        state_.ManualSource,
                                        printer.compare(sourcesPrinter_, Qt::CaseInsensitive) == 0);
    sourcesPrinter_ = printer;
}

namespace {

// Tab reaches the chosen button of a group, as Qt arranges when the user clicks; a choice
// made by the program must do the same, or Tab would skip the group (or go to a hidden one).
void KeepTabOnChosen(const QList<QToolButton*>& group) {
    for (QToolButton* button : group) {
        button->setFocusPolicy(button->isChecked()
                                   ? Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus)
                                   : Qt::FocusPolicy(button->focusPolicy() & ~Qt::TabFocus));
    }
}

} // namespace

void frmMain::FeedMethodClick(int index) {
    state_.FeedMethod = qint16(index);
    optFeedMethod[index]->setChecked(true);
    KeepTabOnChosen(optFeedMethod);
}

void frmMain::FaceClick(int index) {
    state_.FaceSelection = qint16(index);
    optFace[index]->setChecked(true);
    KeepTabOnChosen(optFace);
    const bool faceUp = index == 0;
    for (int i = 0; i < 12; ++i) {
        optFeedMethod[i]->setVisible(faceUp == (i < 6));
    }
    if (faceUp && state_.FeedMethod >= 6) {
        FeedMethodClick(0);
    } else if (!faceUp && state_.FeedMethod <= 5) {
        FeedMethodClick(6);
    }
}

QString frmMain::DefaultPrinterName() const {
    return services_.printers.DefaultPrinterName();
}

QStringList frmMain::PrinterNames() const {
    QStringList names;
    for (int i = 0; i < services_.printers.Count(); ++i) {
        names.append(services_.printers.Entry(i).DeviceName);
    }
    return names;
}

void frmMain::ShowPopup(QMenu& menu, QWidget* button) {
    Q_EMIT PopupAboutToShow(&menu);
    // The menu's top-left corner at the button's top-right corner.
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), 0));
    if (MenuButton::PressedFromKeyboard(button)) {
        // Opened from the keyboard, it starts on its first entry, as a menu bar's menus do;
        // a screen reader then says the entry.
        QTimer::singleShot(0, &menu, [&menu] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(&menu, &down);
        });
    }
    MenuButton::SetMenuOpen(button, true);
    menu.exec(corner);
    MenuButton::SetMenuOpen(button, false);
}
