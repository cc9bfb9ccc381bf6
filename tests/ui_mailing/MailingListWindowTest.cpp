// Printing from a list through the real main window: the list entries of the favorites
// menus, the list window, and the built-in "Save as PDF" printer, whose files are read back.
#include "PdfOutputReader.h"
#include "PopupDriver.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "print/cups/CupsPrinterCollection.h"
#include "settings/RecentLists.h"
#include "settings/basINI.h"
#include "store/basLabel.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeUserPrompts.h"
#include "support/TempAppData.h"
#include "ui/frmMailingList.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kPrintFromList = QStringLiteral("Print from a &List...");

// Six members; the club's export names its town column Burg, which is not read.
const QByteArray kClub = "Name,Street,City,State,ZIP\r\n"
                         "Ann Alder,1 Elm St,Springfield,IL,62701\r\n"
                         "Bob Birch,2 Oak Ave,Springfield,IL,62702\r\n"
                         "Cy Cedar,3 Ash Rd,Springfield,IL,62703\r\n"
                         "Di Dogwood,,,,\r\n"
                         "Eve Elm,5 Fir Ln,Springfield,IL,62705\r\n"
                         "Flo Fir,6 Yew Ct,Springfield,IL,62706\r\n"
                         "Gus Gum,7 Bay Rd,Springfield,IL,62707\r\n";

const QByteArray kCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Hal Hazel\r\n"
                          "ADR:;;8 Palm Dr;Shelbyville;IL;62565;\r\nEND:VCARD\r\n"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ida Ivy\r\n"
                          "ADR:;;9 Pine Pl;Shelbyville;IL;62565;\r\nEND:VCARD\r\n";

// Presses Cancel on a list run's progress window as soon as it shows.
class CancelOnShow : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* progress = qobject_cast<QProgressDialog*>(watched)) {
                ++shown;
                progress->cancel();
            }
        }
        return false;
    }
    int shown = 0;
};

} // namespace

