#include "lists/AddressLayout.h"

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
     {"Hans", "Weg 1", "Bonn, 53111", "Germany"}},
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
