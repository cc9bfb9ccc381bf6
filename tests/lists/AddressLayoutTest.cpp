#include "lists/AddressLayout.h"

#include "lists/CountryFormats.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct LayoutCase {
    const char* what;
    AddressParts parts;
    QStringList lines;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.what;
}

class AddressLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(AddressLayoutTest, LaysOutLines) {
    EXPECT_EQ(addresslayout::Lines(GetParam().parts), GetParam().lines) << GetParam().what;
}

const LayoutCase kLayoutCases[] = {
    {"every part, US country dropped",
     {"Ann Lee", "Acme", "1 Main St", "Suite 5", "Springfield", "IL", "62704", "USA"},
     {"Ann Lee", "Acme", "1 Main St", "Suite 5", "Springfield, IL 62704"}},
    {"foreign country kept",
     {"Hans", "", "Weg 1", "", "Bonn", "", "53111", "Germany"},
     {"Hans", "Weg 1", "53111 Bonn", "GERMANY"}},
    {"empty parts leave no line",
     {"", "", "1 Main St", "", "", "", "62704", ""},
     {"1 Main St", "62704"}},
    {"city and state without a ZIP", {"", "", "", "", "Denver", "CO", "", ""}, {"Denver, CO"}},
    {"blanks around parts and inside the city line",
     {"  Bo  ", " ", "  2 Elm\n\n  Rear  ", "", " Salem ", " OR ", " 97301 ", " u.s.a. "},
     {"Bo", "2 Elm", "Rear", "Salem, OR 97301"}},
    {"United States of America, any case",
     {"X", "", "1 A St", "", "Reno", "NV", "89501", "united states of america"},
     {"X", "1 A St", "Reno, NV 89501"}},
    {"nothing at all", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Parts, AddressLayoutTest, testing::ValuesIn(kLayoutCases));

struct CountryCase {
    const char* what;
    const char* home; // the sender's country
    AddressParts parts;
    QStringList lines;
};

void PrintTo(const CountryCase& c, std::ostream* os) {
    *os << c.what;
}

class CountryOrderTest : public testing::TestWithParam<CountryCase> {};

TEST_P(CountryOrderTest, TownLinesInTheDestinationsOrderAndCountryInCapitalsFromAbroad) {
    const CountryCase& c = GetParam();
    EXPECT_EQ(addresslayout::Lines(c.parts, QString::fromLatin1(c.home)), c.lines) << c.what;
}

const CountryCase kCountryCases[] = {
    {"Germany by its own name, from the US",
     "US",
     {"Max", "", "Weg 1", "", "Köln", "", "50667", "Deutschland"},
     {"Max", "Weg 1", "50667 Köln", "GERMANY"}},
    {"Germany from Germany: no country line",
     "DE",
     {"Max", "", "Weg 1", "", "Köln", "", "50667", "Germany"},
     {"Max", "Weg 1", "50667 Köln"}},
    {"no country is the sender's own",
     "FR",
     {"Léa", "", "4 rue X", "", "Paris", "", "75002", ""},
     {"Léa", "4 rue X", "75002 Paris"}},
    {"the UK: post town in capitals, postcode on its own line",
     "US",
     {"Ann", "", "1 High St", "", "Leeds", "", "LS1 4AP", "UK"},
     {"Ann", "1 High St", "LEEDS", "LS1 4AP", "UNITED KINGDOM"}},
    {"Canada",
     "US",
     {"Bo", "", "1 Rue", "", "Montréal", "QC", "H2X 1Y4", "CA"},
     {"Bo", "1 Rue", "Montréal QC H2X 1Y4", "CANADA"}},
    {"Australia: suburb and state in capitals",
     "GB",
     {"Cy", "", "2 Beach Rd", "", "Manly", "nsw", "2095", "Australia"},
     {"Cy", "2 Beach Rd", "MANLY NSW 2095", "AUSTRALIA"}},
    {"Italy by ISO code: province after the town",
     "US",
     {"Mario", "", "Via Roma 1", "", "Roma", "RM", "00184", "ita"},
     {"Mario", "Via Roma 1", "00184 Roma RM", "ITALY"}},
    {"Spain: province on a line of its own",
     "US",
     {"José", "", "Calle Mayor 5", "", "Madrid", "Madrid", "28013", "España"},
     {"José", "Calle Mayor 5", "28013 Madrid", "Madrid", "SPAIN"}},
    {"the Netherlands by its own name",
     "BE",
     {"Jan", "", "Dorpsstraat 12", "", "Utrecht", "", "1234 AB", "Nederland"},
     {"Jan", "Dorpsstraat 12", "1234 AB Utrecht", "NETHERLANDS"}},
    {"Japan in Latin letters",
     "US",
     {"Taro", "", "1-1 Chiyoda", "", "Chiyoda-ku", "Tokyo", "100-0001", "日本"},
     {"Taro", "1-1 Chiyoda", "Chiyoda-ku, Tokyo 100-0001", "JAPAN"}},
    {"Brazil",
     "PT",
     {"Ana", "", "Rua A 1", "", "Rio de Janeiro", "RJ", "20000-000", "Brasil"},
     {"Ana", "Rua A 1", "Rio de Janeiro - RJ", "20000-000", "BRAZIL"}},
    {"Russia by its own name in Cyrillic",
     "DE",
     {"Ivan", "", "ul. Tverskaya 1", "", "Moskva", "", "125009", "Россия"},
     {"Ivan", "ul. Tverskaya 1", "Moskva", "125009", "RUSSIA"}},
    {"an unknown country: as written, in capitals, in the US order",
     "US",
     {"Zed", "", "1 Road", "", "Town", "Reg", "999", "Ruritania"},
     {"Zed", "1 Road", "Town, Reg 999", "RURITANIA"}},
};

INSTANTIATE_TEST_SUITE_P(Countries, CountryOrderTest, testing::ValuesIn(kCountryCases));

TEST(AddressLayout, SendersCountryFromTheReturnAddressElseTheLocaleElseTheUnitedStates) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(countryformats::HomeCountry(
                  QStringLiteral("Ann\r\n1 Rue\r\n75002 Paris\r\nFrance\r\n"), german),
              QStringLiteral("FR"));
    EXPECT_EQ(countryformats::HomeCountry(QStringLiteral("Max\r\nWeg 1\r\n50667 Köln"), german),
              QStringLiteral("DE"));
    EXPECT_EQ(countryformats::HomeCountry(QString(), QLocale::c()), QStringLiteral("US"));
}

TEST(AddressLayout, PostalPartsAreStreetSecondLineCityOrZip) {
    EXPECT_FALSE(addresslayout::HasPostalPart({"Ann", "Acme", "", "", "", "CA", "", "France"}));
    EXPECT_TRUE(addresslayout::HasPostalPart({"", "", "", "", "", "", "12345", ""}));
    EXPECT_TRUE(addresslayout::HasPostalPart({"", "", "", "PO Box 1", "", "", "", ""}));
    EXPECT_TRUE(addresslayout::HasPostalPart({"", "", "", "", "Paris", "", "", ""}));
}

TEST(AddressLayout, CountriesThatAreNotTheUnitedStates) {
    EXPECT_FALSE(addresslayout::IsUnitedStates(QStringLiteral("Australia")));
    EXPECT_FALSE(addresslayout::IsUnitedStates(QStringLiteral("United Kingdom")));
    EXPECT_FALSE(addresslayout::IsUnitedStates(QStringLiteral("Russia")));
    EXPECT_FALSE(addresslayout::IsUnitedStates(QString()));
    EXPECT_TRUE(addresslayout::IsUnitedStates(QStringLiteral("U.S.")));
}

} // namespace
