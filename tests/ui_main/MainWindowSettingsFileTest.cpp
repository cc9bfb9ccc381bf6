// The window reads the settings file once as it loads and writes it once as it unloads, in
// the same format and key order as one write a key gave.
#include "MainWindowFixture.h"
#include "controls/ZEPMultiLineBox.h"

#include <QFileInfo>
#include <QTest>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What happened to one file of a folder, from the folder's inotify events.
class FileEvents {
public:
    explicit FileEvents(const QString& path)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(QFileInfo(path).fileName()) {
        inotify_add_watch(fd_, QFileInfo(path).absolutePath().toLocal8Bit().constData(),
                          IN_OPEN | IN_CLOSE_NOWRITE | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileEvents() { close(fd_); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    struct Counts {
        int opened = 0;   // every open, to read or to write
        int replaced = 0; // renamed over (a whole-file save) or written in place
    };
    // The events since the last call.
    Counts Take() {
        Counts counts;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t size = read(fd_, buffer, sizeof buffer);
            if (size <= 0) {
                return counts;
            }
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && QString::fromLocal8Bit(event->name) == name_) {
                    counts.opened += (event->mask & IN_OPEN) ? 1 : 0;
                    counts.replaced += (event->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) ? 1 : 0;
                }
                at += qsizetype(sizeof(inotify_event)) + event->len;
            }
        }
    }

private:
    int fd_;
    QString name_;
};

