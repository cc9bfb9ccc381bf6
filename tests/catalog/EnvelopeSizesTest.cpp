// The ready-made envelope sizes and the address places their rule gives, worked by hand.
#include "catalog/EnvelopeSizes.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

const EnvelopeSize* Find(const QString& start) {
    for (const EnvelopeSize& size : EnvelopeSizes::Standard()) {
        if (size.Entry.startsWith(start + u' ')) {
            return &size;
        }
    }
    return nullptr;
}

struct HandCase {
    const char* name;
    float height, width, deliveryLeft, deliveryTop;
};

// Delivery left: half the width less 1/2 in, down to an eighth. Delivery top: half the
// height or the height less 2 3/4 in, the larger, up to an eighth.
//   #10      4 1/8 x 9 1/2:  4.75 - .5 = 4.25;    max(2.0625, 1.375) = 2.0625 -> 2.125
//   #6 3/4   3 5/8 x 6 1/2:  3.25 - .5 = 2.75;    max(1.8125, 0.875) -> 1.875
//   Monarch  3 7/8 x 7 1/2:  3.75 - .5 = 3.25;    max(1.9375, 1.125) -> 2
//   9 x 12:                  6 - .5 = 5.5;        max(4.5, 6.25) = 6.25
//   DL 110 x 220 mm = 4.330709 x 8.661417 in: 3.830709 -> 3.75; max(2.165354, 1.58) -> 2.25
//   C4 229 x 324 mm = 9.015748 x 12.755906 in: 5.877953 -> 5.875; max(4.51, 6.265748) -> 6.375
class EnvelopeByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(EnvelopeByHand, SizeAndAddressPlaces) {
    const HandCase& c = GetParam();
    const EnvelopeSize* size = Find(QString::fromUtf8(c.name));
    ASSERT_NE(size, nullptr) << c.name;
    const EnvelopeType type = EnvelopeSizes::TypeFromSize(*size);
    EXPECT_EQ(type.Name, size->Entry);
    EXPECT_FLOAT_EQ(type.Height, c.height);
    EXPECT_FLOAT_EQ(type.Width, c.width);
    EXPECT_FLOAT_EQ(type.DeliveryLeft, c.deliveryLeft);
    EXPECT_FLOAT_EQ(type.DeliveryTop, c.deliveryTop);
    EXPECT_FLOAT_EQ(type.ReturnLeft, 0.25f);
    EXPECT_FLOAT_EQ(type.ReturnTop, 0.25f);
    EXPECT_EQ(type.ID, 0);
    EXPECT_FALSE(type.Deleted);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnvelopeByHand,
                         ::testing::Values(HandCase{"#10", 4.125f, 9.5f, 4.25f, 2.125f},
                                           HandCase{"#6 3/4", 3.625f, 6.5f, 2.75f, 1.875f},
                                           HandCase{"Monarch", 3.875f, 7.5f, 3.25f, 2.0f},
                                           HandCase{"9 x 12", 9.0f, 12.0f, 5.5f, 6.25f},
                                           HandCase{"DL", 4.330709f, 8.661417f, 3.75f, 2.25f},
                                           HandCase{"C4", 9.015748f, 12.755906f, 5.875f, 6.375f}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// What the rule promises on every size, US and ISO alike.
TEST(EnvelopeSizes, EveryDeliveryBlockSitsLowLeftOfCentreAboveTheClearZone) {
    constexpr double kBarcodeAndGap = 309.6 / 1440; // the barcode above the address
    constexpr double kFourLinesOf12Point = 4 * 13.8 / 72;
    constexpr double kClearZone = 0.625;
    ASSERT_GE(EnvelopeSizes::Standard().size(), 20);
    for (const EnvelopeSize& size : EnvelopeSizes::Standard()) {
        SCOPED_TRACE(size.Entry.toStdString());
        const EnvelopeType t = EnvelopeSizes::TypeFromSize(size);
        EXPECT_LT(t.Height, t.Width);
        EXPECT_LT(t.DeliveryLeft, t.Width / 2);
        EXPECT_GE(t.DeliveryLeft, t.Width / 2 - 0.625);
        EXPECT_GE(t.DeliveryTop, t.Height / 2);
        EXPECT_GE(t.DeliveryTop, t.Height - 2.75); // inside the read area
        EXPECT_LE(t.DeliveryTop + kBarcodeAndGap + kFourLinesOf12Point, t.Height - kClearZone);
        // Below a four-line return address of 10 point text.
        EXPECT_GT(t.DeliveryTop, t.ReturnTop + 4 * 11.5 / 72);
    }
}

TEST(EnvelopeSizes, EntriesAreUniqueAndTypingANameSelectsItsOwnEntry) {
    const QList<EnvelopeSize>& sizes = EnvelopeSizes::Standard();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QString name = sizes[i].Entry.section(QStringLiteral(" ("), 0, 0);
        SCOPED_TRACE(name.toStdString());
        // A drop-down's keyboard search selects the first entry that starts with the text.
        qsizetype first = 0;
        while (!sizes[first].Entry.startsWith(name, Qt::CaseInsensitive)) {
            ++first;
        }
        EXPECT_EQ(first, i);
    }
}

} // namespace
