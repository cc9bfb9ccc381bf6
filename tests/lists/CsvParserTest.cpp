#include "lists/CsvParser.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

QList<QStringList> Fields(const QList<csv::Record>& records) {
    QList<QStringList> fields;
    for (const csv::Record& record : records) {
        fields.append(record.fields);
    }
    return fields;
}

struct ParseCase {
    const char* what;
    const char* text;
    QList<QStringList> fields;
    QList<int> lines;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.what;
}

class CsvParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, SplitsRecordsAndFields) {
    const ParseCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QList<csv::Record> records = csv::Parse(text, csv::DetectSeparator(text));
    EXPECT_EQ(Fields(records), c.fields) << c.what;
    QList<int> lines;
    for (const csv::Record& record : records) {
        lines.append(record.line);
    }
    EXPECT_EQ(lines, c.lines) << c.what;
}

const ParseCase kParseCases[] = {
    {"LF, no final break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"CR LF with a final break", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"quoted separator, doubled quote, break inside quotes",
     "a,b\n\"x, y\",\"say \"\"hi\"\"\nthere\"\nnext,row\n",
     {{"a", "b"}, {"x, y", "say \"hi\"\nthere"}, {"next", "row"}},
     {1, 2, 4}},
    {"empty fields and an empty line",
     "a,b,c\n,,\n\n1,,3\n",
     {{"a", "b", "c"}, {"", "", ""}, {""}, {"1", "", "3"}},
     {1, 2, 3, 4}},
    {"semicolons outnumber commas in the header",
     "name;street, no;zip\nA;1, B;2\n",
     {{"name", "street, no", "zip"}, {"A", "1, B", "2"}},
     {1, 2}},
    {"tabs", "name\tcity\nA, B\tC;D\n", {{"name", "city"}, {"A, B", "C;D"}}, {1, 2}},
    {"separators inside quoted header names do not count",
     "\"a;b;c\",d\n1,2\n",
     {{"a;b;c", "d"}, {"1", "2"}},
     {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Shapes, CsvParseTest, testing::ValuesIn(kParseCases));

TEST(CsvParser, UnclosedQuoteNamesTheLineWhereItOpened) {
    const QString text = QStringLiteral("a,b\n1,2\n3,\"open\nstill open\n");
    try {
        csv::Parse(text, u',');
        FAIL() << "no error";
    } catch (const ListParseError& error) {
        EXPECT_EQ(error.line, 3);
    }
}

} // namespace
