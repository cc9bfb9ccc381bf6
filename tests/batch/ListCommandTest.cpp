#include "batch/ListCommand.h"

#include "settings/basINI.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakePrinterCollection.h"
#include "support/FakeUserPrompts.h"
#include "support/TempAppData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class RecordingRedirect : public PdfFileRedirect {
public:
    void Redirect(const QString& path, bool force) override {
        calls.append(path + (force ? QStringLiteral(" (force)") : QString()));
    }
    QStringList calls;
};

// A user's data folder with two label types, one envelope type and saved settings, the
// label printer "Office Laser" among two printers.
class ListCommandTest : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(appData.ProgramFolder());
        paths.LabelDataFile = appData.ProgramFolder() + QStringLiteral("/ZEPLabel.dat");
        paths.EnvelopeDataFile = appData.ProgramFolder() + QStringLiteral("/ZEPEnvelope.dat");
        paths.FavoritesDataFile = appData.ProgramFolder() + QStringLiteral("/ZEPFavorites.dat");
        // WL875: 2 columns, 2 rows of 1 x 2 inches; next label at column 2, row 1.
        WriteText(paths.LabelDataFile, "\"2.1\"\r\n\"Big\",1,1,0,0,5,5,1,1\r\n"
                                       "\"WL875\",2,2,0.5,0.25,1,2,2,1\r\n");
        WriteText(paths.EnvelopeDataFile, "\"2.1\"\r\n\"Size 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
        basINI::WriteINI(QStringLiteral("LabelName"), QStringLiteral("WL875"));
        basINI::WriteINI(QStringLiteral("LabelPrinter"), QStringLiteral("Office Laser"));
        basINI::WriteINI(QStringLiteral("EnvelopeName"), QStringLiteral("size 10"));
        basINI::WriteINI(QStringLiteral("EnvelopePrinter"), QStringLiteral("Office Laser"));
        basINI::WriteINI(QStringLiteral("ReturnAddress"), QStringLiteral("Me\\nHere"));
        basINI::WriteINI(QStringLiteral("FeedMethod"), qint16(4));
        printers.Add(QStringLiteral("Save as PDF"));
        printers.Add(QStringLiteral("Office Laser"));
        printers.defaultName = QStringLiteral("Save as PDF");
    }

    QString ListFile(const QByteArray& text, const char* name = "list.csv") {
        const QString path = appData.Path() + u'/' + QString::fromLatin1(name);
        WriteText(path, text);
        return path;
    }

    CommandResult Run(ListRequest request) {
        ListCommand command(paths, printers, &redirect);
        return command.Run(request);
    }

    LabelType StoredLabel(const char* name) {
        FakeUserPrompts prompts;
        basLabel labels(paths.LabelDataFile, prompts);
        labels.LoadLabelTypes();
        for (const LabelType& type : labels.LabelTypes()) {
            if (type.Name == QLatin1String(name)) {
                return type;
            }
        }
        return {};
    }

    TempAppData appData;
    DataPaths paths;
    FakePrinterCollection printers;
    RecordingRedirect redirect;
};

const QByteArray kThreePeople = "Name,Street,City,State,Zip\n"
                                "Ann,1 A St,Aton,AA,11111\n"
                                "Nobody,,,,\n"
                                "Ben,2 B St,Bton,BB,22222\n"
                                "Cy,3 C St,Cton,CC,33333\n";

TEST_F(ListCommandTest, LabelsFillTheSheetFromTheStoredPlaceAndStoreTheNext) {
    ListRequest request;
    request.file = ListFile(kThreePeople);
    const CommandResult result = Run(request);

    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Printed 3 labels on 1 sheet (WL875) on Office Laser; "
                                         "next label: column 1, row 1; skipped 1 record "
                                         "without an address\n"));
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    const QList<PrintedLine> lines = laser.Lines();
    ASSERT_EQ(lines.size(), 9);
    // Column 2 row 1, then column 1 row 2, then column 2 row 2: x = 0.25 + (c-1) * 2 inches.
    EXPECT_EQ(lines.at(0),
              (PrintedLine{3240, 720, QStringLiteral("Ann"), 1, lines.at(0).fontSize}));
    EXPECT_EQ(lines.at(3).x, 360);
    EXPECT_EQ(lines.at(3).y, 2160);
    EXPECT_EQ(lines.at(3).text, QStringLiteral("Ben"));
    EXPECT_EQ(lines.at(8).text, QStringLiteral("Cton, CC 33333"));
    EXPECT_EQ(lines.at(8).page, 1);
    EXPECT_TRUE(laser.ended);
    const LabelType stored = StoredLabel("WL875");
    // The third label filled the sheet: the next run starts on a fresh one.
    EXPECT_EQ(stored.StartColumn, 1);
    EXPECT_EQ(stored.StartRow, 1);
}

