#include "print_backends/PdfOutputReader.h"
#include "support/TempAppData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A user whose saved choices are the label type WL875 (3 columns, 10 rows of 1 x 2.625
// inches, its next label at column 3, row 2), the envelope type "Size 10" and the built-in
// PDF printer for both.
class ListCommandRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(appData.ProgramFolder());
        WriteBytes(LabelFile(), "\"2.1\"\r\n\"WL875\",3,10,0.5,0.1875,1,2.75,3,2\r\n");
        WriteBytes(folder() + QStringLiteral("/ZEPEnvelope.dat"),
                   "\"2.1\"\r\n\"Size 10\",4.125,9.5,4.25,2,0.25,0.25\r\n");
        WriteBytes(folder() + QStringLiteral("/plimbo.INI"),
                   "[Plimbo]\r\nLabelName=WL875\r\nLabelPrinter=Save as PDF\r\n"
                   "EnvelopeName=Size 10\r\nEnvelopePrinter=Save as PDF\r\nFeedMethod=3\r\n"
                   "ReturnAddress=Sender\\nReturn Road 1\r\nPrintReturn=-1\r\n");
    }

    QString folder() const { return appData.ProgramFolder(); }
    QString LabelFile() const { return folder() + QStringLiteral("/ZEPLabel.dat"); }
    QString Path(const char* name) const {
        return appData.Path() + u'/' + QString::fromLatin1(name);
    }

    static QProcessEnvironment WithoutDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display: the list commands need none.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    ProgramRun Plimbo(const QStringList& arguments, const QByteArray& input = {},
                      QProcessEnvironment environment = WithoutDisplay()) {
        QProcess process;
        environment.insert(QStringLiteral("APPDATA"), appData.Path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PLIMBO_PROGRAM), arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    TempAppData appData;
};

// Thirty-five people, each with a name of their own that pdftotext can find.
QByteArray ThirtyFivePeople() {
    QByteArray csv = "First Name,Last Name,Street,City,State,ZIP\r\n";
    for (int i = 1; i <= 35; ++i) {
        csv +=
            QStringLiteral("Guest,Number%1,%1 Party Lane,Springfield,IL,62704\r\n").arg(i).toUtf8();
    }
    return csv;
}

TEST_F(ListCommandRoundTrip, LabelsGoToThePdfFromTheStoredPlaceAndMoveItOn) {
    WriteBytes(Path("guests.csv"), ThirtyFivePeople());
    const QString pdf = Path("labels.pdf");
    const ProgramRun run = Plimbo({"--print-labels", Path("guests.csv"), "--pdf", pdf});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // 25 places left on the first sheet, 10 on the second: rows 1 to 3 and one in row 4.
    EXPECT_EQ(run.out, QStringLiteral("Printed 35 labels on 2 sheets (WL875) to %1; "
                                      "next label: column 2, row 4\n")
                           .arg(pdf));
    EXPECT_EQ(PdfOutputReader::ReadFacts(pdf).pages, 2);
    const QString text = PdfOutputReader::AllText(pdf);
    for (int i = 1; i <= 35; ++i) {
        EXPECT_TRUE(text.contains(QStringLiteral("Number%1 ").arg(i))) << i;
    }
    // The first label at column 3, row 2: 0.1875 + 2 * 2.75 inches across, 1.5 down.
    const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.first().text, QStringLiteral("Guest"));
    EXPECT_NEAR(words.first().box.left(), (0.1875 + 5.5) * 72, 1.0);
    EXPECT_NEAR(words.first().box.top(), 1.5 * 72, 2.0);
    EXPECT_TRUE(ReadBytes(LabelFile()).contains("\"WL875\",3,10,0.5,0.1875,1,2.75,2,4"));

    // The next run starts where this one ended and, with --force, replaces the file.
    WriteBytes(Path("one.txt"), "Last Guest\r\n1 End St\r\n");
    const ProgramRun again = Plimbo({"--print-labels", Path("one.txt"), "--pdf", pdf, "--force"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const QList<PdfOutputReader::Word> next = PdfOutputReader::ReadWords(pdf);
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(next.first().text, QStringLiteral("Last"));
    EXPECT_NEAR(next.first().box.left(), (0.1875 + 2.75) * 72, 1.0);
    EXPECT_NEAR(next.first().box.top(), 3.5 * 72, 2.0);
}

TEST_F(ListCommandRoundTrip, EnvelopesFromStandardInputOnePerPage) {
    const QString pdf = Path("envelopes.pdf");
    const ProgramRun run =
        Plimbo({"--print-envelopes", "-", "--pdf", pdf, "--envelope-type", "SIZE 10"},
               "Ann Example\n1 First St\nAton, AA 11111\n\n"
               "Ben Example\n2 Second St\nBton, BB 22222\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Printed 2 envelopes (Size 10) to %1\n").arg(pdf));
    EXPECT_EQ(PdfOutputReader::ReadFacts(pdf).pages, 2);
    const QString text = PdfOutputReader::AllText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Ann Example 1 First St Aton, AA 11111")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ben Example 2 Second St Bton, BB 22222")));
    EXPECT_EQ(text.count(QStringLiteral("Return Road 1")), 2);
}

