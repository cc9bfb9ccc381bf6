#include "print/PostnetGenerator.h"

#include "QtPrinting.h"
#include "support/RecordingPrinter.h"

#include <QSet>
#include <QStringView>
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

// A digit read back from its five bars: the full bars weigh 7, 4, 2, 1 and 0 by position and
// add up to the digit, 11 standing for 0; -1 when the code has not exactly two full bars.
int DecodeDigit(QStringView code) {
    constexpr int kWeights[5] = {7, 4, 2, 1, 0};
    int sum = 0;
    int full = 0;
    for (int i = 0; i < 5; ++i) {
        if (code[i] == u'|') {
            sum += kWeights[i];
            ++full;
        } else if (code[i] != u'.') {
            return -1;
        }
    }
    if (full != 2) {
        return -1;
    }
    return sum == 11 ? 0 : sum;
}

// The digits of a pattern between its two frame bars; empty when the frame is missing.
QString DecodePattern(const QString& pattern) {
    if (pattern.size() < 2 || pattern.front() != u'|' || pattern.back() != u'|' ||
        (pattern.size() - 2) % 5 != 0) {
        return QStringLiteral("frame?");
    }
    QString digits;
    for (qsizetype i = 1; i + 5 < pattern.size(); i += 5) {
        const int digit = DecodeDigit(QStringView(pattern).mid(i, 5));
        digits += digit < 0 ? QLatin1Char('?') : QLatin1Char(char('0' + digit));
    }
    return digits;
}

TEST(PostnetBarPatternTest, ReadsBackAsItsDigitsBetweenTwoFrameBars) {
    for (const char* digits : {"123455", "0", "9876543210", "62704", "627041234"}) {
        EXPECT_EQ(DecodePattern(PostnetBarPattern(digits)), QString::fromLatin1(digits));
    }
    EXPECT_EQ(PostnetBarPattern(""), QString());
    EXPECT_EQ(PostnetBarPattern(PostnetDigits(kStreet + "IL 62704")).size(), 32);
    EXPECT_EQ(PostnetBarPattern(PostnetDigits(kStreet + "IL 62704-1234")).size(), 52);
}

TEST(PostnetBarPatternTest, EveryDigitHasItsOwnCodeOfFiveSymbols) {
    QSet<QString> codes;
    for (int digit = 0; digit <= 9; ++digit) {
        const QString pattern = PostnetBarPattern(QString::number(digit));
        ASSERT_EQ(pattern.size(), 7);
        EXPECT_EQ(DecodeDigit(QStringView(pattern).mid(1, 5)), digit);
        codes.insert(pattern.mid(1, 5));
    }
    EXPECT_EQ(codes.size(), 10);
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
