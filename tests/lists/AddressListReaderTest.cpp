#include "lists/AddressListReader.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(PLIMBO_LIST_FIXTURES "/") + QString::fromUtf8(name);
}

QString Address(std::initializer_list<const char*> lines) {
    QStringList text;
    for (const char* line : lines) {
        text.append(QString::fromUtf8(line));
    }
    return text.join(QStringLiteral("\r\n"));
}

struct FileCase {
    const char* file;
    QStringList addresses;
    int skipped;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.file;
}

class AddressFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(AddressFileTest, ReadsEveryAddressOfTheExport) {
    const FileCase& c = GetParam();
    const AddressList list = addresslist::ReadFile(Fixture(c.file));
    EXPECT_EQ(list.addresses, c.addresses);
    EXPECT_EQ(list.skipped, c.skipped);
}

const FileCase kFileCases[] = {
    {"google-contacts.csv",
     {Address({"Ada M. Lovelace", "Analytical Engines, Ltd.", "12 Byron Way", "Apt 4",
               "Springfield, IL 62704"}),
      Address({"José Núñez", "Calle Mayor 5", "28013 Madrid", "SPAIN"})},
     1},
    {"outlook-contacts.csv",
     {Address({"Jürgen Weiß", "Müller & Söhne", "500 Elm Street", "Suite 2", "Portland, OR 97201"}),
      Address({"Dr. Grace Hopper", "Navy Labs", "1 Compiler Ct", "Arlington, VA 22201-1234"})},
     1},
    {"thunderbird-contacts.csv",
     {Address({"Linus Example", "7 Penguin Rd", "Toronto ON M5V 2T6", "CANADA"}),
      Address({"The Band", "Band LLC", "99 Stage Ave", "Floor 3", "Austin, TX 78701"})},
     0},
    {"libreoffice-sheet.csv",
     {Address({"Renée Dupont", "4 Rue de la Paix; Bât. B", "75002 Paris", "FRANCE"}),
      Address({"Bob Smith", "Smith Co", "1 Main St", "New York, NY 10001"})},
     0},
    {"tabbed-sheet.txt", {Address({"Carol King", "88 Oak Ave", "Denver, CO 80202"})}, 0},
    {"whole-address.csv", {Address({"Dan \"The Man\" Lee", "1 Pier Rd", "Boston, MA 02110"})}, 1},
    {"contacts-21.vcf",
     {Address({"Hans Müller", "Straße 20 Hinterhaus", "50667 Köln", "GERMANY"})},
     1},
    {"contacts-30.vcf",
     {Address({"Fiona Apple", "Orchard, Inc.", "10 Home", "Back House", "Unit 5",
               "Sacramento, CA 95814"})},
     0},
    {"contacts-40.vcf",
     {Address({"Åse Søndergaard", "Harbour 3", "PO Box 12", "1050 København", "DENMARK"})},
     0},
    {"addresses.txt",
     {Address({"Harry Hole", "Oslo Police", "0150 Oslo", "Norway"}),
      Address({"Irene Adler", "221B Baker St", "London NW1 6XE"})},
     0},
};

INSTANTIATE_TEST_SUITE_P(Exports, AddressFileTest, testing::ValuesIn(kFileCases));

struct ErrorCase {
    const char* file;
    int line;
    const char* messageStart;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.file;
}

class AddressFileErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(AddressFileErrorTest, NamesFileAndLine) {
    const ErrorCase& c = GetParam();
    try {
        addresslist::ReadFile(Fixture(c.file));
        FAIL() << c.file << " read without error";
    } catch (const AddressListError& error) {
        EXPECT_EQ(error.File(), Fixture(c.file));
        EXPECT_EQ(error.Line(), c.line);
        EXPECT_TRUE(error.Message().startsWith(QString::fromUtf8(c.messageStart)))
            << error.Message().toStdString();
        if (c.line > 0) {
            EXPECT_TRUE(error.Describe().startsWith(Fixture(c.file) + u':' +
                                                    QString::number(c.line) + u':'));
        }
    }
}

const ErrorCase kErrorCases[] = {
    {"unclosed-quote.csv", 2, "a quoted field is not closed"},
    {"no-address-columns.csv", 1, "the header names no address column"},
    {"unended.vcf", 1, "a card begins here and never ends"},
    {"no-such-file.csv", 0, "cannot be opened"},
};

INSTANTIATE_TEST_SUITE_P(Faults, AddressFileErrorTest, testing::ValuesIn(kErrorCases));