// A stored type or start position no sheet can print is refused as the window refuses it,
// before a printer is chosen or a file written, and the data file stays as it was.
struct StoredFaultCase {
    ListRequest::Kind kind;
    QByteArray labelLine; // the type WL875's line in the label file
    QByteArray envelopeLine;
    QString message;
};

class ListCommandStoredFaultTest : public ListCommandTest,
                                   public ::testing::WithParamInterface<StoredFaultCase> {};

TEST_P(ListCommandStoredFaultTest, IsRefusedBeforeAnythingIsPrinted) {
    const StoredFaultCase& c = GetParam();
    WriteText(paths.LabelDataFile, "\"2.1\"\r\n" + c.labelLine + "\r\n");
    WriteText(paths.EnvelopeDataFile, "\"2.1\"\r\n" + c.envelopeLine + "\r\n");
    const QByteArray labelsBefore = ReadBytes(paths.LabelDataFile);
    for (const bool toPdf : {false, true}) {
        SCOPED_TRACE(toPdf ? "--pdf" : "printer");
        ListRequest request;
        request.kind = c.kind;
        request.file = ListFile(kThreePeople);
        if (toPdf) {
            request.pdf = appData.Path() + QStringLiteral("/out.pdf");
        }
        const CommandResult result = Run(request);

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, QStringLiteral("plimbo: ") + c.message + u'\n');
        EXPECT_TRUE(result.out.isEmpty());
    }
    EXPECT_TRUE(redirect.calls.isEmpty());
    EXPECT_TRUE(printers.PrinterNamed(QStringLiteral("Office Laser")).calls.isEmpty());
    EXPECT_TRUE(printers.PrinterNamed(QStringLiteral("Save as PDF")).calls.isEmpty());
    EXPECT_EQ(ReadBytes(paths.LabelDataFile), labelsBefore);
}

const QByteArray kGoodEnvelope = "\"Size 10\",4.125,9.5,4.25,2,0.25,0.25";
const QByteArray kGoodLabel = "\"WL875\",2,2,0.5,0.25,1,2,2,1";

INSTANTIATE_TEST_SUITE_P(
    Faults, ListCommandStoredFaultTest,
    ::testing::Values(
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",2,2,0.5,0.25,1,2,3,1", kGoodEnvelope,
                        "Start at column must be between 1 and 2: the label type \"WL875\" has 2 "
                        "columns and 2 rows."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",2,2,0.5,0.25,1,2,1,12", kGoodEnvelope,
                        "Start at row must be between 1 and 2: the label type \"WL875\" has 2 "
                        "columns and 2 rows."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",2,2,0.5,0.25,1,2,0,0", kGoodEnvelope,
                        "Start at column must be between 1 and 2: the label type \"WL875\" has 2 "
                        "columns and 2 rows."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",-5,2,0.5,0.25,1,2,1,1", kGoodEnvelope,
                        "The label type \"WL875\" cannot be printed: Columns per page is -5 and "
                        "must be at least 1. Change the type to correct it."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",3,-2,0.5,0.25,1,2,1,1", kGoodEnvelope,
                        "The label type \"WL875\" cannot be printed: Rows per page is -2 and "
                        "must be at least 1. Change the type to correct it."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",3,10,0.5,0.25,0,2,1,1", kGoodEnvelope,
                        "The label type \"WL875\" cannot be printed: Label Height is 0 and must "
                        "be greater than 0. Change the type to correct it."},
        StoredFaultCase{ListRequest::Kind::Labels, "\"WL875\",3,10,0.5,0.25,1,-3,1,1",
                        kGoodEnvelope,
                        "The label type \"WL875\" cannot be printed: Label Width is -3 and must "
                        "be greater than 0. Change the type to correct it."},
        StoredFaultCase{ListRequest::Kind::Envelopes, kGoodLabel,
                        "\"Size 10\",0,9.5,4.25,2,0.25,0.25",
                        "The envelope type \"Size 10\" cannot be printed: Envelope Height is 0 "
                        "and must be greater than 0. Change the type to correct it."},
        StoredFaultCase{ListRequest::Kind::Envelopes, kGoodLabel,
                        "\"Size 10\",4.125,-9.5,4.25,2,0.25,0.25",
                        "The envelope type \"Size 10\" cannot be printed: Envelope Width is -9.5 "
                        "and must be greater than 0. Change the type to correct it."}));

