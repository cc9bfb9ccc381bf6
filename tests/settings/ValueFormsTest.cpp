#include "settings/ValueForms.h"

#include <gtest/gtest.h>

using namespace basINI;

namespace {

struct FlagCase {
    const char* text;
    bool ok;
    bool on;
};

class FlagOfTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagOfTest, ReadsNumbersAndWords) {
    bool ok = !GetParam().ok;
    const bool on = FlagOf(QString::fromUtf8(GetParam().text), &ok);
    EXPECT_EQ(ok, GetParam().ok) << GetParam().text;
    EXPECT_EQ(on, GetParam().on) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FlagOfTest,
    ::testing::Values(FlagCase{"-1", true, true}, FlagCase{"0", true, false},
                      FlagCase{"1", true, true}, FlagCase{"5", true, true},
                      FlagCase{"0.0", true, false}, FlagCase{"0.25", true, true},
                      FlagCase{"True", true, true}, FlagCase{"true", true, true},
                      FlagCase{"FALSE", true, false}, FlagCase{"False", true, false},
                      FlagCase{"yes", false, false}, FlagCase{"Truely", false, false},
                      FlagCase{"", false, false}, FlagCase{"nan", false, false}));

struct NumberCase {
    const char* text;
    bool ok;
    qint32 value;
};

class NumberOfTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberOfTest, RoundsHalfToEvenWithin16Bits) {
    bool ok = !GetParam().ok;
    const qint16 value = NumberOf(QString::fromUtf8(GetParam().text), &ok);
    EXPECT_EQ(ok, GetParam().ok) << GetParam().text;
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberOfTest,
    ::testing::Values(
        NumberCase{"12", true, 12}, NumberCase{" 12 ", true, 12}, NumberCase{"10.5", true, 10},
        NumberCase{"11.5", true, 12}, NumberCase{"10.51", true, 11}, NumberCase{"-2.5", true, -2},
        NumberCase{"-3.5", true, -4}, NumberCase{"0.5", true, 0}, NumberCase{"1e3", true, 1000},
        NumberCase{"32767", true, 32767}, NumberCase{"32767.5", false, 0},
        NumberCase{"32768", false, 0}, NumberCase{"-32768.5", true, -32768},
        NumberCase{"-32769", false, 0}, NumberCase{"abc", false, 0}, NumberCase{"", false, 0},
        NumberCase{"1,000", false, 0}, NumberCase{"12abc", false, 0}, NumberCase{"inf", false, 0}));

TEST(LongNumberOfTest, HoldsColoursAndRejectsWhatDoesNotFit) {
    bool ok = false;
    EXPECT_EQ(LongNumberOf(QStringLiteral("16777215"), &ok), 16777215);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LongNumberOf(QStringLiteral("-2147483648"), &ok), -2147483647 - 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LongNumberOf(QStringLiteral("2147483648"), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(LongNumberOf(QStringLiteral("red"), &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(NumberTextTest, WritesPlainDecimalsThatReadBack) {
    for (double value : {0.0, -30.0, 1500.0, 1000000.0, 1234.5, 0.1, 13.090909090909092}) {
        const QString text = NumberText(value);
        EXPECT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
        bool ok = false;
        EXPECT_EQ(NumberOfText(text, &ok), value) << text.toStdString();
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(NumberText(-30.0), QStringLiteral("-30"));
    EXPECT_EQ(NumberText(1234.5), QStringLiteral("1234.5"));
}

struct AddressCase {
    QString address;
    QString stored;
    QString readBack;
};

class AddressFormTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressFormTest, LineBreaksTravelAsBackslashN) {
    EXPECT_EQ(EncodeAddress(GetParam().address), GetParam().stored);
    EXPECT_EQ(DecodeAddress(GetParam().stored), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressFormTest,
    ::testing::Values(
        AddressCase{QStringLiteral("A\r\nB"), QStringLiteral("A\\nB"), QStringLiteral("A\r\nB")},
        AddressCase{QStringLiteral("One line"), QStringLiteral("One line"),
                    QStringLiteral("One line")},
        AddressCase{QStringLiteral("A\r\n\r\nB\r\n"), QStringLiteral("A\\n\\nB\\n"),
                    QStringLiteral("A\r\n\r\nB\r\n")},
        // A typed backslash-n is not escaped, so it comes back as a line break.
        AddressCase{QStringLiteral("C:\\new"), QStringLiteral("C:\\new"),
                    QStringLiteral("C:\r\new")},
        AddressCase{QStringLiteral("a\\b"), QStringLiteral("a\\b"), QStringLiteral("a\\b")},
        // Lone breaks must not reach the file raw; they come back as CR LF.
        AddressCase{QStringLiteral("A\nB\rC"), QStringLiteral("A\\nB\\nC"),
                    QStringLiteral("A\r\nB\r\nC")}));

} // namespace
