// Address files as other programs write them, one row per way they used to go wrong: each
// row reads the bytes as a file of that name would be read.
#include "lists/AddressListReader.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString Address(std::initializer_list<const char*> lines) {
    QStringList text;
    for (const char* line : lines) {
        text.append(QString::fromUtf8(line));
    }
    return text.join(QStringLiteral("\r\n"));
}

QByteArray Encoded(QStringEncoder::Encoding encoding, const char* text, bool bom) {
    QStringEncoder encoder(encoding,
                           bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(QString::fromUtf8(text));
}

struct FaultCase {
    const char* what;
    const char* name;
    QByteArray bytes;
    QStringList addresses = {}; // when read
    QStringList ignoredColumns = {};
    const char* error = nullptr; // the start of the message when refused
    int errorLine = 0;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.what;
}

const char kSheet[] = "Name\tStreet\tCity\tZIP\r\nZo\xC3\xAB Lee\t1 A St\tTown\t12345\r\n";

const FaultCase kFaults[] = {
    // Unicode text of any width and byte order; binary refused; no control character kept.
    {"UTF-16 LE with a mark (a spreadsheet's Unicode text)",
     "sheet.txt",
     Encoded(QStringEncoder::Utf16LE, kSheet, true),
     {Address({"Zoë Lee", "1 A St", "Town, 12345"})}},
    {"UTF-16 BE with a mark",
     "sheet.txt",
     Encoded(QStringEncoder::Utf16BE, kSheet, true),
     {Address({"Zoë Lee", "1 A St", "Town, 12345"})}},
    {"UTF-16 LE without a mark",
     "sheet.txt",
     Encoded(QStringEncoder::Utf16LE, kSheet, false),
     {Address({"Zoë Lee", "1 A St", "Town, 12345"})}},
    {"UTF-16 BE vCard without a mark",
     "cards.vcf",
     Encoded(QStringEncoder::Utf16BE,
             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:J\xC3\xBCrgen\r\nADR:;;2 B St;Bton;;2;\r\n"
             "END:VCARD\r\n",
             false),
     {Address({"Jürgen", "2 B St", "Bton, 2"})}},
    {"UTF-32 LE with a mark",
     "people.txt",
     Encoded(QStringEncoder::Utf32LE, "Ann\n3 C St\nCton\n", true),
     {Address({"Ann", "3 C St", "Cton"})}},
    {"UTF-32 BE without a mark",
     "people.txt",
     Encoded(QStringEncoder::Utf32BE, "Ann\n3 C St\nCton\n", false),
     {Address({"Ann", "3 C St", "Cton"})}},
    {"UTF-16 with its last byte cut off",
     "sheet.txt",
     Encoded(QStringEncoder::Utf16LE, kSheet, true).chopped(1),
     {},
     {},
     "not a text file"},
    {"a workbook (.xlsx is a ZIP file)",
     "book.xlsx",
     QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + "[Content_Types].xml",
     {},
     {},
     "not a text file"},
    {"an image",
     "scan.png",
     QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR", 16),
     {},
     {},
     "not a text file"},
    {"NUL bytes in no Unicode pattern",
     "list.txt",
     QByteArray("Ann\x00\x00\x00\x01\x02 St\n\x00\x00\x00\x00\x07Town\n", 22),
     {},
     {},
     "not a text file"},
    {"a control character in undecodable bytes",
     "list.txt",
     QByteArray("Ann\x1B[31m\xFF\nTown\n"),
     {},
     {},
     "not a text file"},
    {"a NUL written as quoted-printable",
     "card.vcf",
     "BEGIN:VCARD\r\nFN;ENCODING=QUOTED-PRINTABLE:A=00B=07C\r\nADR:;;1 St;Town;;1;\r\n"
     "END:VCARD\r\n",
     {Address({"A B C", "1 St", "Town, 1"})}},

    // A table is a table whatever its name; refused, never printed whole, without address.
    {"tab-separated, unknown header, named .txt",
     "export.txt",
     "Who\tWhere\tWhen\r\nAnn\tSomewhere\tMonday\r\nBen\tElsewhere\tFriday\r\n",
     {},
     {},
     "the header names no address column (such as Address, Street, City or ZIP); its "
     "columns: Who, Where, When",
     1},
    {"semicolons, named .dat",
     "kunden.dat",
     "Kunde;Stra\xC3\x9F"
     "e;PLZ;Ort\r\nMax Muster;Hauptstr. 5;50667;K\xC3\xB6ln\r\n",
     {Address({"Max Muster", "Hauptstr. 5", "Köln, 50667"})}},

    // Column names in many languages, case, spaces and punctuation ignored.
    {"UK 'postal'",
     "uk.csv",
     "Name,Street,Town,Postal\nAnn,1 High St,Leeds,LS1 4AP\n",
     {Address({"Ann", "1 High St", "Leeds, LS1 4AP"})}},
    {"Australian 'post' and 'suburb'",
     "au.csv",
     "Name,Address,Suburb,State,Post\nBea,2 Beach Rd,Manly,NSW,2095\n",
     {Address({"Bea", "2 Beach Rd", "Manly, NSW 2095"})}},
    {"town and postcode in one column",
     "au.csv",
     "Name,Street,SuburbPostCode\nCal,3 Bay St,Glebe 2037\n",
     {Address({"Cal", "3 Bay St", "Glebe 2037"})}},
    {"German",
     "de.csv",
     "Vorname;Name;Stra\xC3\x9F"
     "e;Hausnummer;PLZ;Ort;Land\n"
     "Max;Mustermann;Hauptstra\xC3\x9F"
     "e;5;50667;K\xC3\xB6ln;Deutschland\n",
     {Address({"Max Mustermann", "Hauptstraße 5", "50667 Köln", "GERMANY"})}},
    {"French",
     "fr.csv",
     "Pr\xC3\xA9nom,Nom,Adresse,Code postal,Ville,Pays\n"
     "Ren\xC3\xA9"
     "e,Dupont,4 rue de la Paix,75002,Paris,France\n",
     {Address({"Renée Dupont", "4 rue de la Paix", "75002 Paris", "FRANCE"})}},
    {"Spanish",
     "es.csv",
     "Nombre,Apellidos,Direcci\xC3\xB3n,C\xC3\xB3"
     "digo postal,Ciudad,Provincia\n"
     "Jos\xC3\xA9,N\xC3\xBA\xC3\xB1"
     "ez,Calle Mayor 5,28013,Madrid,Madrid\n",
     {Address({"José Núñez", "Calle Mayor 5", "Madrid, Madrid 28013"})}},
    {"Italian",
     "it.csv",
     "Nome;Cognome;Indirizzo;CAP;Citt\xC3\xA0;Provincia\n"
     "Mario;Rossi;Via Roma 1;00184;Roma;RM\n",
     {Address({"Mario Rossi", "Via Roma 1", "Roma, RM 00184"})}},
    {"Dutch",
     "nl.csv",
     "Voornaam,Tussenvoegsel,Achternaam,Straat,Huisnummer,Postcode,Plaats\n"
     "Jan,van der,Berg,Dorpsstraat,12,1234 AB,Utrecht\n",
     {Address({"Jan van der Berg", "Dorpsstraat 12", "Utrecht, 1234 AB"})}},
    {"an unknown column beside a street with no postcode is named",
     "zones.csv",
     "Name,Street,City,Zone,Email\nAnn,1 A St,Aton,AB1 2CD,ann@example.org\n",
     {Address({"Ann", "1 A St", "Aton"})},
     {"Zone"}},
    {"no address column: the columns found are listed",
     "people.csv",
     "Name,Email\nAnn,ann@example.org\n",
     {},
     {},
     "the header names no address column (such as Address, Street, City or ZIP); its "
     "columns: Name, Email",
     1},

    // A card inside a 2.1 AGENT property is skipped; the outer card prints.
    {"vCard 2.1 AGENT with a whole card",
     "agent.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Boss\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\n"
     "FN:Assistant\r\nADR:;;9 Side St;Sideton;;9;\r\nEND:VCARD\r\n"
     "ADR:;;1 Main St;Mainton;;1;\r\nEND:VCARD\r\n",
     {Address({"Boss", "1 Main St", "Mainton, 1"})}},

    // Names.
    {"a company's card: FN equals ORG",
     "org.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Acme Ltd\r\nORG:Acme Ltd\r\n"
     "ADR:;;1 Works Rd;Forge;;5;\r\nEND:VCARD\r\n",
     {Address({"Acme Ltd", "1 Works Rd", "Forge, 5"})}},
    {"name prefix and suffix columns",
     "google.csv",
     "Name Prefix,First Name,Last Name,Name Suffix,Address 1 - Street,Address 1 - City\n"
     "Dr.,Ann,Lee,Jr.,1 A St,Aton\n",
     {Address({"Dr. Ann Lee Jr.", "1 A St", "Aton"})}},
    {"vCard N prefix and suffix beside FN",
     "n.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;Dr.;Jr.\r\nFN:Ann Lee\r\n"
     "ADR:;;1 A St;Aton;;1;\r\nEND:VCARD\r\n",
     {Address({"Dr. Ann Lee Jr.", "1 A St", "Aton, 1"})}},

    // Any charset iconv knows.
    {"quoted-printable ISO-8859-2",
     "pl.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ola\r\n"
     "ADR;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-2:;;ul. Polna 1;=A3=F3d=BC;;90-001;\r\n"
     "END:VCARD\r\n",
     {Address({"Ola", "ul. Polna 1", "Łódź, 90-001"})}},
    {"8-bit SHIFT_JIS",
     "jp.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Taro\r\n"
     "ADR;CHARSET=SHIFT_JIS:;;\x82\x50-\x82\x51;\x93\x8C\x8B\x9E\x93\x73\x90\xE7\x91\xE3\x93"
     "\x63\x8B\xE6;;100-0001;\r\nEND:VCARD\r\n",
     {Address({"Taro", "１-２", "東京都千代田区, 100-0001"})}},
    {"8-bit KOI8-R",
     "ru.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ivan\r\n"
     "ADR;CHARSET=KOI8-R:;;Tverskaya 1;\xED\xCF\xD3\xCB\xD7\xC1;;125009;\r\nEND:VCARD\r\n",
     {Address({"Ivan", "Tverskaya 1", "Москва, 125009"})}},
    {"an unknown charset names its line",
     "odd.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:X\r\nADR;CHARSET=NO-SUCH-SET:;;1 St;T;;1;\r\n"
     "END:VCARD\r\n",
     {},
     {},
     "unknown charset \"NO-SUCH-SET\"",
     4},
    {"a charset with iconv options is no charset name",
     "odd.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:X\r\nADR;CHARSET=KOI8-R//TRANSLIT:;;1 St;T;;1;\r\n"
     "END:VCARD\r\n",
     {},
     {},
     "unknown charset \"KOI8-R//TRANSLIT\"",
     4},
};

class RealFileFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(RealFileFaultTest, ReadsOrRefusesAsTheFileDeserves) {
    const FaultCase& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    if (c.error) {
        try {
            const AddressList list = addresslist::ReadBytes(c.bytes, name);
            FAIL() << "read " << list.addresses.join(u'|').toStdString();
        } catch (const AddressListError& error) {
            EXPECT_EQ(error.Message().toStdString().rfind(c.error, 0), 0u)
                << error.Message().toStdString();
            EXPECT_EQ(error.Line(), c.errorLine);
            EXPECT_EQ(error.File(), name);
        }
        return;
    }
    const AddressList list = addresslist::ReadBytes(c.bytes, name);
    EXPECT_EQ(list.addresses.join(u'|').toStdString(), c.addresses.join(u'|').toStdString());
    EXPECT_EQ(list.ignoredColumns, c.ignoredColumns);
    for (const QString& address : list.addresses) {
        for (const QChar ch : address) {
            EXPECT_FALSE(ch.category() == QChar::Other_Control && ch != u'\r' && ch != u'\n')
                << "control character " << int(ch.unicode());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RealFileFaultTest, testing::ValuesIn(kFaults));

} // namespace
