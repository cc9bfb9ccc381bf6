// The loose rule for one product under two spellings.
#include "catalog/ProductMatch.h"

#include <gtest/gtest.h>

namespace {

struct NamePair {
    const char* a;
    const char* b;
    bool same;
};

class MakerNames : public ::testing::TestWithParam<NamePair> {};

TEST_P(MakerNames, MatchWhenTheWordsOfOneAreAllInTheOther) {
    const QString a = QString::fromUtf8(GetParam().a);
    const QString b = QString::fromUtf8(GetParam().b);
    EXPECT_EQ(LabelSheets::SameMaker(a, b), GetParam().same)
        << GetParam().a << " / " << GetParam().b;
    EXPECT_EQ(LabelSheets::SameMaker(b, a), GetParam().same)
        << GetParam().b << " / " << GetParam().a;
}

INSTANTIATE_TEST_SUITE_P(Makers, MakerNames,
                         ::testing::Values(NamePair{"Avery Zweckform", "Zweckform", true},
                                           NamePair{"Avery Zweckform", "Avery", true},
                                           NamePair{"AVERY  zweckform", "Avery-Zweckform", true},
                                           NamePair{"Herma", "HERMA GmbH", true},
                                           NamePair{"Herma", "Hama", false},
                                           NamePair{"Avery", "Zweckform", false},
                                           NamePair{"Avery", "Averyx", false},
                                           NamePair{"", "", true}, NamePair{"", "Avery", false},
                                           NamePair{"--", "Avery", false}));

class ProductCodes : public ::testing::TestWithParam<NamePair> {};

TEST_P(ProductCodes, MatchAsLettersAndDigitsOrAfterOneLetterBeforeTheDigits) {
    const QString a = QString::fromUtf8(GetParam().a);
    const QString b = QString::fromUtf8(GetParam().b);
    EXPECT_EQ(LabelSheets::SameCode(a, b), GetParam().same)
        << GetParam().a << " / " << GetParam().b;
    EXPECT_EQ(LabelSheets::SameCode(b, a), GetParam().same)
        << GetParam().b << " / " << GetParam().a;
    // Codes that match share a key.
    if (GetParam().same) {
        EXPECT_EQ(LabelSheets::CodeKey(a), LabelSheets::CodeKey(b));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ProductCodes,
    ::testing::Values(NamePair{"L7160", "7160", true}, NamePair{"l7160", "L-7160", true},
                      NamePair{"J8160", "8160", true}, NamePair{"3475", "3475", true},
                      NamePair{"L7160", "J7160", false}, NamePair{"LL7160", "7160", false},
                      NamePair{"L7160", "L7161", false}, NamePair{"TM-250", "M250", false},
                      NamePair{"5160", "51600", false}, NamePair{"", "", false}));

TEST(ProductMatch, APaperNamedOnBothSidesMustBeTheSame) {
    EXPECT_TRUE(LabelSheets::SameProduct("Avery", "7160", "A4", "Avery", "L7160", "a4"));
    EXPECT_TRUE(LabelSheets::SameProduct("Avery", "7160", "", "Avery", "L7160", "A4"));
    EXPECT_FALSE(LabelSheets::SameProduct("Avery", "8160", "Letter", "Avery", "J8160", "A4"));
    EXPECT_FALSE(LabelSheets::SameProduct("Avery", "5160", "Letter", "Herma", "5160", "Letter"));
}

} // namespace
