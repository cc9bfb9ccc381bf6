// Two processes on one data folder: another process (here a second store on the same file)
// stores something between this store's load and its save or refresh. What the other one
// stored is kept unless this store changed the same record.
#include "StoreTestFiles.h"
#include "core/DataFileLock.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"
#include "support/FakeUserPrompts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray kThreeSheets = "\"2.1\"\r\n"
                                "\"A\",3,10,0.5,0.1875,1,2.625,1,1\r\n"
                                "\"B\",2,7,0.5,0.75,1.5,4,1,1\r\n"
                                "\"C\",3,10,0.5,0.1875,1,2.625,1,1\r\n";

LabelType Slot(const basLabel& store, qint32 id) {
    LabelType type;
    type.ID = id;
    store.GetLabelType(type);
    return type;
}

void SetStart(basLabel& store, qint32 id, float column, float row) {
    LabelType type = Slot(store, id);
    type.StartColumn = column;
    type.StartRow = row;
    store.UpdateLabelType(type);
}

void Add(basLabel& store, const char* name) {
    LabelType type;
    basLabel::InitLabelType(type);
    type.Name = QString::fromLatin1(name);
    type.Columns = 1;
    type.Rows = 1;
    store.AddLabelType(type);
}

struct LabelMergeCase {
    const char* name;
    std::function<void(basLabel&)> other; // saved by the other process first
    std::function<void(basLabel&)> here;  // then changed and saved here
    QByteArray expected;                  // the lines after the version line
};

void PrintTo(const LabelMergeCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelMergeTest : public ::testing::TestWithParam<LabelMergeCase> {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("ZEPLabel.dat")); }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
};

TEST_P(LabelMergeTest, KeepsWhatTheOtherProcessStored) {
    WriteBytes(Path(), kThreeSheets);
    basLabel here(Path(), prompts);
    here.LoadLabelTypes();
    basLabel other(Path(), prompts);
    other.LoadLabelTypes();
    GetParam().other(other);
    ASSERT_TRUE(other.SaveLabelTypes());
    GetParam().here(here);
    ASSERT_TRUE(here.SaveLabelTypes());
    EXPECT_EQ(ReadBytes(Path()), "\"2.1\"\r\n" + GetParam().expected);
    EXPECT_TRUE(prompts.infos.isEmpty()) << prompts.infos.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path() + QStringLiteral(".bak")));
}

const QByteArray kA = "\"A\",3,10,0.5,0.1875,1,2.625,1,1\r\n";
const QByteArray kB = "\"B\",2,7,0.5,0.75,1.5,4,1,1\r\n";
const QByteArray kC = "\"C\",3,10,0.5,0.1875,1,2.625,1,1\r\n";

const LabelMergeCase kLabelCases[] = {
    LabelMergeCase{"PositionThereNothingHere", [](basLabel& s) { SetStart(s, 1, 3, 2); },
                   [](basLabel&) {}, "\"A\",3,10,0.5,0.1875,1,2.625,3,2\r\n" + kB + kC},
    LabelMergeCase{"PositionThereTypeAddedHere", [](basLabel& s) { SetStart(s, 1, 3, 2); },
                   [](basLabel& s) { Add(s, "D"); },
                   "\"A\",3,10,0.5,0.1875,1,2.625,3,2\r\n" + kB + kC + "\"D\",1,1,0,0,0,0,1,1\r\n"},
    LabelMergeCase{"TypeAddedTherePositionHere", [](basLabel& s) { Add(s, "E"); },
                   [](basLabel& s) { SetStart(s, 2, 2, 5); },
                   kA + "\"B\",2,7,0.5,0.75,1.5,4,2,5\r\n" + kC + "\"E\",1,1,0,0,0,0,1,1\r\n"},
    LabelMergeCase{"PositionInBothThisSaveWins", [](basLabel& s) { SetStart(s, 1, 3, 2); },
                   [](basLabel& s) { SetStart(s, 1, 1, 9); },
                   "\"A\",3,10,0.5,0.1875,1,2.625,1,9\r\n" + kB + kC},
    LabelMergeCase{"SheetThereAndPositionHereBothKept",
                   [](basLabel& s) {
                       LabelType t = Slot(s, 1);
                       t.Columns = 2;
                       s.UpdateLabelType(t);
                   },
                   [](basLabel& s) { SetStart(s, 1, 2, 4); },
                   "\"A\",2,10,0.5,0.1875,1,2.625,2,4\r\n" + kB + kC},
    // A renamed type is another record: the old one, changed here, is kept beside it.
    LabelMergeCase{"RenamedThereChangedHereBothKept",
                   [](basLabel& s) {
                       LabelType t = Slot(s, 1);
                       t.Name = QStringLiteral("A2");
                       s.UpdateLabelType(t);
                   },
                   [](basLabel& s) { SetStart(s, 1, 2, 4); },
                   "\"A\",3,10,0.5,0.1875,1,2.625,2,4\r\n" + kB + kC +
                       "\"A2\",3,10,0.5,0.1875,1,2.625,1,1\r\n"},
    LabelMergeCase{"RenamedThereUnchangedHere",
                   [](basLabel& s) {
                       LabelType t = Slot(s, 1);
                       t.Name = QStringLiteral("A2");
                       s.UpdateLabelType(t);
                   },
                   [](basLabel&) {}, kB + kC + "\"A2\",3,10,0.5,0.1875,1,2.625,1,1\r\n"},
    LabelMergeCase{"RemovedThereUnchangedHere",
                   [](basLabel& s) { ASSERT_TRUE(s.DeleteLabelType(Slot(s, 2))); },
                   [](basLabel&) {}, kA + kC},
    LabelMergeCase{"RemovedThereChangedHereIsKept",
                   [](basLabel& s) { ASSERT_TRUE(s.DeleteLabelType(Slot(s, 2))); },
                   [](basLabel& s) { SetStart(s, 2, 2, 2); },
                   kA + "\"B\",2,7,0.5,0.75,1.5,4,2,2\r\n" + kC},
    LabelMergeCase{"RemovedHereChangedThereStaysRemoved", [](basLabel& s) { SetStart(s, 2, 2, 2); },
                   [](basLabel& s) { ASSERT_TRUE(s.DeleteLabelType(Slot(s, 2))); }, kA + kC},
    LabelMergeCase{"SameNameTwiceMatchedByPlace",
                   [](basLabel& s) {
                       LabelType t = Slot(s, 3);
                       t.Name = QStringLiteral("A");
                       s.UpdateLabelType(t);
                   },
                   [](basLabel& s) { SetStart(s, 1, 2, 1); },
                   "\"A\",3,10,0.5,0.1875,1,2.625,2,1\r\n" + kB +
                       "\"A\",3,10,0.5,0.1875,1,2.625,1,1\r\n"}};