TEST_F(ListCommandTest, ASheetFilledToTheEndStartsTheNextRunOnAFreshSheet) {
    ListRequest request;
    request.file = ListFile("Name,Zip\nA,1\nB,2\nC,3\nD,4\n");
    request.typeName = QStringLiteral("wl875"); // case ignored
    request.printer = QStringLiteral("office LASER");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Column 2 row 1 to the end of sheet 1 (3 labels), the fourth on sheet 2.
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Printed 4 labels on 2 sheets (WL875)")));
    EXPECT_TRUE(result.out.contains(QStringLiteral("next label: column 2, row 1")));
    EXPECT_EQ(printers.PrinterNamed(QStringLiteral("Office Laser")).Lines().last().page, 2);
    EXPECT_EQ(StoredLabel("WL875").StartColumn, 2);
}

TEST_F(ListCommandTest, PdfGoesToTheFileOnTheSavedPrintersPaper) {
    ListRequest request;
    request.file = ListFile(kThreePeople);
    request.pdf = appData.Path() + QStringLiteral("/out.pdf");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(redirect.calls, QStringList{request.pdf});
    EXPECT_EQ(printers.selected, QList<int>{1});
    EXPECT_TRUE(result.out.contains(QStringLiteral(") to ") + request.pdf + u';'));
}

struct FailureCase {
    const char* what;
    QByteArray list;
    const char* typeName;
    const char* printer;
    const char* errStart; // after "plimbo: "; %1 is the list file
    bool throwOnPrint;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class ListCommandFailureTest : public ListCommandTest,
                               public testing::WithParamInterface<FailureCase> {};

TEST_P(ListCommandFailureTest, PrintsNothingAndStoresNothing) {
    const FailureCase& c = GetParam();
    const QByteArray labelsBefore = ReadBytes(paths.LabelDataFile);
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    if (c.throwOnPrint) {
        laser.ThrowOn(QStringLiteral("Print"), 2, QStringLiteral("Out of paper."));
    }
    ListRequest request;
    request.file = ListFile(c.list);
    request.typeName = QString::fromUtf8(c.typeName);
    request.printer = QString::fromUtf8(c.printer);
    const CommandResult result = Run(request);

    EXPECT_EQ(result.exitCode, 1) << c.what;
    EXPECT_TRUE(result.out.isEmpty()) << c.what;
    const QString expected =
        QStringLiteral("plimbo: ") +
        QString::fromUtf8(c.errStart).replace(QStringLiteral("%1"), request.file);
    EXPECT_TRUE(result.err.startsWith(expected)) << c.what << ": " << result.err.toStdString();
    EXPECT_FALSE(laser.ended) << c.what;
    EXPECT_EQ(ReadBytes(paths.LabelDataFile), labelsBefore) << c.what;
}

const FailureCase kFailures[] = {
    {"unclosed quote", "Name,Street\nA,1 St\nB,\"2 St\n", "", "", "%1:3: a quoted field", false},
    {"no address columns", "Name,Email\nA,a@b\n", "", "", "%1:1: the header names no", false},
    {"no addresses at all", "Name,Street\nA,\n", "", "", "%1: holds no address", false},
    {"unknown label type", "Name,Zip\nA,1\n", "Avery 1", "",
     "there is no label type named \"Avery 1\" (known: Big, WL875)", false},
    {"printer not installed", "Name,Zip\nA,1\n", "", "Gone",
     "The specified printer (Gone) cannot be found.", false},
    {"printer fails halfway", "Name,Zip\nA,1\nB,2\n", "", "", "Out of paper.", true},
};

INSTANTIATE_TEST_SUITE_P(Faults, ListCommandFailureTest, testing::ValuesIn(kFailures));

TEST_F(ListCommandTest, PdfNeverReplacesAFileUnlessForced) {
    ListRequest request;
    request.file = ListFile(kThreePeople);
    request.pdf = ListFile("old", "old.pdf");
    const QByteArray labelsBefore = ReadBytes(paths.LabelDataFile);
    const CommandResult refused = Run(request);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("the file exists; --force replaces it")));
    EXPECT_TRUE(redirect.calls.isEmpty());
    EXPECT_EQ(ReadBytes(paths.LabelDataFile), labelsBefore);

    request.force = true;
    EXPECT_EQ(Run(request).exitCode, 0);
    EXPECT_EQ(redirect.calls, QStringList{request.pdf + QStringLiteral(" (force)")});
}

