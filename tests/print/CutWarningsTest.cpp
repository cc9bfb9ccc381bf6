// What falls off the paper or the envelope: the line that says so and the areas drawn red.
#include "print/CutWarnings.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

const QRectF kLetter(0, 0, 12240, 15840);

struct CutCase {
    const char* label;
    DrawnBoxes drawn;
    std::optional<QRectF> envelope;
    QString warning;
    double cutArea; // square twips drawn red
};

class CutWarningTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutWarningTest, NamesEachCutPartWithItsWidestOverhang) {
    const CutCase& c = GetParam();
    EXPECT_EQ(cutwarnings::CutWarning(c.drawn, kLetter, c.envelope), c.warning) << c.label;
    double area = 0;
    for (const QRectF& piece : cutwarnings::CutAreas(c.drawn, kLetter, c.envelope)) {
        area += piece.width() * piece.height();
    }
    EXPECT_DOUBLE_EQ(area, c.cutArea) << c.label;
}

// A #10 envelope (13680 x 5940) centred on portrait Letter hangs 720 twips off each side.
const QRectF kNo10Centred(-720, 0, 13680, 5940);

INSTANTIATE_TEST_SUITE_P(
    Cases, CutWarningTest,
    ::testing::Values(
        CutCase{"everything fits",
                {{PrintPart::ReturnAddress, {360, 360, 2000, 230}},
                 {PrintPart::DeliveryAddress, {5000, 3000, 3000, 276}}},
                QRectF(0, 0, 9360, 5220),
                {},
                0},
        CutCase{"a return address left of the paper, inside the envelope",
                {{PrintPart::ReturnAddress, {-360, 360, 2000, 230}},
                 {PrintPart::ReturnAddress, {-360, 590, 1000, 230}},
                 {PrintPart::DeliveryAddress, {5400, 2880, 3000, 276}}},
                kNo10Centred,
                "Will be cut: the return address (0.25 in past the left edge of the paper).",
                360.0 * 230 * 2},
        CutCase{"past the envelope's right edge, on the paper",
                {{PrintPart::DeliveryAddress, {8000, 3000, 2080, 276}}},
                QRectF(0, 0, 9360, 5220),
                "Will be cut: the delivery address (0.50 in past the right edge of the "
                "envelope).",
                720.0 * 276},
        CutCase{"two parts, in the order drawn; the widest overhang counts",
                {{PrintPart::Barcode, {100, 15800, 20, 120}},
                 {PrintPart::Labels, {11000, 100, 1600, 200}},
                 {PrintPart::Labels, {11000, 300, 1960, 200}}},
                std::nullopt,
                "Will be cut: the barcode (0.06 in past the bottom edge of the paper), the labels "
                "(0.50 in past the right edge of the paper).",
                20.0 * 80 + 360 * 200 + 720 * 200},
        CutCase{"a mark wholly off the paper is cut whole",
                {{PrintPart::ReturnAddress, {-3000, 100, 1000, 200}}},
                std::nullopt,
                "Will be cut: the return address (2.08 in past the left edge of the paper).",
                1000.0 * 200},
        CutCase{"less than a twip is rounding",
                {{PrintPart::DeliveryAddress, {-0.5, 0, 100, 100}}},
                std::nullopt,
                {},
                0}));

} // namespace
