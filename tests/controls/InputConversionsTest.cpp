#include "controls/InputConversions.h"

#include "controls/DateValue.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace InputConversions;

namespace {

double Day(int y, int m, int d) {
    return DateValue::FromQDate(QDate(y, m, d));
}

struct NumberCase {
    const char* text;
    double value;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, ReadsDigitsSignAndPercent) {
    EXPECT_DOUBLE_EQ(ParseNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(NumberCase{"$1,234.50", 1234.5}, NumberCase{"-$1,234.50", -1234.5},
                      NumberCase{"12.5%", 0.125}, NumberCase{"1.2.3", 1.2},
                      NumberCase{"9 1/2", 912}, NumberCase{"4 1/8", 418},
                      NumberCase{"(555) 123-4567", -5551234567.0}, NumberCase{"abc", 0},
                      NumberCase{"", 0}, NumberCase{"-", 0}, NumberCase{"..5", 0},
                      NumberCase{".5", 0.5}, NumberCase{"7.", 7}, NumberCase{"1,5", 15}));

TEST(ParseNumberTest, DigitStringBeyondADoubleGivesTheLargestDouble) {
    const QString huge = QString(400, u'9');
    EXPECT_EQ(ParseNumber(huge), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber(u'-' + huge), -std::numeric_limits<double>::max());
    EXPECT_EQ(ParseNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
    // And it formats as a finite number, not an infinity.
    EXPECT_FALSE(FormatNumberValue(ParseNumber(huge), 0, 0, false, {}).contains(u"inf"));
}

struct DateCase {
    const char* text;
    int y, m, d; // 0 when no date
    double time = 0;
};

class ParseDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTest, ReadsDigitDatesAndUnitedStatesForms) {
    const DateCase& c = GetParam();
    const double expected = c.y == 0 ? 0.0 : Day(c.y, c.m, c.d) + c.time;
    EXPECT_DOUBLE_EQ(ParseDate(QString::fromUtf8(c.text)), expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateTest,
    ::testing::Values(DateCase{"123104", 2004, 12, 31}, DateCase{"12312004", 2004, 12, 31},
                      DateCase{"010205", 2005, 1, 2}, DateCase{"133104", 2005, 1, 31},
                      DateCase{"010030", 1929, 12, 31}, DateCase{"013299", 2099 - 100, 2, 1},
                      DateCase{"010129", 2029, 1, 1}, DateCase{"010130", 1930, 1, 1},
                      DateCase{"000004", 2003, 11, 30}, DateCase{"12.5.6", 2006, 12, 5},
                      DateCase{"hello", 0, 0, 0}, DateCase{"", 0, 0, 0},
                      DateCase{"31/31/31", 0, 0, 0}, DateCase{"12/31/2004", 2004, 12, 31},
                      DateCase{"12/31/04", 2004, 12, 31}, DateCase{"2004-12-31", 2004, 12, 31},
                      DateCase{"December 31, 2004", 2004, 12, 31},
                      DateCase{"Dec 31 2004", 2004, 12, 31}, DateCase{"31 Dec 2004", 2004, 12, 31},
                      DateCase{"Friday, December 31, 2004", 2004, 12, 31},
                      DateCase{"12/31/2004 1:30 PM", 2004, 12, 31, 13.5 / 24},
                      DateCase{"12/31/2004 13:30:36", 2004, 12, 31,
                               (13 * 3600 + 30 * 60 + 36) / 86400.0},
                      DateCase{"2/30/2004", 0, 0, 0}, DateCase{"12/31/2004 25:00", 0, 0, 0},
                      DateCase{"12/31/2004 13:00 PM", 0, 0, 0}, DateCase{"Smarch 3 2004", 0, 0, 0},
                      DateCase{"01019999", 9999, 1, 1}, DateCase{"13319999", 0, 0, 0}));

TEST(ParseDateTest, TimeAloneIsAFractionOfDayZero) {
    EXPECT_DOUBLE_EQ(ParseDate(QStringLiteral("6:00 AM")), 0.25);
}

TEST(ParseDateTest, FormsComeFromOnePlace) {
    DateForms dayFirst;
    dayFirst.ShortDate = QStringLiteral("d/M/yyyy");
    EXPECT_DOUBLE_EQ(ParseDate(QStringLiteral("31/12/2004"), dayFirst), Day(2004, 12, 31));
    EXPECT_EQ(FormatDateValue(Day(2004, 12, 31), 0, 0, {}, dayFirst), u"31/12/2004");
}

struct FormatCase {
    NumberValue value;
    double minValue, maxValue;
    bool blank;
    const char* format;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, ClampsBlanksAndFormats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(
        FormatNumberValue(c.value, c.minValue, c.maxValue, c.blank, QString::fromUtf8(c.format)),
        QString::fromUtf8(c.text));
}

constexpr const char* kMoney = "$###,###,##0.00";
constexpr const char* kWhole = "###,###,##0";

INSTANTIATE_TEST_SUITE_P(
    Plain, FormatNumberTest,
    ::testing::Values(
        FormatCase{2.0, 0, 0, false, "", "2"}, FormatCase{9.5f, 0, 0, false, "", "9.5"},
        FormatCase{0.1f, 0, 0, false, "", "0.1"}, FormatCase{0.1, 0, 0, false, "", "0.1"},
        FormatCase{-0.25, 0, 0, false, "", "-0.25"}, FormatCase{qint16(0), 0, 0, false, "", "0"},
        FormatCase{1.0 / 3, 0, 0, false, "", "0.333333333333333"},
        FormatCase{1.0f / 3, 0, 0, false, "", "0.3333333"},
        FormatCase{1e20, 0, 0, false, "", "1E+20"},
        FormatCase{123456789012.0, 0, 0, false, "", "123456789012"},
        FormatCase{0.0, 0, 0, true, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(FormatCase{0.0, 0, 0, false, kMoney, "$0.00"},
                      FormatCase{1234.5, 0, 0, false, kMoney, "$1,234.50"},
                      FormatCase{-1234.5, 0, 0, false, kMoney, "-$1,234.50"},
                      FormatCase{1234567890.0, 0, 0, false, kMoney, "$1,234,567,890.00"},
                      FormatCase{1234.567, 0, 0, false, kMoney, "$1,234.57"},
                      FormatCase{1.005, 0, 0, false, kMoney, "$1.01"},
                      FormatCase{2.675, 0, 0, false, kMoney, "$2.68"},
                      FormatCase{-0.001, 0, 0, false, kMoney, "-$0.00"},
                      FormatCase{0.5, 0, 0, false, kMoney, "$0.50"},
                      FormatCase{0.0, 0, 0, false, kWhole, "0"},
                      FormatCase{1234.5, 0, 0, false, kWhole, "1,235"},
                      FormatCase{-12.0, 0, 0, false, kWhole, "-12"},
                      FormatCase{-2.5, 0, 0, false, kWhole, "-3"},
                      FormatCase{-0.4, 0, 0, false, kWhole, "-0"},
                      FormatCase{999999.5, 0, 0, false, kWhole, "1,000,000"},
                      FormatCase{1234567890123.0, 0, 0, false, kWhole, "1,234,567,890,123"},
                      FormatCase{0.125, 0, 0, false, "0.0%", "12.5%"},
                      FormatCase{-5.0, 0, 0, false, "0;(0)", "(5)"},
                      FormatCase{0.0, 0, 0, false, "0;(0);\"none\"", "none"},
                      FormatCase{5551234567.0, 0, 0, false, "(###) ###-####", "(555) 123-4567"},
                      FormatCase{38352.0, 0, 0, false, "ddddd", "12/31/2004"}));

INSTANTIATE_TEST_SUITE_P(Clamping, FormatNumberTest,
                         ::testing::Values(FormatCase{50.0, 1, 10, false, "", "10"},
                                           FormatCase{-3.0, 1, 10, false, "", "1"},
                                           FormatCase{0.0, 1, 10, true, "", "1"},
                                           FormatCase{123.0, 5, 0, false, "", "5"},
                                           FormatCase{-7.0, 5, 0, false, "", "5"},
                                           FormatCase{3.0, 8, 4, false, "", "8"},
                                           FormatCase{0.1f, 0, 0.5, false, "", "0.1"},
                                           FormatCase{2.5, 1, 10, false, kMoney, "$2.50"}));

TEST(FormatDateTest, ShortGeneralAndClampedForms) {
    const double d = Day(2004, 12, 31);
    EXPECT_EQ(FormatDateValue(d, 0, 0, QStringLiteral("ddddd")), u"12/31/2004");
    EXPECT_EQ(FormatDateValue(d, 0, 0, {}), u"12/31/2004");
    EXPECT_EQ(FormatDateValue(d + 0.5625, 0, 0, {}), u"12/31/2004 1:30:00 PM");
    EXPECT_EQ(FormatDateValue(d, 0, 0, QStringLiteral("dddddd")), u"Friday, December 31, 2004");
    EXPECT_EQ(FormatDateValue(d, 0, 0, QStringLiteral("mmm d, yyyy")), u"Dec 31, 2004");
    EXPECT_EQ(FormatDateValue(d + 0.5625, 0, 0, QStringLiteral("hh:mm AM/PM")), u"01:30 PM");
    EXPECT_EQ(FormatDateValue(0, 0, 0, {}), u"");
    EXPECT_EQ(FormatDateValue(d, Day(2005, 1, 1), 0, {}), u"1/1/2005");
    EXPECT_EQ(FormatDateValue(d, 0, Day(2004, 6, 1), {}), u"6/1/2004");
    // Out of the range of dates: no text rather than a wrong one.
    EXPECT_EQ(FormatDateValue(1e9, 0, 0, {}), u"");
}

TEST(FormatDateTest, WeeksStartOnSundayWithWeekOneHoldingFirstJanuary) {
    // 1 January 2005 was a Saturday: week 1 is that one day, Sunday 2 January starts week 2.
    EXPECT_EQ(FormatDateValue(Day(2005, 1, 1), 0, 0, QStringLiteral("w ww")), u"7 1");
    EXPECT_EQ(FormatDateValue(Day(2005, 1, 2), 0, 0, QStringLiteral("w ww")), u"1 2");
    EXPECT_EQ(FormatDateValue(Day(2005, 8, 15), 0, 0, QStringLiteral("q y")), u"3 227");
}

TEST(FormatDateTest, RoundTripsThroughTheReader) {
    for (double d :
         {1.0, 2.0, 38352.0, 73050.0, -1.0, DateValue::MinDate(), DateValue::MaxDate()}) {
        EXPECT_DOUBLE_EQ(ParseDate(FormatDateValue(d, 0, 0, QStringLiteral("ddddd"))), d) << d;
    }
}

struct TextCase {
    const char* text;
    const char* result;
};

class FormatPhoneTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatPhoneTest, LaysOutDigitsAndKeepsTheRest) {
    const QString once = FormatPhone(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(once, QString::fromUtf8(GetParam().result));
    EXPECT_EQ(FormatPhone(once), once);
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatPhoneTest,
                         ::testing::Values(TextCase{"5551234567", "(555) 123-4567"},
                                           TextCase{"555.123.4567 x12", "(555) 123-4567 x12"},
                                           TextCase{"5551234", "555-1234"},
                                           TextCase{"12345", "123-45"},
                                           TextCase{"12345678", "(123) 456-78"},
                                           TextCase{"555 123 4567", "(555) 123-4567"},
                                           TextCase{"(555) 123-4567", "(555) 123-4567"},
                                           TextCase{"n/a", ""}, TextCase{"", ""}));

class FormatNineDigitTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatNineDigitTest, LaysOutDigitsAndKeepsTheRest) {
    EXPECT_EQ(FormatNineDigit(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().result));
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatNineDigitTest,
                         ::testing::Values(TextCase{"123456789", "123-45-6789"},
                                           TextCase{"123 45 6789", "123-45-6789"},
                                           TextCase{"123456789 A", "123-45-6789 A"},
                                           TextCase{"12345", "123-45-"}, TextCase{"12", "12--"},
                                           TextCase{"1234567890", "123-45-67890"},
                                           TextCase{"none", ""}));

} // namespace