TEST_F(ListCommandTest, EnvelopesOnePerPageWithBarcodesWhereAZipIsFound) {
    basINI::WriteINI(QStringLiteral("PrintBarcode"), basINI::Flag(true));
    ListRequest request;
    request.kind = ListRequest::Kind::Envelopes;
    request.file = ListFile("Ann\n1 A St\nAton, AA 12345\n\nBen\nAbroad\n", "list.txt");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // A No. 10 fed wide in the middle of Letter: the return address runs off the paper.
    EXPECT_EQ(result.out, QStringLiteral("Printed 2 envelopes (Size 10) on Office Laser; 1 "
                                         "without a barcode (no ZIP code found); 2 envelopes "
                                         "will be cut (rows 1 and 5)\n"));
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    EXPECT_EQ(laser.CountOf(QStringLiteral("NewPage")), 1);
    // The return address on both envelopes; the barcode boxes on the first page only.
    QStringList returnLines;
    for (const PrintedLine& line : laser.Lines()) {
        if (line.text == QLatin1String("Me")) {
            returnLines.append(QString::number(line.page));
        }
    }
    EXPECT_EQ(returnLines, (QStringList{"1", "2"}));
    // Two frame bars and five for each of the ZIP's digits and its check digit.
    EXPECT_EQ(laser.Boxes().size(), 2 + 5 * 6);
    EXPECT_TRUE(laser.ended);
}

// An Intelligent Mail run: one serial number an envelope, the next one stored; a run that
// could not carry the barcode prints nothing and stores nothing.
TEST_F(ListCommandTest, EnvelopesWithIntelligentMailCountTheSerialUpAndStoreTheNext) {
    basINI::WriteINI(QStringLiteral("PrintBarcode"), basINI::Flag(true));
    basINI::WriteINI(QStringLiteral("BarcodeKind"), qint16(1));
    basINI::WriteINI(QStringLiteral("IntelligentMail.MailerID"), QStringLiteral("123456"));
    basINI::WriteINI(QStringLiteral("IntelligentMail.SerialNumber"), qint32(41));
    ListRequest request;
    request.kind = ListRequest::Kind::Envelopes;
    request.file = ListFile("Ann\n1 A St\nAton, AA 12345\n\nBen\nAbroad\n", "list.txt");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Printed 2 envelopes (Size 10) on Office Laser; "
                                         "Intelligent Mail serial numbers 41 to 42; 2 envelopes "
                                         "will be cut (rows 1 and 5)\n"));
    EXPECT_EQ(basINI::ReadINI(QStringLiteral("IntelligentMail.SerialNumber"), {}),
              QStringLiteral("43"));
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    EXPECT_EQ(laser.Boxes().size(), 2 * 65);

    basINI::WriteINI(QStringLiteral("IntelligentMail.MailerID"), QString());
    laser.calls.clear();
    const CommandResult refused = Run(request);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("No mailer ID"))) << refused.err.toStdString();
    EXPECT_TRUE(laser.Boxes().isEmpty());
    EXPECT_EQ(basINI::ReadINI(QStringLiteral("IntelligentMail.SerialNumber"), {}),
              QStringLiteral("43"));
}