class MailingListWindowTest : public ::testing::Test {
protected:
    MailingListWindowTest() : printers(pdfDir.path(), CupsPrinterCollection::CupsAccess::Skip) {
        QDir().mkpath(appData.ProgramFolder());
        WriteFile(Paths().LabelDataFile,
                  "\"2.1\"\r\n\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
        WriteFile(Paths().EnvelopeDataFile,
                  "\"2.1\"\r\n\"Size 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
        WriteFile(basINI::SettingsFile(),
                  "[Plimbo]\r\nLabelName=Three across\r\nLabelPrinter=Save as PDF\r\n"
                  "EnvelopeName=Size 10\r\nEnvelopePrinter=Save as PDF\r\nPrintReturn=False\r\n"
                  "ConfirmPrint=True\r\nCurrTab=2\r\n");
        club = ListFile("club.csv", kClub);
        cards = ListFile("cards.vcf", kCards);
    }

    DataPaths Paths() const {
        return basGlobal::DataPathsFor(appData.ProgramFolder(), QLatin1Char('/'));
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString ListFile(const char* name, const QByteArray& bytes) {
        const QString path = listDir.filePath(QString::fromLatin1(name));
        WriteFile(path, bytes);
        return path;
    }

    frmMain& Open() {
        window = std::make_unique<frmMain>(
            MainServices{Paths(), prompts, shell, printers, sound, nullptr, {}});
        window->show();
        popups = std::make_unique<PopupDriver>(*window);
        return *window;
    }

    // Picks "Print from a List..." on the favorites menu of the page's address box, choosing
    // path, and runs step in the list window.
    bool PrintFromList(QPushButton* favorites, const QString& path,
                       const std::function<void(frmMailingList&)>& step) {
        window->ChooseListFile = [path](QWidget*) { return path; };
        ModalDriver<frmMailingList> driver(step);
        popups->Pick(kPrintFromList);
        favorites->click();
        EXPECT_TRUE(popups->picked);
        return driver.found;
    }

    // Leaves out the rows shown at the given places, with the keyboard.
    static void LeaveOut(frmMailingList& list, QList<int> rows) {
        list.lstAddresses->setFocus();
        int at = 0;
        for (const int row : rows) {
            for (; at < row; ++at) {
                QTest::keyClick(list.lstAddresses, Qt::Key_Down);
            }
            QTest::keyClick(list.lstAddresses, Qt::Key_Space);
        }
    }

    QStringList SavedPdfs() const {
        return QDir(pdfDir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }

    LabelType StoredLabelType() {
        basLabel labels(Paths().LabelDataFile, prompts);
        labels.LoadLabelTypes();
        return labels.LabelTypes().value(1);
    }

    TempAppData appData;
    QTemporaryDir pdfDir;
    QTemporaryDir listDir;
    QString club;
    QString cards;
    FakeUserPrompts prompts;
    FakeShell shell;
    FakeSoundPlayer sound;
    CupsPrinterCollection printers;
    std::unique_ptr<frmMain> window;
    std::unique_ptr<PopupDriver> popups;
};

TEST_F(MailingListWindowTest, LabelsForTheCheckedAddressesPrintInTheListsOrder) {
    frmMain& w = Open();
    w.txtLabelAddress->SetText(QStringLiteral("Typed Person\r\n10 Typed St"));
    QString skippedText;
    QString planText;
    const bool shown = PrintFromList(w.cmdLabelFavorites, club, [&](frmMailingList& list) {
        ASSERT_EQ(list.Model().rowCount(), 6);
        skippedText = list.lblLeftOut->text();
        LeaveOut(list, {1, 3}); // Bob Birch and Eve Elm
        planText = list.lblPlan->text();
        QTest::mouseClick(list.cmdPrint, Qt::LeftButton);
        EXPECT_FALSE(list.isVisible()); // closed once printed
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(skippedText, QStringLiteral("Skipped: row 5 (no address)."));
    EXPECT_EQ(planText, QStringLiteral("Label type: Three across\nPrinter: Save as PDF\n"
                                       "Start at: column 1, row 1\n"
                                       "4 labels on 1 sheet; next label: column 2, row 2"));
    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral("Are you sure you want to print 4 labels?")});
    ASSERT_EQ(SavedPdfs().size(), 1);
    // In the list's order, label after label: three across the first row, then the second.
    QMap<QString, QRectF> placed;
    for (const PdfOutputReader::Word& word : PdfOutputReader::ReadWords(printers.LastSavedPdf())) {
        if (!placed.contains(word.text)) {
            placed.insert(word.text, word.box);
        }
    }
    const QString text = PdfOutputReader::AllText(printers.LastSavedPdf());
    for (const char* name : {"Ann", "Cy", "Flo", "Gus"}) {
        ASSERT_TRUE(placed.contains(QString::fromLatin1(name))) << name;
    }
    const auto at = [&](const char* name) { return placed.value(QString::fromLatin1(name)); };
    EXPECT_DOUBLE_EQ(at("Cy").top(), at("Ann").top());
    EXPECT_DOUBLE_EQ(at("Flo").top(), at("Ann").top());
    EXPECT_LT(at("Ann").left(), at("Cy").left());
    EXPECT_LT(at("Cy").left(), at("Flo").left());
    EXPECT_GT(at("Gus").top(), at("Ann").bottom());
    EXPECT_DOUBLE_EQ(at("Gus").left(), at("Ann").left());
    for (const char* name : {"Bob Birch", "Eve Elm", "Di Dogwood", "Typed Person"}) {
        EXPECT_FALSE(text.contains(QString::fromLatin1(name))) << name;
    }
    // The next label moved by what was printed; the address box kept its text.
    EXPECT_EQ(w.txtStartColumn->Value(), 2);
    EXPECT_EQ(w.txtStartRow->Value(), 2);
    EXPECT_EQ(StoredLabelType().StartColumn, 2);
    EXPECT_EQ(StoredLabelType().StartRow, 2);
    EXPECT_EQ(w.txtLabelAddress->Text(), QStringLiteral("Typed Person\r\n10 Typed St"));
    EXPECT_TRUE(prompts.infos.isEmpty()) << prompts.infos.join(u'|').toStdString();
    EXPECT_EQ(basRecentLists::ReadRecentLists(), QStringList{QFileInfo(club).absoluteFilePath()});
}

TEST_F(MailingListWindowTest, ACancelledRunPrintsNothingAndLeavesTheNextLabel) {
    frmMain& w = Open();
    w.ListProgressDelay = 0;
    CancelOnShow canceller;
    qApp->installEventFilter(&canceller);
    bool stillOpen = false;
    PrintFromList(w.cmdLabelFavorites, club, [&](frmMailingList& list) {
        QTest::mouseClick(list.cmdPrint, Qt::LeftButton);
        stillOpen = list.isVisible();
    });
    qApp->removeEventFilter(&canceller);
    EXPECT_EQ(canceller.shown, 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(SavedPdfs().isEmpty());
    EXPECT_EQ(prompts.infos, QStringList{QStringLiteral("The run was cancelled before it went to "
                                                        "the printer: nothing was printed.")});
    EXPECT_EQ(w.txtStartColumn->Value(), 1);
    EXPECT_EQ(w.txtStartRow->Value(), 1);
    EXPECT_EQ(StoredLabelType().StartColumn, 1);

    // The next run is not held up by the one cancelled.
    PrintFromList(w.cmdLabelFavorites, club,
                  [&](frmMailingList& list) { QTest::mouseClick(list.cmdPrint, Qt::LeftButton); });
    ASSERT_EQ(SavedPdfs().size(), 1);
    EXPECT_EQ(w.txtStartColumn->Value(), 1);
    EXPECT_EQ(w.txtStartRow->Value(), 3);
}

TEST_F(MailingListWindowTest, AVCardFilePrintsOneEnvelopeAPage) {
    WriteFile(basINI::SettingsFile(),
              "[Plimbo]\r\nLabelName=Three across\r\nLabelPrinter=Save as PDF\r\n"
              "EnvelopeName=Size 10\r\nEnvelopePrinter=Save as PDF\r\nPrintReturn=False\r\n"
              "ConfirmPrint=False\r\nCurrTab=1\r\n");
    frmMain& w = Open();
    w.txtDeliveryAddress->SetText(QStringLiteral("Kept Here"));
    QString planText;
    PrintFromList(w.cmdDeliveryAddressFavorites, cards, [&](frmMailingList& list) {
        planText = list.lblPlan->text();
        QTest::mouseClick(list.cmdPrint, Qt::LeftButton);
    });
    EXPECT_TRUE(planText.startsWith(QStringLiteral("Envelope type: Size 10\nPrinter: Save as PDF")))
        << planText.toStdString();
    ASSERT_EQ(SavedPdfs().size(), 1);
    const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(printers.LastSavedPdf());
    QStringList pages;
    for (const PdfOutputReader::Word& word : words) {
        while (pages.size() < word.page) {
            pages.append(QString());
        }
        pages[word.page - 1] += word.text + u' ';
    }
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Hal Hazel"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Ida Ivy"))) << pages[1].toStdString();
    EXPECT_EQ(w.txtDeliveryAddress->Text(), QStringLiteral("Kept Here"));
}

namespace {

// Drags data over target and drops it there; whether the enter and the drop were taken.
std::pair<bool, bool> DragAndDrop(QWidget* target, const QMimeData& data) {
    const QPoint inside(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return {false, false};
    }
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {true, drop.isAccepted()};
}

} // namespace

TEST_F(MailingListWindowTest, AListFileDroppedOnThePageOpensTheListWindow) {
    frmMain& w = Open();
    w.txtLabelAddress->SetText(QStringLiteral("Typed Person"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(club)});
    // On the page itself, and on its address box, which does not take the file's name.
    for (QWidget* target : {w.Tab95Page[1], w.txtLabelAddress->Edit()->viewport()}) {
        SCOPED_TRACE(target->metaObject()->className());
        int rows = -1;
        QString title;
        ModalDriver<frmMailingList> driver([&](frmMailingList& list) {
            rows = list.Model().rowCount();
            title = list.windowTitle();
        });
        EXPECT_EQ(DragAndDrop(target, data), std::make_pair(true, true));
        QTest::qWait(50);
        ASSERT_TRUE(driver.found);
        EXPECT_EQ(rows, 6);
        EXPECT_EQ(title, QStringLiteral("Print Labels from a List"));
    }
    EXPECT_EQ(w.txtLabelAddress->Text(), QStringLiteral("Typed Person"));
    EXPECT_TRUE(SavedPdfs().isEmpty());

    // Text dragged from elsewhere, and a folder, are not taken as a list.
    QMimeData text;
    text.setText(QStringLiteral("Ann Alder"));
    EXPECT_FALSE(DragAndDrop(w.Tab95Page[1], text).first);
    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(listDir.path())});
    EXPECT_FALSE(DragAndDrop(w.Tab95Page[1], folder).first);
}

TEST_F(MailingListWindowTest, RecentListsAreOfferedOnTheMenuWithDigitsAsAccessKeys) {
    basRecentLists::RememberList(cards);
    basRecentLists::RememberList(club);
    frmMain& w = Open();
    int rows = -1;
    ModalDriver<frmMailingList> driver(
        [&](frmMailingList& list) { rows = list.Model().rowCount(); });
    popups->Pick(QStringLiteral("&2 cards.vcf"));
    w.cmdLabelFavorites->click();
    EXPECT_EQ(popups->entries.mid(popups->entries.size() - 4),
              (QStringList{QStringLiteral("-"), kPrintFromList, QStringLiteral("&1 club.csv"),
                           QStringLiteral("&2 cards.vcf")}));
    ASSERT_TRUE(driver.found);
    EXPECT_EQ(rows, 2);
    // The return address takes no list.
    popups->Pick(QString());
    w.State().CurrTab = 1;
    w.ShowTab();
    w.cmdReturnAddressFavorites->click();
    EXPECT_FALSE(popups->entries.contains(kPrintFromList));
}
