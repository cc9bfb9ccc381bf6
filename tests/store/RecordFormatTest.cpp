#include "store/RecordNumbers.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <gtest/gtest.h>
#include <optional>

using basRecordNumbers::FormatSingle;
using basRecordNumbers::ParseDecimal;

struct NumberCase {
    float value;
    const char* written;
};

class SingleNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Written with at most seven significant digits and read back to the value so rounded.
TEST_P(SingleNumberTest, WritesPlainDecimalAndReadsItBack) {
    const NumberCase& c = GetParam();
    const QString written = FormatSingle(c.value);
    EXPECT_EQ(written, QString::fromLatin1(c.written));
    const std::optional<double> read = ParseDecimal(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(float(*read), float(std::stod(c.written)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleNumberTest,
    ::testing::Values(NumberCase{4.125f, "4.125"}, NumberCase{0.5f, "0.5"}, NumberCase{-2.0f, "-2"},
                      NumberCase{12345678.0f, "12345680"}, NumberCase{9.5f, "9.5"},
                      NumberCase{100.0f, "100"}, NumberCase{0.1f, "0.1"},
                      NumberCase{1.0f / 3.0f, "0.3333333"}, NumberCase{-0.25f, "-0.25"},
                      NumberCase{0.00001f, "0.00001"}, NumberCase{0.0f, "0"},
                      NumberCase{-0.0f, "0"}, NumberCase{2.5e10f, "25000000000"},
                      NumberCase{999999.94f, "999999.9"}, NumberCase{9999999.5f, "10000000"}));

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

class ParseDecimalTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTest, AcceptsOnlyPlainDecimals) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseDecimal(QString::fromLatin1(c.text)), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(ParseCase{"4.125", 4.125}, ParseCase{".5", 0.5}, ParseCase{"-.5", -0.5},
                      ParseCase{"5.", 5.0}, ParseCase{"+1", 1.0}, ParseCase{"-2", -2.0},
                      ParseCase{"1e3", 1000.0}, ParseCase{"2.5E-1", 0.25}, ParseCase{"007", 7.0},
                      ParseCase{"", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{"1,5", std::nullopt}, ParseCase{" 1", std::nullopt},
                      ParseCase{"1 2", std::nullopt}, ParseCase{"--1", std::nullopt},
                      ParseCase{"1e", std::nullopt}, ParseCase{"0x10", std::nullopt},
                      ParseCase{"inf", std::nullopt}, ParseCase{"nan", std::nullopt},
                      ParseCase{"1e999", std::nullopt}));

using Status = RecordReader::Status;

struct ReadStep {
    Status status;
    const char* text;
    bool quoted;
};

struct ReaderCase {
    const char* name;
    const char* input;
    std::vector<ReadStep> steps; // then the reader is at its end
};

class RecordReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RecordReaderTest, SplitsItems) {
    const ReaderCase& c = GetParam();
    RecordReader reader(QString::fromUtf8(c.input));
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        RecordReader::Item item;
        EXPECT_EQ(reader.Read(item), c.steps[i].status) << "item " << i;
        if (c.steps[i].status == Status::Ok || c.steps[i].status == Status::TrailingText) {
            EXPECT_EQ(item.text, QString::fromUtf8(c.steps[i].text)) << "item " << i;
            EXPECT_EQ(item.quoted, c.steps[i].quoted) << "item " << i;
        }
    }
    EXPECT_TRUE(reader.AtEnd());
    RecordReader::Item item;
    EXPECT_EQ(reader.Read(item), Status::EndOfText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderTest,
    ::testing::Values(
        ReaderCase{
            "CommaInQuotes",
            "\"a,b\",1.5\r\n\"c\"\r\n",
            {{Status::Ok, "a,b", true}, {Status::Ok, "1.5", false}, {Status::Ok, "c", true}}},
        ReaderCase{"SpacesAroundItems",
                   "  \"x\"  ,\t y \r\n",
                   {{Status::Ok, "x", true}, {Status::Ok, "y", false}}},
        ReaderCase{"LineEndSeparatesLikeComma",
                   "1\n2\r3\r\n4",
                   {{Status::Ok, "1", false},
                    {Status::Ok, "2", false},
                    {Status::Ok, "3", false},
                    {Status::Ok, "4", false}}},
        ReaderCase{"EmptyItems",
                   "\"\",,x",
                   {{Status::Ok, "", true}, {Status::Ok, "", false}, {Status::Ok, "x", false}}},
        ReaderCase{"QuotedItemSpansLines", "\"a\r\nb\"", {{Status::Ok, "a\r\nb", true}}},
        ReaderCase{"TrailingBlankLines", "\"a\"\r\n\r\n  \r\n\t\r\n", {{Status::Ok, "a", true}}},
        ReaderCase{"Unterminated",
                   "\"a\",\"b,c\r\nd",
                   {{Status::Ok, "a", true}, {Status::Unterminated, "", false}}},
        ReaderCase{"TextAfterClosingQuote",
                   "\"He said \"hi\" there\",1",
                   {{Status::TrailingText, "He said ", true}, {Status::Ok, "1", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordReaderTest, ReportsTheLineOfTheLastItem) {
    RecordReader reader(QStringLiteral("\"2.1\"\r\n\"a\",1\r\n\r\n\"b\",\rx"));
    RecordReader::Item item;
    // A blank line inside a record is an empty item, as a comma would make.
    const int expected[] = {1, 2, 2, 3, 4, 4, 5};
    for (int line : expected) {
        reader.Read(item);
        EXPECT_EQ(reader.ItemLine(), line) << item.text.toString().toStdString();
    }
}

TEST(RecordWriterTest, WritesItemsCommaSeparatedWithCrLfAndQuotesAsTildes) {
    RecordWriter writer;
    writer.Text(QStringLiteral("2.1"));
    writer.EndLine();
    writer.Text(QString::fromUtf8("Say \"Café\", 10\""));
    writer.Whole(-3);
    writer.Single(4.125f);
    writer.EndLine();
    EXPECT_EQ(writer.Bytes(), QByteArray("\"2.1\"\r\n\"Say ~Caf\xC3\xA9~, 10~\",-3,4.125\r\n"));
}