// As from cron, ssh or a container: no desktop session, and a display platform inherited from
// somewhere with no display behind it. The command runs anyway, and its stderr holds only
// its own words, never the toolkit's.
TEST_F(ListCommandRoundTrip, WithoutADesktopSessionOnlyPlimboSpeaks) {
    WriteBytes(Path("guests.csv"), ThirtyFivePeople());
    QProcessEnvironment bare = WithoutDisplay();
    bare.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    bare.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    bare.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    const ProgramRun printed =
        Plimbo({"--print-labels", Path("guests.csv"), "--pdf", Path("out.pdf")}, {}, bare);
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.err.toStdString(), "");
    EXPECT_TRUE(printed.out.startsWith(QStringLiteral("Printed 35 labels")))
        << printed.out.toStdString();

    const ProgramRun refused =
        Plimbo({"--print-labels", Path("missing.csv"), "--pdf", Path("other.pdf")}, {}, bare);
    EXPECT_EQ(refused.exitCode, 1);
    const QStringList lines = refused.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << refused.err.toStdString();
    EXPECT_TRUE(lines.first().contains(Path("missing.csv"))) << refused.err.toStdString();
}

struct RefusalCase {
    const char* what;
    QByteArray list;
    bool outputExists;
    const char* errContains; // %1 is the list file
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class ListCommandRefusal : public ListCommandRoundTrip,
                           public testing::WithParamInterface<RefusalCase> {};

TEST_P(ListCommandRefusal, ExitsOneWithNothingPrintedOrStored) {
    const RefusalCase& c = GetParam();
    WriteBytes(Path("list.csv"), c.list);
    const QString pdf = Path("out.pdf");
    if (c.outputExists) {
        WriteBytes(pdf, "keep me");
    }
    const QByteArray labelsBefore = ReadBytes(LabelFile());
    const ProgramRun run = Plimbo({"--print-labels", Path("list.csv"), "--pdf", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(
        QString::fromUtf8(c.errContains).replace(QStringLiteral("%1"), Path("list.csv"))))
        << run.err.toStdString();
    EXPECT_EQ(QFile::exists(pdf), c.outputExists);
    if (c.outputExists) {
        EXPECT_EQ(ReadBytes(pdf), QByteArray("keep me"));
    }
    EXPECT_EQ(ReadBytes(LabelFile()), labelsBefore);
}

const RefusalCase kRefusals[] = {
    {"unclosed quote", "Name,Street\nAnn,1 A St\nBen,\"2 B St\nCy,3 C St\n", false,
     "%1:3: a quoted field is not closed"},
    {"existing output", "Name,Street\nAnn,1 A St\n", true, "the file exists; --force"},
    {"a workbook, not text", QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + "xl/workbook.xml", false,
     "%1: not a text file"},
    {"a table with no address column", "Who;Where;When\nAnn;Here;Now\nBen;There;Then\n", false,
     "%1:1: the header names no address column (such as Address, Street, City or ZIP); its "
     "columns: Who, Where, When"},
};

INSTANTIATE_TEST_SUITE_P(Faults, ListCommandRefusal, testing::ValuesIn(kRefusals));

TEST_F(ListCommandRoundTrip, ATableOfAnyNameIsLaidOutInEachDestinationsOrder) {
    // The sender is in the United States (the return address's last line says so).
    WriteBytes(folder() + QStringLiteral("/plimbo.INI"),
               "[Plimbo]\r\nEnvelopeName=Size 10\r\nEnvelopePrinter=Save as PDF\r\n"
               "FeedMethod=3\r\nReturnAddress=Sender\\nReturn Road 1\\nUSA\r\n"
               "PrintReturn=0\r\n");
    WriteBytes(Path("kunden.dat"), "Name;Stra\xC3\x9F"
                                   "e;PLZ;Ort;Land\r\n"
                                   "Max Muster;Hauptstra\xC3\x9F"
                                   "e 5;50667;K\xC3\xB6ln;DE\r\n"
                                   "Ann Lee;1 High St;LS1 4AP;Leeds;United Kingdom\r\n"
                                   "Bo Ray;2 Main St;62704;Springfield;USA\r\n");
    const QString pdf = Path("envelopes.pdf");
    const ProgramRun run = Plimbo({"--print-envelopes", Path("kunden.dat"), "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = PdfOutputReader::AllText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Max Muster Hauptstraße 5 50667 Köln GERMANY")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ann Lee 1 High St LEEDS LS1 4AP UNITED KINGDOM")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bo Ray 2 Main St Springfield, 62704")));
    EXPECT_FALSE(text.contains(QStringLiteral("UNITED STATES")));
}