quint64 InodeOf(const QString& path) {
    struct stat info {};
    return stat(path.toLocal8Bit().constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

class MainWindowSettingsFileTest : public MainWindowFixture {
protected:
    QByteArray SettingsBytes() {
        QFile file(basINI::SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(MainWindowSettingsFileTest, LoadReadsTheFileOnceAndUnloadWritesItOnce) {
    WriteSettings("CurrTab=2\r\nDeliveryAddress=Ann Lee\\n1 Elm St\r\n"
                  "ReturnAddressFont.FontName=DejaVu Serif\r\nBarcodeKind=1\r\n");
    FileEvents events(basINI::SettingsFile());
    frmMain& w = Open();
    const FileEvents::Counts load = events.Take();
    EXPECT_EQ(load.opened, 1);
    EXPECT_EQ(load.replaced, 0);
    // What was read is what shows.
    EXPECT_EQ(w.State().CurrTab, 2);
    EXPECT_EQ(w.State().ReturnAddressFont.Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(w.State().Barcode.BarcodeKind, 1);
    w.txtReturnAddress->SetText(QStringLiteral("Bo Park\r\n2 Oak Rd"));
    Close();
    const FileEvents::Counts unload = events.Take();
    // One read under the lock, to keep what another process stored meanwhile; one save.
    EXPECT_EQ(unload.opened, 1);
    EXPECT_EQ(unload.replaced, 1);
    EXPECT_EQ(Setting("ReturnAddress"), QStringLiteral("Bo Park\\n2 Oak Rd"));
    EXPECT_EQ(Setting("CurrTab"), QStringLiteral("2"));
}

// A session that changed no type and no favorite rewrites no data file: the unload leaves
// each one as it found it, the same file with the same bytes.
TEST_F(MainWindowSettingsFileTest, AnUnchangedSessionRewritesNoDataFile) {
    WriteEnvelopeTypes("\"No. 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
    WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
    WriteFile(Paths().FavoritesDataFile, "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n");
    WriteSettings("EnvelopeName=No. 10\r\nLabelName=Three across\r\n");
    struct Watched {
        QString path;
        QByteArray bytes;
        quint64 inode;
        std::unique_ptr<FileEvents> events;
    };
    std::vector<Watched> files;
    for (const QString& path :
         {Paths().EnvelopeDataFile, Paths().LabelDataFile, Paths().FavoritesDataFile}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files.push_back({path, file.readAll(), InodeOf(path), std::make_unique<FileEvents>(path)});
    }
    frmMain& w = Open();
    // Settings change; types and favorites do not.
    w.txtDeliveryAddress->SetText(QStringLiteral("Bo Park\r\n2 Oak Rd"));
    Close();
    for (Watched& watched : files) {
        SCOPED_TRACE(watched.path.toStdString());
        EXPECT_EQ(watched.events->Take().replaced, 0);
        EXPECT_EQ(InodeOf(watched.path), watched.inode);
        QFile file(watched.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), watched.bytes);
    }
    EXPECT_EQ(Setting("DeliveryAddress"), QStringLiteral("Bo Park\\n2 Oak Rd"));
}

// What one write a key left, before the unload wrote once.
const QByteArray kFirstRunFile =
    "[Plimbo]\r\nfrmMain.WindowState=0\r\nfrmMain.Left=0\r\nfrmMain.Top=0\r\n"
    "CurrTab=1\r\nConfirmPrint=-1\r\nPreviewFonts=-1\r\n"
    "DeliveryAddress=Ann Lee\\n1 Elm St\r\nReturnAddress=\r\n"
    "PrintReturn=-1\r\nPrintBarcode=0\r\nEnvelopeName=\r\nFeedMethod=0\r\n"
    "FaceSelection=0\r\nEnvelopePrinter=Office Laser\r\nManualSource=\r\n"
    "LabelAddress=\r\nLabelNbrPrint=1\r\nLabelName=\r\n"
    "LabelPrinter=Office Laser\r\nLabelOrientation=0\r\n"
    "ReturnAddressFont.FontName=Arial\r\nReturnAddressFont.FontBold=0\r\n"
    "ReturnAddressFont.FontItalic=0\r\nReturnAddressFont.FontSize=12\r\n"
    "ReturnAddressFont.FontStrikethru=0\r\n"
    "ReturnAddressFont.FontUnderline=0\r\nReturnAddressFont.Forecolor=0\r\n"
    "DeliveryAddressFont.FontName=Arial\r\nDeliveryAddressFont.FontBold=0\r\n"
    "DeliveryAddressFont.FontItalic=0\r\nDeliveryAddressFont.FontSize=12\r\n"
    "DeliveryAddressFont.FontStrikethru=0\r\n"
    "DeliveryAddressFont.FontUnderline=0\r\n"
    "DeliveryAddressFont.Forecolor=0\r\nLabelAddressFont.FontName=Arial\r\n"
    "LabelAddressFont.FontBold=0\r\nLabelAddressFont.FontItalic=0\r\n"
    "LabelAddressFont.FontSize=12\r\nLabelAddressFont.FontStrikethru=0\r\n"
    "LabelAddressFont.FontUnderline=0\r\nLabelAddressFont.Forecolor=0\r\n"
    "BarcodeKind=0\r\nIntelligentMail.BarcodeID=00\r\n"
    "IntelligentMail.ServiceTypeID=700\r\nIntelligentMail.MailerID=\r\n"
    "IntelligentMail.SerialNumber=0\r\n";
const QByteArray kHandEditedFile =
    "; kept by hand\r\n[Plimbo]\r\nCurrTab=3\r\nMine=kept\r\n"
    "ReturnAddressFont.FontSize=14\r\nfrmMain.WindowState=0\r\n"
    "frmMain.Left=0\r\nfrmMain.Top=0\r\nConfirmPrint=-1\r\n"
    "PreviewFonts=-1\r\nDeliveryAddress=Ann Lee\\n1 Elm St\r\n"
    "ReturnAddress=\r\nPrintReturn=-1\r\nPrintBarcode=0\r\nEnvelopeName=\r\n"
    "FeedMethod=0\r\nFaceSelection=0\r\nEnvelopePrinter=Office Laser\r\n"
    "ManualSource=\r\nLabelAddress=\r\nLabelNbrPrint=1\r\nLabelName=\r\n"
    "LabelPrinter=Office Laser\r\nLabelOrientation=0\r\n"
    "ReturnAddressFont.FontName=Arial\r\nReturnAddressFont.FontBold=0\r\n"
    "ReturnAddressFont.FontItalic=0\r\nReturnAddressFont.FontStrikethru=0\r\n"
    "ReturnAddressFont.FontUnderline=0\r\nReturnAddressFont.Forecolor=0\r\n"
    "DeliveryAddressFont.FontName=Arial\r\nDeliveryAddressFont.FontBold=0\r\n"
    "DeliveryAddressFont.FontItalic=0\r\nDeliveryAddressFont.FontSize=12\r\n"
    "DeliveryAddressFont.FontStrikethru=0\r\n"
    "DeliveryAddressFont.FontUnderline=0\r\n"
    "DeliveryAddressFont.Forecolor=0\r\nLabelAddressFont.FontName=Arial\r\n"
    "LabelAddressFont.FontBold=0\r\nLabelAddressFont.FontItalic=0\r\n"
    "LabelAddressFont.FontSize=12\r\nLabelAddressFont.FontStrikethru=0\r\n"
    "LabelAddressFont.FontUnderline=0\r\nLabelAddressFont.Forecolor=0\r\n"
    "BarcodeKind=0\r\nIntelligentMail.BarcodeID=00\r\n"
    "IntelligentMail.ServiceTypeID=700\r\nIntelligentMail.MailerID=\r\n"
    "IntelligentMail.SerialNumber=0\r\n\r\n[Other]\r\nA=1\r\n";

struct SavedFileCase {
    const char* name;
    QByteArray before; // empty: no settings file yet
    QByteArray after;
};

class MainWindowSavedFileTest : public MainWindowSettingsFileTest,
                                public ::testing::WithParamInterface<SavedFileCase> {};

TEST_P(MainWindowSavedFileTest, IsTheFileOneWriteAKeyGave) {
    if (!GetParam().before.isEmpty()) {
        WriteFile(basINI::SettingsFile(), GetParam().before);
    }
    frmMain& w = Open();
    w.txtDeliveryAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    Close();
    EXPECT_EQ(SettingsBytes(), GetParam().after) << SettingsBytes().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, MainWindowSavedFileTest,
    ::testing::Values(SavedFileCase{"FirstRun", {}, kFirstRunFile},
                      SavedFileCase{"HandEdited",
                                    "; kept by hand\r\n[Plimbo]\r\nCurrTab=3\r\nMine=kept\r\n"
                                    "ReturnAddressFont.FontSize=14\r\n\r\n[Other]\r\nA=1\r\n",
                                    kHandEditedFile}),
    [](const ::testing::TestParamInfo<SavedFileCase>& info) { return info.param.name; });

} // namespace
