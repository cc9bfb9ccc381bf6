// Behaviour the envelope type and label type stores share, run against both.
#include "StoreTestFiles.h"
#include "store/basEnvelope.h"
#include "store/basLabel.h"
#include "support/FakeListControl.h"
#include "support/FakeUserPrompts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct EnvelopeSide {
    using Store = basEnvelope;
    using Record = EnvelopeType;
    static constexpr const char* kDeleteQuestion =
        "Are you sure you want to delete this envelope definition?";
    static Record Make(const QString& name) {
        Record r;
        basEnvelope::InitEnvelopeType(r);
        r.Name = name;
        r.Height = 4.125f;
        r.Width = 9.5f;
        return r;
    }
    static void Load(Store& s) { s.LoadEnvelopeTypes(); }
    static bool Save(Store& s) { return s.SaveEnvelopeTypes(); }
    static void Fill(const Store& s, ListControl& l) { s.FillEnvelopeTypeList(l); }
    static bool Get(const Store& s, Record& r) { return s.GetEnvelopeType(r); }
    static bool Update(Store& s, const Record& r) { return s.UpdateEnvelopeType(r); }
    static bool Add(Store& s, Record& r) { return s.AddEnvelopeType(r); }
    static bool Delete(Store& s, const Record& r) { return s.DeleteEnvelopeType(r); }
};

struct LabelSide {
    using Store = basLabel;
    using Record = LabelType;
    static constexpr const char* kDeleteQuestion =
        "Are you sure you want to delete this label definition?";
    static Record Make(const QString& name) {
        Record r;
        basLabel::InitLabelType(r);
        r.Name = name;
        r.Columns = 3;
        r.Rows = 10;
        r.Height = 1.0f;
        return r;
    }
    static void Load(Store& s) { s.LoadLabelTypes(); }
    static bool Save(Store& s) { return s.SaveLabelTypes(); }
    static void Fill(const Store& s, ListControl& l) { s.FillLabelTypeList(l); }
    static bool Get(const Store& s, Record& r) { return s.GetLabelType(r); }
    static bool Update(Store& s, const Record& r) { return s.UpdateLabelType(r); }
    static bool Add(Store& s, Record& r) { return s.AddLabelType(r); }
    static bool Delete(Store& s, const Record& r) { return s.DeleteLabelType(r); }
};

