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

// Single precision, as the stored types hold lengths.
double Stored(double inches) {
    return double(float(inches));
}

TEST(LengthTextAsStated, MillimetreSizesShowAsTheProductStatesThem) {
    const struct {
        double inches;
        double shown;
    } cases[] = {
        {Stored(162 / 25.4), 6.378},              // C5 short side, whole millimetres
        {Stored(229 / 25.4), 9.016},              // C5 long side
        {Stored(110 / 25.4), 4.331},              // DL
        {Stored(33.9 / 25.4), 1.3346},            // tenths of a millimetre
        {Stored(15.15 / 25.4), 0.59646},          // hundredths
        {Stored(15.15 / 25.4 + 0.125), 0.721457}, // a margin with an eighth of an inch added
        {2.625, 2.625},                           // inch sizes stay as they are
        {Stored(4.0 / 3), Stored(4.0 / 3)},       // 1 1/3 in: no millimetre size either
        {0.1875, 0.1875},
        {0, 0},
        {-0.5, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inches);
        EXPECT_DOUBLE_EQ(LengthText::AsStated(c.inches), c.shown);
        // What the product states survives: the millimetres read back from what is shown.
        EXPECT_NEAR(LengthText::AsStated(c.inches) * 25.4, c.inches * 25.4, 0.013);
    }
}

} // namespace
