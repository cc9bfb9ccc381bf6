// One entry per product in the label type dialog: the fixture's copies of built-in and
// other products, read and merged with the built-in sheets.
#include "catalog/LabelSheetChoices.h"

#include "catalog/LabelTemplateReader.h"
#include "catalog/StandardLabelSheets.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QList<LabelSheet> ChoicesWithTheFixture() {
    QFile file(QStringLiteral(PLIMBO_CATALOG_FIXTURES "/duplicates-templates.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const LabelTemplates::ReadResult read = LabelTemplates::Read(file.readAll());
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    return LabelSheets::Choices(read.sheets);
}

const LabelSheet& BuiltIn(const char* code) {
    for (const LabelSheet& sheet : LabelSheets::Standard()) {
        if (sheet.Code == QLatin1String(code)) {
            return sheet;
        }
    }
    throw std::logic_error(code);
}

struct EntryCase {
    const char* code;
    const char* makers;  // of its entries in the list, "|"-separated; empty when left out
    const char* figures; // the built-in product whose figures the first entry has, if any
    double top;          // else its top margin, inches
};

class OneEntryPerProduct : public ::testing::TestWithParam<EntryCase> {};

TEST_P(OneEntryPerProduct, BuiltInFiguresWin) {
    const EntryCase& c = GetParam();
    const QList<LabelSheet> choices = ChoicesWithTheFixture();
    QStringList makers;
    const LabelSheet* first = nullptr;
    for (const LabelSheet& s : choices) {
        if (s.Code == QLatin1String(c.code)) {
            makers.append(s.Maker);
            first = first ? first : &s;
        }
    }
    EXPECT_EQ(makers.join(u'|'), QString::fromUtf8(c.makers));
    if (first == nullptr) {
        return;
    }
    if (c.figures != nullptr) {
        const LabelSheet& known = BuiltIn(c.figures);
        EXPECT_EQ(first->Description, known.Description);
        EXPECT_EQ(first->Paper, known.Paper);
        EXPECT_EQ(first->Columns, known.Columns);
        EXPECT_EQ(first->Rows, known.Rows);
        EXPECT_DOUBLE_EQ(first->TopMargin, known.TopMargin);
        EXPECT_DOUBLE_EQ(first->LeftMargin, known.LeftMargin);
        EXPECT_DOUBLE_EQ(first->LabelHeight, known.LabelHeight);
        EXPECT_DOUBLE_EQ(first->LabelWidth, known.LabelWidth);
        EXPECT_DOUBLE_EQ(first->RowPitch, known.RowPitch);
        EXPECT_DOUBLE_EQ(first->ColumnPitch, known.ColumnPitch);
    } else {
        EXPECT_DOUBLE_EQ(first->TopMargin, c.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Duplicates, OneEntryPerProduct,
    ::testing::Values(
        // "Zweckform" is "Avery Zweckform": the built-in sheet only.
        EntryCase{"3475", "Avery Zweckform", "3475", 0},
        // "7160" is "L7160" on the same paper: left out, the built-in one listed.
        EntryCase{"7160", "", nullptr, 0}, EntryCase{"L7160", "Avery", "L7160", 0},
        // An alias of that copy and an equivalent of a built-in product take its figures.
        EntryCase{"7160-10", "Avery", "L7160", 0}, EntryCase{"8460", "Avery", "5160", 0},
        // Another maker's 5160 is another product.
        EntryCase{"5160", "Avery|Othermark", "5160", 0},
        // Not built in, two spellings: the first read.
        EntryCase{"4200", "Herma", nullptr, 0.5 / 25.4}),
    [](const auto& info) {
        std::string name = std::string("code") + info.param.code;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace
