#include "catalog/LengthText.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct LengthCase {
    const char* text;
    double inches; // < 0: not a length
};

class LengthTextTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTextTest, ReadsUnits) {
    const auto inches = LengthText::ToInches(QString::fromUtf8(GetParam().text));
    if (GetParam().inches < 0) {
        EXPECT_FALSE(inches.has_value()) << *inches;
    } else {
        ASSERT_TRUE(inches.has_value());
        EXPECT_NEAR(*inches, GetParam().inches, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Units, LengthTextTest,
    ::testing::Values(LengthCase{"72pt", 1}, LengthCase{"189", 2.625}, LengthCase{"2.625in", 2.625},
                      LengthCase{"63.5mm", 2.5}, LengthCase{"2.54cm", 1}, LengthCase{"6pc", 1},
                      LengthCase{" 1.5 IN ", 1.5}, LengthCase{"0mm", 0}, LengthCase{"1e1in", 10},
                      LengthCase{"", -1}, LengthCase{"in", -1}, LengthCase{"2ft", -1},
                      LengthCase{"-1in", -1}, LengthCase{"nan", -1}, LengthCase{"inf", -1},
                      LengthCase{"1.2.3mm", -1}, LengthCase{"1000000pt", -1}));

} // namespace
