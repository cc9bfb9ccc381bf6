#pragma once

#include "MainServices.h"
#include "controls/basTAB95.h"
#include "print/MainWindowState.h"
#include "print/PrintHost.h"
#include "store/EnvelopeType.h"
#include "store/LabelType.h"

#include <QFutureWatcher>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class ComboBoxList;
class IniFile;
class PrintJobs;
class QButtonGroup;
class QComboBox;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class Tab95Surface;
class ZEPCheckBox;
class ZEPMultiLineBox;
class ZEPTextBox;
class basEnvelope;
class basFavorites;
class basLabel;

// The program's one main window: three pages (Envelopes, Labels, Options) and the Print,
// Close and Help buttons. It owns the working state, loads it from the settings file when
// it is created and writes it back when it closes. The data files are written as soon as
// they change, and what other Plimbo processes store in them is taken in while it runs.
class frmMain : public QWidget, public PrintHost {
    Q_OBJECT
public:
    explicit frmMain(const MainServices& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The state the print jobs read and the settings file keeps.
    MainWindowState& State() { return state_; }
    const MainWindowState& State() const { return state_; }
    basEnvelope& Envelopes() { return *envelopes_; }
    basLabel& Labels() { return *labels_; }
    basFavorites& FavoritesStore() { return *favorites_; }

    // The address box that the favorites menu and dialog write into; null until the first
    // Favorites button press.
    ZEPMultiLineBox* FavoriteTextBox = nullptr;
    QStringList TabCaptions;

    void LoadSettings(const IniFile& settings);
    void SaveSettings(IniFile& settings);
    // Writes the window's place, the settings and the data files, as the unload does, and
    // leaves the window open (the desktop session's save request); saves only what the load
    // got to read.
    void SaveState();
    void UpdatePrintButton() override;

    // PrintHost
    void GetControlValues() override;
    void SetControlValues() override;
    void ShowTab() override;
    void SetFocusTo(Focus list) override;
    void SetBusyPointer(bool busy) override;
    std::optional<int> SelectedPaperBin() const override;
    void UpdateLabelType(const LabelType& type) override;
    qint32 StoredSerialNumber(qint32 held) const override;
    qint32 TakeSerialNumbers(qint32 held, qint32 count) override;
    void GiveBackSerialNumbers(qint32 takenUpTo, qint32 next) override;

    // The Options page's paper-source list, rebuilt for the envelope printer.
    void FillPrinterSources();
    // The saved printers' names alone in the printer lists, while the printers are read.
    void ShowSavedPrinters();
    // Fills the printer lists and the trays, waiting for the printers when they are still
    // being read; once.
    void FillPrinters();
    // The feed-method and face buttons, as clicks of the user.
    void FeedMethodClick(int index);
    void FaceClick(int index);
    // Moves to the next (+1) or previous (-1) page, as Ctrl+Tab and Ctrl+Shift+Tab do.
    void CyclePage(int step);
    // A press of any mouse button on the tab strip, at x and y in twips.
    void TabStripPressed(float x, float y);
    // Gives the focus to the first control of the current page in tab order.
    void FocusCurrentPage();
    // The favorites pop-up for one of the three Favorites buttons; returns when it closed.
    void ShowFavoritesMenu(QPushButton* button, ZEPMultiLineBox* box);
    // Builds the favorites entries of the pop-up menu afresh.
    void BuildFavoritesMenu();
    // The favorites menu's commands.
    void FavoriteClick(int index);
    void AddToFavoritesClick();
    void ModifyFavoritesClick();
    // The entry after the first favorites when there are more than the menu shows: the
    // favorites dialog, opened at its search box.
    void MoreFavoritesClick();
    // The most favorites the pop-up menu lists.
    static constexpr int kMostMenuFavorites = 40;
    // The favorites dialog, modal, owned by this window.
    void OpenFavoritesDialog(bool atSearch);
    // Print from a list, on the Delivery and Label favorites menus and by dropping a list
    // file on the Envelopes or Labels page: reads the list (CSV, vCard or plain text) as the
    // list commands do, shows it in the list window and prints one envelope or label per
    // checked address with the page's settings. The address boxes keep their text.
    void PrintFromListClick();
    void OpenList(const QString& path);
    // Asks for the list file; empty when the user cancels. A file chooser by default.
    std::function<QString(QWidget* parent)> ChooseListFile;
    // How long a list run draws before its progress shows, milliseconds.
    int ListProgressDelay = 500;
    // The Font buttons: pick a font for one of the three addresses.
    void FontClick(FontSpec& font, ZEPMultiLineBox* box);
    void ApplyFont(ZEPMultiLineBox* box, const FontSpec& font);
    FontSpec GetBoxFont(ZEPMultiLineBox* box) const;
    // The type commands.
    void EnvelopeTypesClick();
    void LabelTypesClick();
    void EnvelopeNewClick();
    void EnvelopeChangeClick();
    void LabelNewClick();
    void LabelChangeClick();
    // The Help button's commands.
    void HelpWebClick();
    void HelpAboutClick();
    // The Options page's More options menu: which barcode to print and its fields, and the
    // printers' adjustments.
    void BarcodeClick();
    void PrinterAdjustClick();
    // Takes and shows what other Plimbo processes stored in the data files (a list run's
    // next label, added types and favorites). Runs by itself when the data folder changes.
    void PickUpSharedChanges();

    // Controls, each named by its kind prefix and its purpose (cmdPrint is the Print button).
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
    Tab95Surface* Tab95 = nullptr;
    QList<QWidget*> Tab95Page;

    ZEPMultiLineBox* txtReturnAddress = nullptr;
    QPushButton* cmdReturnAddressFavorites = nullptr;
    QPushButton* cmdReturnFont = nullptr;
    ZEPCheckBox* chkReturnPrint = nullptr;
    ZEPMultiLineBox* txtDeliveryAddress = nullptr;
    QPushButton* cmdDeliveryAddressFavorites = nullptr;
    QPushButton* cmdDeliveryFont = nullptr;
    ZEPCheckBox* chkPrintBarcode = nullptr;
    QComboBox* cboEnvelopeTypes = nullptr;
    QPushButton* cmdEnvelopeNew = nullptr;
    QPushButton* cmdEnvelopeChange = nullptr;

    QGroupBox* fraLabelAddress = nullptr;
    ZEPMultiLineBox* txtLabelAddress = nullptr;
    QPushButton* cmdLabelFavorites = nullptr;
    QPushButton* cmdLabelFont = nullptr;
    QGroupBox* picPrintHow = nullptr;
    ZEPTextBox* txtNbrPrint = nullptr;
    ZEPTextBox* txtStartColumn = nullptr;
    ZEPTextBox* txtStartRow = nullptr;
    QGroupBox* picLabelType = nullptr;
    QComboBox* cboLabelTypes = nullptr;
    QPushButton* cmdLabelNew = nullptr;
    QPushButton* cmdLabelChange = nullptr;

    ZEPCheckBox* chkConfirmPrint = nullptr;
    ZEPCheckBox* chkPreviewFonts = nullptr;
    QPushButton* cmdMoreOptions = nullptr;
    QComboBox* cboLabelPrinter = nullptr;
    QList<QRadioButton*> optLabelOrientation;
    QComboBox* cboEnvelopePrinter = nullptr;
    QComboBox* cboPrinterSource = nullptr;
    QLabel* lblFaceUp = nullptr;
    QLabel* lblFaceDown = nullptr;
    QList<QToolButton*> optFace;
    QList<QToolButton*> optFeedMethod;

    // The pop-up menus, built afresh at every press; exposed while shown, for tests.
    QMenu* mnuPopupFavorites = nullptr;
    QMenu* mnuPopupHelp = nullptr;
    QMenu* mnuPopupOptions = nullptr;

Q_SIGNALS:
    // A pop-up menu is about to be shown (tests pick an entry from it).
    void PopupAboutToShow(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildEnvelopesPage(QWidget* page);
    void BuildLabelsPage(QWidget* page);
    void BuildOptionsPage(QWidget* page);
    // Gives every control a name that a screen reader says.
    void NameControls();
    void ConnectHandlers();
    void Load();
    void Unload();
    void WatchDataFolder();
    void PickUpEnvelopeTypes();
    void PickUpLabelTypes();
    void PrintClick();
    void ShowPopup(QMenu& menu, QWidget* button);
    // The list entries at the end of the favorites menu of an address that a list can fill.
    void AddListEntries(QMenu& menu);
    // Runs the job for a list's checked addresses with a progress window over owner; true
    // when they were printed.
    bool PrintListRun(const QStringList& addresses, QWidget* owner);
    // A drag event for target: a list file dragged onto the Envelopes or Labels page is
    // taken, and opened for that page when dropped. False for anything else.
    bool ListDropEvent(QWidget* target, QEvent* event);
    QString DefaultPrinterName() const;
    QStringList PrinterNames() const;

    MainServices services_;
    MainWindowState state_;
    basTAB95 tabStrip_;
    std::unique_ptr<basEnvelope> envelopes_;
    std::unique_ptr<basLabel> labels_;
    std::unique_ptr<basFavorites> favorites_;
    std::unique_ptr<PrintJobs> printJobs_;
    std::unique_ptr<ComboBoxList> envelopeTypeList_;
    std::unique_ptr<ComboBoxList> labelTypeList_;
    std::unique_ptr<ComboBoxList> envelopePrinterList_;
    std::unique_ptr<ComboBoxList> labelPrinterList_;
    std::unique_ptr<ComboBoxList> printerSourceList_;
    QButtonGroup* feedGroup_ = nullptr;
    QButtonGroup* faceGroup_ = nullptr;
    QFileSystemWatcher* dataWatcher_ = nullptr;
    QTimer* pickUpTimer_ = nullptr;
    // The stores' records as the type lists last showed them.
    QList<EnvelopeType> shownEnvelopeTypes_;
    QList<LabelType> shownLabelTypes_;
    // What the load got as far as, so the unload saves only what was loaded.
    bool settingsLoaded_ = false;
    bool envelopesLoaded_ = false;
    bool labelsLoaded_ = false;
    bool unloaded_ = false;
    // The envelope printer that the paper-source list and a hand-picked tray belong to.
    QString sourcesPrinter_;
    bool printersFilled_ = false;
    QFutureWatcher<void> printersLoading_;
    // The settings as the load read them, kept until the printers are known.
    std::unique_ptr<IniFile> settingsAtLoad_;
    // The key press the key preview saw last, the widget it was last delivered to and
    // whether it was acted on: a key the focused control ignores travels on to its parents,
    // and is acted on only once.
    const QEvent* keySeen_ = nullptr;
    quint64 keySeenTime_ = 0;
    QPointer<QWidget> keySeenAt_;
    bool keyActedOn_ = false;
};
