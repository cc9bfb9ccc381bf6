#include "print/FeedMethod.h"

#include "QtPrinting.h"
#include "print/Printer.h"

#include <gtest/gtest.h>

using namespace feed;

namespace {

TEST(FeedMethodTest, MirrorPairsShareTheirPlacement) {
    for (auto [up, down] : {std::pair{3, 11}, {4, 10}, {5, 9}}) {
        EXPECT_EQ(PlacementOf(up), PlacementOf(down)) << up << " " << down;
    }
    EXPECT_FALSE(PlacementOf(-1));
    EXPECT_FALSE(PlacementOf(12));
}

TEST(FeedMethodTest, TheEnvelopeLiesAgainstTheEdgeThatEntersFirst) {
    // Upright face up at the page's right end, face down at its left; wide ones at the top.
    const LeadingEdge expected[kMethodCount] = {
        LeadingEdge::Right, LeadingEdge::Right, LeadingEdge::Right, LeadingEdge::Top,
        LeadingEdge::Top,   LeadingEdge::Top,   LeadingEdge::Left,  LeadingEdge::Left,
        LeadingEdge::Left,  LeadingEdge::Top,   LeadingEdge::Top,   LeadingEdge::Top};
    const EnvelopeType envelope{2, "#10", 4.125f, 9.5f, 4.25f, 2, 0, 0, false};
    for (int method = 0; method < kMethodCount; ++method) {
        SCOPED_TRACE(method);
        const FeedPlacement placement = *PlacementOf(method);
        ASSERT_EQ(LeadingEdgeOf(placement), expected[method]);
        // The envelope's corner touches that edge of a Letter page in the job's orientation.
        const bool landscape = placement.Orientation == Printer::kLandscape;
        const int width = landscape ? 15840 : 12240;
        const PageOrigin corner =
            BlockOrigin(placement, width, landscape ? 12240 : 15840, envelope, 0, 0);
        switch (expected[method]) {
        case LeadingEdge::Top:
            EXPECT_EQ(corner.Y, 0);
            break;
        case LeadingEdge::Left:
            EXPECT_EQ(corner.X, 0);
            break;
        case LeadingEdge::Right:
            EXPECT_EQ(corner.X + 9.5 * 1440, width);
            break;
        }
    }
}

TEST(FeedMethodTest, CentredWideEnvelopeOnPortraitLetter) {
    const EnvelopeType envelope{1, "Small", 3.625f, 6.5f, 0, 0, 0.25f, 0.25f, false};
    const PageOrigin origin = BlockOrigin(*PlacementOf(4), 12240, 15840, envelope, 0.25, 0.25);
    EXPECT_EQ(origin.X, 1800);
    EXPECT_EQ(origin.Y, 360);
}

TEST(FeedMethodTest, UprightMiddleEnvelopeOnLandscapeLetter) {
    const EnvelopeType envelope{2, "#10", 4.125f, 9.5f, 4.25f, 2, 0, 0, false};
    const PageOrigin origin = BlockOrigin(*PlacementOf(1), 15840, 12240, envelope, 4.25, 2);
    EXPECT_EQ(origin.X, 8280);
    EXPECT_EQ(origin.Y, 6030);
}

struct FaceCase {
    int face;
    qint16 feedBefore;
    FaceChoice expected;
};

class FaceClickTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceClickTest, KeepsTheFeedMethodWithItsFace) {
    const FaceCase& c = GetParam();
    EXPECT_EQ(FaceClick(c.face, c.feedBefore), c.expected);
    EXPECT_EQ(FaceOf(c.expected.FeedMethod), c.face);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceClickTest,
                         ::testing::Values(FaceCase{1, 2, {1, false, 6, 6}},
                                           FaceCase{1, 5, {1, false, 6, 6}},
                                           FaceCase{1, 6, {1, false, 6, std::nullopt}},
                                           FaceCase{1, 11, {1, false, 11, std::nullopt}},
                                           FaceCase{0, 9, {0, true, 0, 0}},
                                           FaceCase{0, 6, {0, true, 0, 0}},
                                           FaceCase{0, 4, {0, true, 4, std::nullopt}},
                                           FaceCase{0, 0, {0, true, 0, std::nullopt}}));

} // namespace