INSTANTIATE_TEST_SUITE_P(Cases, LabelMergeTest, ::testing::ValuesIn(kLabelCases),
                         [](const ::testing::TestParamInfo<LabelMergeCase>& info) {
                             return info.param.name;
                         });

class SharedLabelFileTest : public LabelMergeTest {};

TEST_F(SharedLabelFileTest, RefreshShowsAListRunsPositionUnderTheSameIds) {
    WriteBytes(Path(), kThreeSheets);
    basLabel window(Path(), prompts);
    window.LoadLabelTypes();
    EXPECT_FALSE(window.RefreshLabelTypes());

    basLabel listRun(Path(), prompts);
    listRun.LoadLabelTypes();
    SetStart(listRun, 2, 2, 3);
    Add(listRun, "New");
    ASSERT_TRUE(listRun.SaveLabelTypes());

    ASSERT_TRUE(window.RefreshLabelTypes());
    EXPECT_EQ(Slot(window, 2).StartColumn, 2);
    EXPECT_EQ(Slot(window, 2).StartRow, 3);
    EXPECT_EQ(Slot(window, 2).Name, QStringLiteral("B"));
    EXPECT_EQ(Slot(window, 4).Name, QStringLiteral("New"));
    EXPECT_FALSE(window.RefreshLabelTypes()) << "a second refresh finds nothing new";
    // Nothing to write after taking the other's changes: the file stays as it is.
    const QByteArray before = ReadBytes(Path());
    ASSERT_TRUE(window.SaveLabelTypes());
    EXPECT_EQ(ReadBytes(Path()), before);
}

TEST_F(SharedLabelFileTest, ADamagedFileThereIsKeptAsBackupNotMerged) {
    WriteBytes(Path(), kThreeSheets);
    basLabel window(Path(), prompts);
    window.LoadLabelTypes();
    WriteBytes(Path(), "\"2.1\"\r\n\"A\",x,10\r\n");
    EXPECT_FALSE(window.RefreshLabelTypes());
    SetStart(window, 1, 2, 2);
    ASSERT_TRUE(window.SaveLabelTypes());
    EXPECT_EQ(ReadBytes(Path() + QStringLiteral(".bak")), "\"2.1\"\r\n\"A\",x,10\r\n");
    EXPECT_EQ(ReadBytes(Path()), "\"2.1\"\r\n\"A\",3,10,0.5,0.1875,1,2.625,2,2\r\n" + kB + kC);
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(SharedLabelFileTest, EnvelopeTypesChangedInBothKeepThisSavesRecord) {
    const QString path = dir.filePath(QStringLiteral("ZEPEnvelope.dat"));
    WriteBytes(path, "\"2.1\"\r\n\"#10\",4.125,9.5,2,4,0.25,0.25\r\n");
    basEnvelope here(path, prompts);
    here.LoadEnvelopeTypes();
    basEnvelope other(path, prompts);
    other.LoadEnvelopeTypes();
    EnvelopeType type;
    type.ID = 1;
    other.GetEnvelopeType(type);
    type.Width = 10;
    other.UpdateEnvelopeType(type);
    EnvelopeType added = type;
    added.Name = QStringLiteral("DL");
    other.AddEnvelopeType(added);
    ASSERT_TRUE(other.SaveEnvelopeTypes());
    here.GetEnvelopeType(type);
    type.Height = 5;
    here.UpdateEnvelopeType(type);
    ASSERT_TRUE(here.SaveEnvelopeTypes());
    EXPECT_EQ(ReadBytes(path), "\"2.1\"\r\n\"#10\",5,9.5,2,4,0.25,0.25\r\n"
                               "\"DL\",4.125,10,2,4,0.25,0.25\r\n");
}

struct FavoritesMergeCase {
    const char* name;
    std::function<void(basFavorites&)> other;
    std::function<void(basFavorites&)> here;
    QStringList expected;
};

void PrintTo(const FavoritesMergeCase& c, std::ostream* os) {
    *os << c.name;
}

class FavoritesMergeTest : public ::testing::TestWithParam<FavoritesMergeCase> {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("ZEPFavorites.dat")); }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
};