template <class Side> class TypeStoreTest : public ::testing::Test {
protected:
    using Store = typename Side::Store;
    using Record = typename Side::Record;

    QString Path() const { return dir.filePath(QStringLiteral("types.dat")); }
    Store Fresh() { return Store(Path(), prompts); }
    Record AddNamed(Store& store, const char* name) {
        Record r = Side::Make(QString::fromUtf8(name));
        EXPECT_TRUE(Side::Add(store, r));
        return r;
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
};

using Sides = ::testing::Types<EnvelopeSide, LabelSide>;
TYPED_TEST_SUITE(TypeStoreTest, Sides);

TYPED_TEST(TypeStoreTest, NoFileGivesEmptyListAndSavesOnlyTheVersionLine) {
    auto store = this->Fresh();
    TypeParam::Load(store);
    FakeListControl list;
    list.AddItem(QStringLiteral("stale"), 9);
    TypeParam::Fill(store, list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(TypeParam::Save(store));
    EXPECT_EQ(ReadBytes(this->Path()), QByteArray("\"2.1\"\r\n"));
    EXPECT_EQ(QFileInfo(this->Path()).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_TRUE(this->prompts.all.isEmpty());
}

TYPED_TEST(TypeStoreTest, DeletedSlotsKeepIdsForTheRunAndDropOutAtTheNextSave) {
    auto store = this->Fresh();
    TypeParam::Load(store);
    for (const char* name : {"A", "B", "A", "D"}) {
        this->AddNamed(store, name);
    }
    auto doomed = TypeParam::Make(QString());
    doomed.ID = 2;
    this->prompts.Answer({UserPrompts::kYes});
    EXPECT_TRUE(TypeParam::Delete(store, doomed));
    EXPECT_EQ(this->prompts.questions, QStringList{QString::fromUtf8(TypeParam::kDeleteQuestion)});

    auto added = this->AddNamed(store, "E");
    EXPECT_EQ(added.ID, 5);
    FakeListControl list;
    TypeParam::Fill(store, list);
    EXPECT_EQ(list.items, (QList<QPair<QString, int>>{{"A", 1}, {"A", 3}, {"D", 4}, {"E", 5}}));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(TypeParam::Save(store));

    auto next = this->Fresh();
    TypeParam::Load(next);
    TypeParam::Fill(next, list);
    EXPECT_EQ(list.items, (QList<QPair<QString, int>>{{"A", 1}, {"A", 2}, {"D", 3}, {"E", 4}}));
    auto fourth = TypeParam::Make(QString());
    fourth.ID = 4;
    ASSERT_TRUE(TypeParam::Get(next, fourth));
    auto expected = TypeParam::Make(QStringLiteral("E"));
    expected.ID = 4;
    EXPECT_EQ(fourth, expected);
}

TYPED_TEST(TypeStoreTest, IdPastTheLastSlotOrNoToDeleteChangesNothing) {
    auto store = this->Fresh();
    TypeParam::Load(store);
    this->AddNamed(store, "A");
    auto second = this->AddNamed(store, "B");
    const auto before = TypeParam::Make(QStringLiteral("untouched"));

    auto probe = before;
    probe.ID = 3;
    EXPECT_FALSE(TypeParam::Get(store, probe));
    EXPECT_EQ(probe.Name, before.Name);
    EXPECT_FALSE(TypeParam::Update(store, probe));
    this->prompts.Answer({UserPrompts::kYes, UserPrompts::kNo});
    EXPECT_FALSE(TypeParam::Delete(store, probe));
    EXPECT_FALSE(TypeParam::Delete(store, second));
    EXPECT_EQ(this->prompts.questions.size(), 2);

    FakeListControl list;
    TypeParam::Fill(store, list);
    EXPECT_EQ(list.Texts(), (QStringList{"A", "B"}));

    // Update copies the whole record in; Get copies it out again.
    second.Name = QStringLiteral("B2");
    EXPECT_TRUE(TypeParam::Update(store, second));
    auto fetched = TypeParam::Make(QString());
    fetched.ID = 2;
    ASSERT_TRUE(TypeParam::Get(store, fetched));
    EXPECT_EQ(fetched, second);
}

TYPED_TEST(TypeStoreTest, AFullStoreRefusesAnotherTypeWithAMessage) {
    auto store = this->Fresh();
    TypeParam::Load(store);
    auto record = TypeParam::Make(QStringLiteral("x"));
    for (int i = 0; i < 32767; ++i) {
        TypeParam::Add(store, record);
    }
    EXPECT_EQ(record.ID, 32767);
    EXPECT_TRUE(this->prompts.infos.isEmpty());
    auto extra = TypeParam::Make(QStringLiteral("one too many"));
    EXPECT_FALSE(TypeParam::Add(store, extra));
    EXPECT_EQ(extra.ID, 0);
    EXPECT_EQ(store.Count(), 32767);
    ASSERT_EQ(this->prompts.infos.size(), 1);
    EXPECT_TRUE(this->prompts.infos.first().startsWith(QStringLiteral("No more ")));
    EXPECT_TRUE(this->prompts.infos.first().contains(QStringLiteral("32,767")));
}

TYPED_TEST(TypeStoreTest, AFileWithMoreTypesThanTheStoreHoldsIsNotCutShort) {
    auto store = this->Fresh();
    TypeParam::Load(store);
    auto record = TypeParam::Make(QStringLiteral("x"));
    for (int i = 0; i < 32767; ++i) {
        TypeParam::Add(store, record);
    }
    ASSERT_TRUE(TypeParam::Save(store));
    QByteArray bytes = ReadBytes(this->Path());
    bytes += bytes.mid(7, bytes.indexOf('\n', 7) - 6); // one line more
    WriteBytes(this->Path(), bytes);

    auto next = this->Fresh();
    TypeParam::Load(next);
    EXPECT_EQ(next.Count(), 32767);
    ASSERT_EQ(this->prompts.infos.size(), 1);
    EXPECT_TRUE(this->prompts.infos.first().contains(QStringLiteral("more than 32,767")));
    EXPECT_TRUE(TypeParam::Save(next));
    EXPECT_EQ(ReadBytes(this->Path()), bytes);
}

} // namespace