TEST(AddressListReader, KindIsToldByContentWhenTheNameSaysNothing) {
    // Standard input has no name: a vCard, a CSV header and plain text are told apart.
    const QByteArray card = "\r\nBEGIN:VCARD\r\nFN:A\r\nADR:;;1 St;Town;;1;\r\nEND:VCARD\r\n";
    EXPECT_EQ(addresslist::ReadBytes(card, QStringLiteral("standard input")).addresses,
              QStringList{Address({"A", "1 St", "Town, 1"})});
    const QByteArray sheet = "Name,City,Zip\nB,Town,2\n";
    EXPECT_EQ(addresslist::ReadBytes(sheet, QStringLiteral("standard input")).addresses,
              QStringList{Address({"B", "Town, 2"})});
    // Commas alone do not make a CSV file: a plain address has them too.
    const QByteArray plain = "C Doe\nSpringfield, IL 62704\n";
    EXPECT_EQ(addresslist::ReadBytes(plain, QStringLiteral("standard input")).addresses,
              QStringList{Address({"C Doe", "Springfield, IL 62704"})});
}

// A list run names the addresses it could not fit by the line of the file each starts on.
TEST(AddressListReader, EachAddressKnowsTheLineItStartsOn) {
    struct LineCase {
        const char* name;
        QByteArray text;
        QList<int> lines;
    };
    const QList<LineCase> cases{
        {"list.csv",
         "Name,City,Zip\nA,Town,1\n,,\nNobody,,\n\"B\nJr\",Town,2\nC,Town,3\n",
         {2, 5, 7}},
        {"list.vcf",
         "BEGIN:VCARD\r\nFN:A\r\nADR:;;1 St;Town;;1;\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:Mail only\r\nEMAIL:a@b.c\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nFN:B\r\nADR:;;2 St;Town;;2;\r\nEND:VCARD\r\n",
         {1, 9}},
        {"list.txt", "\nA\n1 St\n\n\nB\n2 St\n\n\n\nC\n", {2, 6, 11}},
    };
    for (const LineCase& c : cases) {
        const AddressList list = addresslist::ReadBytes(c.text, QString::fromLatin1(c.name));
        EXPECT_EQ(list.lines, c.lines) << c.name;
        EXPECT_EQ(list.lines.size(), list.addresses.size()) << c.name;
    }
}

TEST(AddressListReader, AListOverTheAddressLimitIsRefusedWhole) {
    QByteArray bytes;
    for (qsizetype i = 0; i < addresslist::kMaxAddresses; ++i) {
        bytes += "A\n\n";
    }
    EXPECT_EQ(addresslist::ReadBytes(bytes, QStringLiteral("many.txt")).addresses.size(),
              addresslist::kMaxAddresses);
    bytes += "B\n";
    try {
        addresslist::ReadBytes(bytes, QStringLiteral("many.txt"));
        FAIL() << "read over the limit";
    } catch (const AddressListError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("holds 100001 addresses; one list may hold "
                                                  "100000 at most; split it"));
    }
}

TEST(AddressListReader, Windows1252BytesAreReadAsThatCodePage) {
    // "Zoë" with ë as the single byte 0xEB: not UTF-8.
    const QByteArray bytes = "Name,City\nZo\xEB,Caf\xE9town\n";
    EXPECT_EQ(addresslist::ReadBytes(bytes, QStringLiteral("x.csv")).addresses,
              QStringList{Address({"Zoë", "Cafétown"})});
}

// Inputs that once gave an address a control character (found by fuzzing): every line of
// every address holds none, whatever the bytes decode to.
TEST(AddressListReader, NoAddressLineHoldsAControlCharacter) {
    for (const char* file : {"binary-looking-text.txt", "utf32-mark-cards.vcf"}) {
        SCOPED_TRACE(file);
        QFile input(Fixture(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        AddressList list;
        try {
            list = addresslist::ReadBytes(bytes, QString::fromLatin1(file));
        } catch (const AddressListError&) {
            continue; // refused whole: nothing reaches a label
        }
        for (const QString& address : list.addresses) {
            for (const QString& line : address.split(QStringLiteral("\r\n"))) {
                for (const QChar ch : line) {
                    EXPECT_TRUE(ch.unicode() >= 0x20 &&
                                (ch.unicode() < 0x7F || ch.unicode() > 0x9F))
                        << QString::number(ch.unicode(), 16).toStdString() << " in "
                        << line.toStdString();
                }
            }
        }
    }
}

} // namespace