// Text that will be cut is said on standard error in one line, by the confirmation's rules,
// and the job prints all the same; the summary counts and names the rows.
TEST_F(ListCommandTest, CutEnvelopesAreReportedOnStandardErrorAndStillPrint) {
    ListRequest request;
    request.kind = ListRequest::Kind::Envelopes;
    request.file = ListFile("Ann\n1 A St\nAton, AA 12345\n", "list.txt");
    const CommandResult result = Run(request);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QStringLiteral("plimbo: The envelope is wider than the printer's paper: "
                                         "9.50 in on 8.50 in paper. Will be cut: the return "
                                         "address (0.25 in past the left edge of the paper).\n"));
    EXPECT_EQ(result.out, QStringLiteral("Printed 1 envelope (Size 10) on Office Laser; 1 "
                                         "envelope will be cut (row 1)\n"));
    EXPECT_TRUE(printers.PrinterNamed(QStringLiteral("Office Laser")).ended);

    // Fed upright, it fits.
    basINI::WriteINI(QStringLiteral("FeedMethod"), qint16(1));
    const CommandResult upright = Run(request);
    EXPECT_EQ(upright.err, QString());
    EXPECT_EQ(upright.out, QStringLiteral("Printed 1 envelope (Size 10) on Office Laser\n"));
}

TEST_F(ListCommandTest, LabelsShrinkToFitAndNameTheRowsThatStillDoNot) {
    // WL875's labels are 2 x 1 in (2880 x 1440 twips); the fake's text is 10 twips wide per
    // point and character, the saved font 12 pt.
    basINI::WriteINI(QStringLiteral("LabelAddressFont.FontSize"), qint16(12));
    ListRequest request;
    request.file = ListFile(
        "Name,Zip\n"
        "Ann,1\n"
        "Twenty-nine characters long..,2\n"
        "Eighty characters: far too long for any label at any size the run may use....,3\n");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Printed 3 labels on 1 sheet (WL875) on Office Laser; "
                                         "next label: column 1, row 1; 1 address in a smaller "
                                         "font to fit; 1 address will be cut (row 4)\n"));
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("plimbo: Will be cut: line 1 of the label "
                                                     "runs ")))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith(QStringLiteral(".\n"))) << result.err.toStdString();
    EXPECT_EQ(result.err.count(u'\n'), 1);
    QList<double> sizes;
    for (const PrintedLine& line : printers.PrinterNamed(QStringLiteral("Office Laser")).Lines()) {
        if (line.text != QLatin1String("1") && line.text != QLatin1String("2") &&
            line.text != QLatin1String("3")) {
            sizes.append(line.fontSize);
        }
    }
    // 29 characters fill 2880 twips at 9.93 pt; 80 characters print as they are.
    EXPECT_EQ(sizes, (QList<double>{12, 9.9, 12}));
}

TEST_F(ListCommandTest, ASheetLargerThanThePaperIsSaidInTheSummary) {
    WriteText(paths.LabelDataFile, "\"2.1\"\r\n\"Tall\",1,12,0,0,1,2,1,1\r\n");
    ListRequest request;
    request.file = ListFile("Name,Zip\nAnn,1\n");
    request.typeName = QStringLiteral("Tall");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.endsWith(
        QStringLiteral(". The sheet's labels run 1.00 in past the bottom edge of the paper.\n")))
        << result.out.toStdString();
}

TEST_F(ListCommandTest, ThePrintersPrintableAreaCountsButNotForAPdfFile) {
    // Half an inch all round: WL875's first column starts a quarter inch from the edge.
    printers.printable.insert(1, QRectF(720, 720, 12240 - 1440, 15840 - 1440));
    basINI::WriteINI(QStringLiteral("LabelAddressFont.FontSize"), qint16(12));
    ListRequest request;
    request.file = ListFile("Name,Zip\nAnn,1\nBen,2\n");
    const CommandResult result = Run(request);
    EXPECT_EQ(result.err, QStringLiteral("plimbo: Will be cut: line 1 of the label runs 0.25 in "
                                         "past the left edge of the printable area, line 2 of the "
                                         "label runs 0.25 in past the left edge of the printable "
                                         "area.\n"));
    EXPECT_TRUE(result.out.contains(QStringLiteral("; 1 address will be cut (row 3)")))
        << result.out.toStdString();

    request.pdf = appData.Path() + QStringLiteral("/out.pdf");
    const CommandResult toFile = Run(request);
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(toFile.err, QString());
}

