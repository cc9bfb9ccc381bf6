// Measured crosses to an adjustment, worked out by hand for a printer that puts a mark meant
// at d (inches from the paper's left or top edge) at e + k * d, on US Letter with crosses an
// inch from the corners (the second one's intended place is 7.5 in across and 10 in down).
#include "print/AdjustmentMeasure.h"

#include <QList>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using adjustmentmeasure::FromMeasured;
using adjustmentmeasure::Measured;

const QSizeF kLetter(8.5, 11);

struct MeasureCase {
    const char* name;
    Measured measured;
    // Expected: offsets and scales, or the start of the problem.
    double offsetX;
    double offsetY;
    double scaleX;
    double scaleY;
    const char* problem;
};

TEST(AdjustmentMeasureTest, MeasuredDistancesGiveTheAdjustmentOrAReason) {
    const QList<MeasureCase> cases{
        {"where they belong", {1, 1, 1, 1}, 0, 0, 100, 100, nullptr},
        // e = 0.1 across, -0.05 down, k = 1.
        {"moved right and up", {1.1, 0.95, 0.9, 1.05}, -0.1, 0.05, 100, 100, nullptr},
        // k = 1.01 across from the left edge: 1.01 and 7.575; k = 0.98 down: 0.98 and 9.8.
        {"stretched and shrunk", {1.01, 0.98, 0.925, 1.2}, 0, 0, 100 / 1.01, 100 / 0.98, nullptr},
        // e = 0.05, k = 0.99 across: 1.04 and 7.475; e = -0.02, k = 1.005 down: 0.985 and 10.03.
        {"moved and shrunk",
         {1.04, 0.985, 1.025, 0.97},
         -0.05 / 0.99,
         0.02 / 1.005,
         100 / 0.99,
         100 / 1.005,
         nullptr},
        // Both crosses measured 4 in from the left: k = 0.
        {"a scale of 0",
         {4, 1, 4.5, 1},
         0,
         0,
         0,
         0,
         "The measured distances give a horizontal scale of 0.0 %"},
        // k = 7.3 / 6.5 across.
        {"a scale 11 % off",
         {1, 1, 0.2, 1},
         0,
         0,
         0,
         0,
         "The measured distances give a horizontal scale of 89.0 %"},
        {"a scale just inside", {1, 1, 1 - 0.65 / 1.1, 1}, 0, 0, 0, 0, nullptr},
        // k = 0.91, e = 1.092: the page moved by 1.2 in.
        {"an offset beyond an inch",
         {2.002, 1, 0.583, 1},
         0,
         0,
         0,
         0,
         "The measured distances give a horizontal offset of -1.20 in"},
        {"a distance of 0",
         {0, 1, 1, 1},
         0,
         0,
         0,
         0,
         "Each measured distance must be more than 0 and less than the paper's width."},
        {"a negative distance",
         {1, 1, 1, -1},
         0,
         0,
         0,
         0,
         "Each measured distance must be more than 0 and less than the paper's height."},
        {"past the paper",
         {1, 11.5, 1, 1},
         0,
         0,
         0,
         0,
         "Each measured distance must be more than 0 and less than the paper's height."},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool turn : {false, true}) {
            const auto outcome = FromMeasured(c.measured, kLetter, 1.0, turn);
            if (c.problem != nullptr) {
                EXPECT_FALSE(outcome.Adjustment.has_value());
                EXPECT_TRUE(outcome.Problem.startsWith(QLatin1String(c.problem)))
                    << outcome.Problem.toStdString();
                continue;
            }
            ASSERT_TRUE(outcome.Adjustment.has_value()) << outcome.Problem.toStdString();
            if (std::string_view(c.name) == "a scale just inside") {
                EXPECT_NEAR(outcome.Adjustment->VerticalScale, 100, 1e-9);
                EXPECT_GE(outcome.Adjustment->HorizontalScale, 90);
                continue;
            }
            EXPECT_NEAR(outcome.Adjustment->HorizontalOffset, c.offsetX, 1e-9);
            EXPECT_NEAR(outcome.Adjustment->VerticalOffset, c.offsetY, 1e-9);
            EXPECT_NEAR(outcome.Adjustment->HorizontalScale, c.scaleX, 1e-9);
            EXPECT_NEAR(outcome.Adjustment->VerticalScale, c.scaleY, 1e-9);
            EXPECT_EQ(outcome.Adjustment->TurnLandscape, turn);
        }
    }
}

// The metric page's crosses lie 25 mm from the corners of A4 (210 x 297 mm).
TEST(AdjustmentMeasureTest, MillimetrePagesUseTheirOwnMarks) {
    const double mm = 1 / 25.4;
    const QSizeF a4(210 * mm, 297 * mm);
    // 2 mm to the right, 1 mm down, sizes as meant.
    const auto outcome = FromMeasured({27 * mm, 26 * mm, 23 * mm, 24 * mm}, a4, 25 * mm, false);
    ASSERT_TRUE(outcome.Adjustment.has_value()) << outcome.Problem.toStdString();
    EXPECT_NEAR(outcome.Adjustment->HorizontalOffset, -2 * mm, 1e-9);
    EXPECT_NEAR(outcome.Adjustment->VerticalOffset, -1 * mm, 1e-9);
    EXPECT_NEAR(outcome.Adjustment->HorizontalScale, 100, 1e-9);
    EXPECT_NEAR(outcome.Adjustment->VerticalScale, 100, 1e-9);
}

} // namespace