TEST_P(FavoritesMergeTest, KeepsBothProcessesAdditionsAndRemovals) {
    WriteBytes(Path(), "\"2.1\"\r\n\"Ann\\nOne St\"\r\n\"Bob\\nTwo St\"\r\n");
    basFavorites here(Path(), prompts);
    here.LoadFavorites();
    basFavorites other(Path(), prompts);
    other.LoadFavorites();
    GetParam().other(other);
    ASSERT_TRUE(other.SaveFavorites());
    GetParam().here(here);
    ASSERT_TRUE(here.SaveFavorites());
    basFavorites after(Path(), prompts);
    after.LoadFavorites();
    EXPECT_EQ(after.Favorites(), GetParam().expected);
    EXPECT_EQ(here.Favorites(), GetParam().expected);
    EXPECT_TRUE(prompts.all.isEmpty());
}

const QString kAnn = QStringLiteral("Ann\r\nOne St");
const QString kBob = QStringLiteral("Bob\r\nTwo St");
const QString kCy = QStringLiteral("Cy\r\nThree St");
const QString kDee = QStringLiteral("Dee\r\nFour St");

const FavoritesMergeCase kFavoritesCases[] = {
    FavoritesMergeCase{"ImportedThereAddedHere",
                       [](basFavorites& s) {
                           s.AddFavorite(kDee);
                           s.AddFavorite(kCy);
                       },
                       [](basFavorites& s) { s.AddFavorite(QStringLiteral("Al")); },
                       {QStringLiteral("Al"), kAnn, kBob, kCy, kDee}},
    FavoritesMergeCase{"RemovedThereAddedHere",
                       [](basFavorites& s) { s.SetFavorites({kBob}); },
                       [](basFavorites& s) { s.AddFavorite(kCy); },
                       {kBob, kCy}},
    FavoritesMergeCase{"AddedInBothKeptOnce",
                       [](basFavorites& s) { s.AddFavorite(kCy); },
                       [](basFavorites& s) { s.AddFavorite(kCy); },
                       {kAnn, kBob, kCy}},
    FavoritesMergeCase{"RemovedHereAddedThere",
                       [](basFavorites& s) { s.AddFavorite(kDee); },
                       [](basFavorites& s) { s.SetFavorites({kBob}); },
                       {kBob, kDee}},
    FavoritesMergeCase{"RemovedInBoth",
                       [](basFavorites& s) { s.SetFavorites({kBob}); },
                       [](basFavorites& s) { s.SetFavorites({kBob}); },
                       {kBob}}};

INSTANTIATE_TEST_SUITE_P(Cases, FavoritesMergeTest, ::testing::ValuesIn(kFavoritesCases),
                         [](const ::testing::TestParamInfo<FavoritesMergeCase>& info) {
                             return info.param.name;
                         });

TEST(DataFileLockTest, OneHolderAtATimeAndTheLockFileIsPrivate) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZEPLabel.dat"));
    {
        const DataFileLock first(path);
        ASSERT_TRUE(first.Locked()) << first.Error().toStdString();
        const DataFileLock second(path, std::chrono::milliseconds(30));
        EXPECT_FALSE(second.Locked());
        EXPECT_TRUE(second.Error().contains(DataFileLock::LockPathOf(path)));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_EQ(QFileInfo(DataFileLock::LockPathOf(path)).permissions() & others,
                  QFileDevice::Permissions());
    }
    const DataFileLock again(path, std::chrono::milliseconds(30));
    EXPECT_TRUE(again.Locked());
}

TEST(DataFileLockTest, ASaveWaitsForTheLockAndFailsWithItsMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZEPFavorites.dat"));
    FakeUserPrompts prompts;
    basFavorites store(path, prompts);
    store.LoadFavorites();
    store.AddFavorite(QStringLiteral("Ann"));
    const DataFileLock held(path);
    ASSERT_TRUE(held.Locked());
    const DataFileLock::WaitForTest shortWait(std::chrono::milliseconds(30));
    EXPECT_FALSE(store.SaveFavorites());
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(prompts.infos.first().contains(QStringLiteral("is locked")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
