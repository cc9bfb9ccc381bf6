#include "StoreTestFiles.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LabelStoreTest : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("ZEPLabel.dat")); }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    basLabel store{Path(), prompts};
};

TEST_F(LabelStoreTest, ANewTypeStartsAtColumnOneRowOne) {
    LabelType t;
    t.ID = 7;
    t.Name = QStringLiteral("old");
    t.StartColumn = 3;
    basLabel::InitLabelType(t);
    EXPECT_EQ(t, (LabelType{0, QString(), 0, 0, 0, 0, 0, 0, 1, 1, false}));
}

TEST_F(LabelStoreTest, WritesTheNineItemsAndReadsThemBack) {
    store.LoadLabelTypes();
    LabelType t{
        0, QStringLiteral("Sheet \"5160\""), 3, 10, 0.5f, 0.1875f, 1.0f, 2.625f, 2.0f, 4.0f, false};
    store.AddLabelType(t);
    t.StartColumn = 3; // as the Print command stores the advanced position
    t.StartRow = 1;
    ASSERT_TRUE(store.UpdateLabelType(t));
    ASSERT_TRUE(store.SaveLabelTypes());
    EXPECT_EQ(ReadBytes(Path()),
              QByteArray("\"2.1\"\r\n\"Sheet ~5160~\",3,10,0.5,0.1875,1,2.625,3,1\r\n"));

    basLabel next(Path(), prompts);
    next.LoadLabelTypes();
    LabelType read;
    read.ID = 1;
    ASSERT_TRUE(next.GetLabelType(read));
    EXPECT_EQ(read, t);
    EXPECT_TRUE(prompts.all.isEmpty());
}

struct WholeCase {
    const char* item;
    qint16 columns;
    const char* description; // empty when read cleanly
};

class LabelColumnsTest : public LabelStoreTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(LabelColumnsTest, ReadsWholeNumbers) {
    WriteBytes(Path(), QByteArray("\"2.1\"\r\n\"L\",") + GetParam().item + ",10,0,0,1,2,1,1\r\n");
    store.LoadLabelTypes();
    LabelType read;
    read.ID = 1;
    ASSERT_TRUE(store.GetLabelType(read));
    EXPECT_EQ(read.Columns, GetParam().columns);
    EXPECT_EQ(read.Rows, 10);
    const QString description = QString::fromUtf8(GetParam().description);
    if (description.isEmpty()) {
        EXPECT_TRUE(prompts.questions.isEmpty());
    } else {
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions.first().contains("\r\n\r\nError: " + description + "\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelColumnsTest,
    ::testing::Values(WholeCase{"3", 3, ""}, WholeCase{"-2", -2, ""}, WholeCase{"2.5", 2, ""},
                      WholeCase{"3.5", 4, ""}, WholeCase{"32767", 32767, ""},
                      WholeCase{"\"3\"", 3, ""}, WholeCase{"\"-2.5\"", -2, ""},
                      WholeCase{"32768", 0, "Columns is out of range (line 2)"},
                      WholeCase{"three", 0, "Columns is not a number (line 2)"}));

} // namespace
