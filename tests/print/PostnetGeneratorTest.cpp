#include "print/PostnetGenerator.h"

#include "QtPrinting.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace basPostnetGenerator;

namespace {

const QString kStreet = QStringLiteral("John Smith\r\n12 Elm Street\r\n");

struct DigitsCase {
    const char* label;
    QString address;
    QString digits;
};

class PostnetDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(PostnetDigitsTest, FindsTheZipAtTheEndOfTheAddress) {
    EXPECT_EQ(PostnetDigits(GetParam().address), GetParam().digits) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PostnetDigitsTest,
    ::testing::Values(
        DigitsCase{"zip", kStreet + "Springfield, IL 62704", "627041"},
        DigitsCase{"zip+4", kStreet + "Springfield, IL 62704-1234", "6270412341"},
        DigitsCase{"sum already a multiple of ten", kStreet + "Town 55000", "550000"},
        DigitsCase{"trailing spaces", kStreet + "Springfield, IL 62704   ", "627041"},
        DigitsCase{"empty last line", kStreet + "Springfield, IL 62704\r\n", "627041"},
        DigitsCase{"lone LF joins lines", "Springfield, IL\n62704", "627041"},
        DigitsCase{"lone CR joins lines", "Springfield, IL\r62704", "627041"},
        DigitsCase{"two spaces before the zip", "Springfield, IL  62704", "627041"},
        DigitsCase{"period attached", kStreet + "Springfield, IL 62704.", ""},
        DigitsCase{"letter O in it", kStreet + "Springfield, IL 627O4", ""},
        DigitsCase{"short extension", kStreet + "Springfield, IL 62704-123", ""},
        DigitsCase{"nine digits without dash", kStreet + "Springfield, IL 627041234", ""},
        DigitsCase{"zip+4 with a space", kStreet + "Springfield, IL 62704 1234", ""},
        DigitsCase{"other separator in zip+4", "Springfield, IL 62704_1234", ""},
        DigitsCase{"dash at the wrong place", "Springfield, IL 6270-41234", ""},
        DigitsCase{"tab before the zip", "Springfield, IL\t62704", ""},
        DigitsCase{"tab after the zip", "Springfield, IL 62704\t", ""},
        DigitsCase{"word after the zip", "Springfield, IL 62704 USA", ""},
        DigitsCase{"the zip alone", "62704", ""},
        DigitsCase{"the zip alone with spaces", "  62704  ", ""},
        DigitsCase{"non-ASCII digits", QString::fromUtf8("Town \uFF16\uFF12\uFF17\uFF10\uFF14"),
                   ""},
        DigitsCase{"empty", "", ""}));

TEST(PostnetCheckDigitTest, BringsTheDigitSumToAMultipleOfTen) {
    const struct {
        QString digits;
        QString check;
    } cases[] = {{"62704", "1"}, {"627041234", "1"}, {"55000", "0"}, {"12345", "5"},
                 {"99999", "5"}, {"00000", "0"},     {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PostnetCheckDigit(c.digits), c.check) << c.digits.toStdString();
    }
}

TEST(IsAllDigitsTest, AcceptsOnlyTheTenAsciiDigits) {
    EXPECT_TRUE(IsAllDigits(""));
    EXPECT_TRUE(IsAllDigits("0123456789"));
    for (const char* text : {"1234 ", "12a45", "-1234", "1.234", "\xd9\xa1"}) {
        EXPECT_FALSE(IsAllDigits(QString::fromUtf8(text))) << text;
    }
}

const char* const kCodes[10] = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};

TEST(PostnetBarPatternTest, FramesTheDigitCodes) {
    EXPECT_EQ(PostnetBarPattern("123455"), QStringLiteral("|") + kCodes[1] + kCodes[2] + kCodes[3] +
                                               kCodes[4] + kCodes[5] + kCodes[5] + "|");
    EXPECT_EQ(PostnetBarPattern("0"), QStringLiteral("|||...|"));
    EXPECT_EQ(PostnetBarPattern(""), QString());
    EXPECT_EQ(PostnetBarPattern(PostnetDigits(kStreet + "IL 62704")).size(), 32);
    EXPECT_EQ(PostnetBarPattern(PostnetDigits(kStreet + "IL 62704-1234")).size(), 52);
}

TEST(PostnetBarPatternTest, EveryDigitHasFiveSymbolsWithTwoFullBars) {
    for (int digit = 0; digit <= 9; ++digit) {
        const QString pattern = PostnetBarPattern(QString::number(digit));
        const QString code = pattern.mid(1, 5);
        EXPECT_EQ(pattern.size(), 7);
        EXPECT_EQ(code.count(u'|'), 2) << digit;
        EXPECT_EQ(code, QString::fromLatin1(kCodes[digit]));
    }
}

TEST(DrawPostnetBarcodeTest, DrawsFullAndHalfBarsOnOneBaseline) {
    RecordingPrinter printer;
    const double x = 1000;
    const double y = 2000;
    const QString pattern = PostnetBarPattern("123455");

    const double next = DrawPostnetBarcode(printer, x, y, pattern);

    EXPECT_DOUBLE_EQ(next, y + 309.6);
    const QStringList ops = printer.Ops();
    ASSERT_GE(ops.size(), 4);
    EXPECT_EQ(ops.mid(0, 4),
              (QStringList{"SetCurrentX", "SetCurrentY", "SetFillStyle", "SetDrawWidth"}));
    EXPECT_EQ(printer.currentX, 1000.0f);
    EXPECT_EQ(printer.currentY, 2000.0f);
    EXPECT_EQ(printer.fillStyle, 0);
    EXPECT_EQ(printer.drawWidth, 1);

    const QList<QRectF> boxes = printer.Boxes();
    ASSERT_EQ(boxes.size(), 32);
    for (int i = 0; i < boxes.size(); ++i) {
        const bool full = pattern.at(i) == u'|';
        SCOPED_TRACE(i);
        EXPECT_NEAR(boxes[i].left(), x + 65 * i, 1e-3);
        EXPECT_NEAR(boxes[i].width(), 21.6, 1e-3);
        EXPECT_NEAR(boxes[i].bottom(), y + 165.6, 1e-3);
        EXPECT_NEAR(boxes[i].top(), full ? y : y + 108, 1e-3);
    }
    EXPECT_NEAR(boxes.last().left(), x + 2015, 1e-3);
    EXPECT_NEAR(boxes.last().right() - boxes.first().left(), 2036.6, 1e-3);
}

TEST(DrawPostnetBarcodeTest, ZipPlus4IsWider) {
    RecordingPrinter printer;
    DrawPostnetBarcode(printer, 0, 0, PostnetBarPattern("6270412341"));
    const QList<QRectF> boxes = printer.Boxes();
    ASSERT_EQ(boxes.size(), 52);
    EXPECT_NEAR(boxes.last().right() - boxes.first().left(), 3336.6, 1e-3);
}

TEST(DrawPostnetBarcodeTest, AnotherSymbolOnlyAdvances) {
    RecordingPrinter printer;
    DrawPostnetBarcode(printer, 500, 0, QStringLiteral("|x."));
    const QList<QRectF> boxes = printer.Boxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_NEAR(boxes[0].left(), 500, 1e-3);
    EXPECT_NEAR(boxes[1].left(), 500 + 65 + 43, 1e-3);
    EXPECT_NEAR(boxes[1].top(), 108, 1e-3);
}

TEST(DrawPostnetBarcodeTest, AnEmptyPatternDrawsNothing) {
    RecordingPrinter printer;
    EXPECT_DOUBLE_EQ(DrawPostnetBarcode(printer, 10, 20, QString()), 20 + 309.6);
    EXPECT_TRUE(printer.Boxes().isEmpty());
}

} // namespace