TEST_F(ListCommandTest, ImportAddsNewAddressesOnceAndKeepsTheOnesThere) {
    WriteText(paths.FavoritesDataFile, "\"2.1\"\r\n\"Ann\\nAton, 1\"\r\n");
    ListRequest request;
    request.kind = ListRequest::Kind::ImportFavorites;
    request.file = ListFile("Name,City,Zip\nAnn,Aton,1\nBen,Bton,2\nBen,Bton,2\nCy,,\n");
    const CommandResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Added 1 address to the favorites; skipped 2 already "
                                         "there; skipped 1 record without an address\n"));
    FakeUserPrompts prompts;
    basFavorites favorites(paths.FavoritesDataFile, prompts);
    favorites.LoadFavorites();
    EXPECT_EQ(favorites.Favorites(),
              (QStringList{QStringLiteral("Ann\r\nAton, 1"), QStringLiteral("Ben\r\nBton, 2")}));
}

// The list commands read the saved state with the window's own reader: a feed method the
// window repairs prints as the window would print it, never fails.
struct FeedCase {
    const char* name;
    qint16 feed;
    qint16 face;
    qint16 windowFeed; // what the window's face and feed buttons make of it
    qint16 windowFace;
};

void PrintTo(const FeedCase& c, std::ostream* os) {
    *os << c.name;
}

class ListCommandFeedTest : public ListCommandTest, public testing::WithParamInterface<FeedCase> {
protected:
    QList<PrinterCall> EnvelopeCalls(qint16 feed, qint16 face) {
        basINI::WriteINI(QStringLiteral("FeedMethod"), feed);
        basINI::WriteINI(QStringLiteral("FaceSelection"), face);
        FakePrinterCollection local;
        local.Add(QStringLiteral("Office Laser"));
        local.defaultName = QStringLiteral("Office Laser");
        ListRequest request;
        request.kind = ListRequest::Kind::Envelopes;
        request.file = ListFile("Ann\n1 A St\nAton, AA 12345\n", "one.txt");
        ListCommand command(paths, local, &redirect);
        const CommandResult result = command.Run(request);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return local.PrinterNamed(QStringLiteral("Office Laser")).calls;
    }
};

TEST_P(ListCommandFeedTest, PrintsAsTheWindowRepairsIt) {
    const QList<PrinterCall> saved = EnvelopeCalls(GetParam().feed, GetParam().face);
    const QList<PrinterCall> window = EnvelopeCalls(GetParam().windowFeed, GetParam().windowFace);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(saved, window);
}

INSTANTIATE_TEST_SUITE_P(Repairs, ListCommandFeedTest,
                         testing::Values(FeedCase{"PastTheLastMethod", 15, 0, 0, 0},
                                         FeedCase{"NegativeFaceDown", -3, 1, 6, 1},
                                         FeedCase{"FaceUpMethodWithFaceDown", 2, 1, 6, 1},
                                         FeedCase{"FaceDownMethodWithFaceUp", 8, 0, 0, 0},
                                         FeedCase{"FaceNeitherUpNorDown", 9, 5, 0, 0}),
                         [](const testing::TestParamInfo<FeedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// The printer's adjustment reaches a list run as it reaches the window's jobs; a PDF file
// is no printer's sheet and takes none.
TEST_F(ListCommandTest, ListRunsUseThePrintersAdjustmentButAFileTakesNone) {
    PrinterAdjustment adjustment;
    adjustment.HorizontalOffset = 0.04;
    adjustment.VerticalScale = 101;
    adjustment.TurnLandscape = true;
    basINI::WritePrinterAdjustment(QStringLiteral("Office Laser"), adjustment);
    RecordingPrinter& laser = printers.PrinterNamed(QStringLiteral("Office Laser"));
    for (const ListRequest::Kind kind : {ListRequest::Kind::Labels, ListRequest::Kind::Envelopes}) {
        laser.adjustments.clear();
        ListRequest request;
        request.kind = kind;
        request.file = ListFile(kThreePeople);
        ASSERT_EQ(Run(request).exitCode, 0);
        EXPECT_EQ(laser.adjustments, QList<PrinterAdjustment>{adjustment});

        laser.adjustments.clear();
        request.pdf = appData.Path() + QStringLiteral("/out.pdf");
        request.force = true;
        ASSERT_EQ(Run(request).exitCode, 0);
        ASSERT_FALSE(laser.adjustments.isEmpty());
        EXPECT_TRUE(laser.adjustments.last().IsNone());
    }
}