TEST_F(ListCommandRoundTrip, AListOverTheSizeLimitIsRefusedBeforeItIsRead) {
    QFile big(Path("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(32) * 1024 * 1024 + 1)); // sparse: no time to write
    big.close();
    const QString pdf = Path("big.pdf");
    const ProgramRun run = Plimbo({"--print-labels", Path("big.csv"), "--pdf", pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("is larger than 32 MiB"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ListCommandRoundTrip, UnicodeTextImportsWithoutNulBytesAndUnreadColumnsAreNamed) {
    // A spreadsheet's "Unicode text": UTF-16 LE with a mark, tabs between the cells.
    const QString sheet = QStringLiteral("Name\tStreet\tZone\r\nZo\u00EB Lee\t1 A St\tAB1 2CD\r\n");
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : sheet) {
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    WriteBytes(Path("sheet.txt"), bytes);
    const ProgramRun run = Plimbo({"--import-favorites", Path("sheet.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Added 1 address to the favorites; skipped 0 already there; "
                                      "columns not read: Zone\n"));
    EXPECT_EQ(ReadBytes(folder() + QStringLiteral("/ZEPFavorites.dat")),
              QByteArray("\"2.1\"\r\n\"Zo\xC3\xAB Lee\\n1 A St\"\r\n"));
}

TEST_F(ListCommandRoundTrip, ImportAddsToTheFavoritesFile) {
    WriteBytes(Path("cards.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Card Holder\r\n"
                                  "ADR;TYPE=home:;;9 Card St;Cton;CC;99999;USA\r\nEND:VCARD\r\n");
    const ProgramRun run = Plimbo({"--import-favorites", Path("cards.vcf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              QStringLiteral("Added 1 address to the favorites; skipped 0 already there\n"));
    EXPECT_EQ(ReadBytes(folder() + QStringLiteral("/ZEPFavorites.dat")),
              QByteArray("\"2.1\"\r\n\"Card Holder\\n9 Card St\\nCton, CC 99999\"\r\n"));
    const ProgramRun twice = Plimbo({"--import-favorites", Path("cards.vcf")});
    EXPECT_EQ(twice.out,
              QStringLiteral("Added 0 addresses to the favorites; skipped 1 already there\n"));
}

} // namespace
