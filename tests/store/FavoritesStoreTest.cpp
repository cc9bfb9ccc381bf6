#include "StoreTestFiles.h"
#include "store/basFavorites.h"
#include "support/FakeUserPrompts.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int Yes = UserPrompts::kYes;
constexpr int No = UserPrompts::kNo;

// The order as the bubble sort over the whole list gives it, pass after pass.
void BubbleSort(QStringList& list) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (qsizetype i = 0; i + 1 < list.size(); ++i) {
            if (QString::compare(list[i], list[i + 1], Qt::CaseSensitive) > 0) {
                list.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
    }
}

class FavoritesStoreTest : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("ZEPFavorites.dat")); }
    QStringList Reloaded() {
        EXPECT_TRUE(store.SaveFavorites());
        basFavorites next(Path(), prompts);
        next.LoadFavorites();
        return next.Favorites();
    }

    QTemporaryDir dir;
    FakeUserPrompts prompts;
    basFavorites store{Path(), prompts};
};

struct OrderCase {
    const char* name;
    QStringList added;
    QStringList order;
};

class FavoritesOrderTest : public FavoritesStoreTest,
                           public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FavoritesOrderTest, AddingKeepsCharacterCodeOrder) {
    store.LoadFavorites();
    for (const QString& address : GetParam().added) {
        store.AddFavorite(address);
    }
    EXPECT_EQ(store.Favorites(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FavoritesOrderTest,
    ::testing::Values(
        OrderCase{"CapitalsFirst", {"b", "B"}, {"B", "b"}},
        OrderCase{"PrefixFirst", {"abc", "ab", "abd"}, {"ab", "abc", "abd"}},
        OrderCase{"CodeByCode", {"Zoo", "apple", "Apple", " x"}, {" x", "Apple", "Zoo", "apple"}},
        OrderCase{"Duplicates", {"b", "a", "b"}, {"a", "b", "b"}},
        OrderCase{"LinesCount", {"A\r\nZ", "A Z", "A"}, {"A", "A\r\nZ", "A Z"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random adds and dialog reorderings against the literal bubble sort.
TEST_F(FavoritesStoreTest, AddGivesTheBubbleSortOrderAlsoAfterTheDialogReordered) {
    store.LoadFavorites();
    const QStringList pool = {"a", "b", "B", "ab", "A", "", "ba", "a ", "\xC3\xA9"};
    QStringList model;
    QRandomGenerator random(7);
    for (int step = 0; step < 400; ++step) {
        if (random.bounded(5) == 0) {
            // The favorites dialog stores its rows in its own order.
            QStringList rows = model;
            for (qsizetype i = rows.size() - 1; i > 0; --i) {
                rows.swapItemsAt(i, random.bounded(int(i) + 1));
            }
            if (!rows.isEmpty() && random.bounded(2) == 0) {
                rows.removeAt(random.bounded(int(rows.size())));
            }
            store.SetFavorites(rows);
            model = rows;
        } else {
            const QString address =
                QString::fromUtf8(pool[random.bounded(int(pool.size()))].toUtf8());
            store.AddFavorite(address);
            model.append(address);
            BubbleSort(model);
        }
        ASSERT_EQ(store.Favorites(), model) << "step " << step;
    }
}

TEST_F(FavoritesStoreTest, DialogOrderStandsUntilTheNextAdd) {
    store.LoadFavorites();
    store.SetFavorites({"apple", "Banana"});
    EXPECT_EQ(store.Favorites(), (QStringList{"apple", "Banana"}));
    EXPECT_EQ(Reloaded(), (QStringList{"Banana", "apple"}));
    store.AddFavorite("Cherry");
    EXPECT_EQ(store.Favorites(), (QStringList{"Banana", "Cherry", "apple"}));
}

struct AddressCase {
    const char* name;
    const char* typed;
    QByteArray line; // in the file, after the version line
    const char* restored;
};

class FavoritesFormatTest : public FavoritesStoreTest,
                            public ::testing::WithParamInterface<AddressCase> {};

TEST_P(FavoritesFormatTest, WritesOneLineAndReadsItBack) {
    store.LoadFavorites();
    store.AddFavorite(QString::fromUtf8(GetParam().typed));
    const QStringList reloaded = Reloaded();
    EXPECT_EQ(ReadBytes(Path()), "\"2.1\"\r\n" + GetParam().line + "\r\n");
    EXPECT_EQ(reloaded, QStringList{QString::fromUtf8(GetParam().restored)});
    EXPECT_TRUE(prompts.all.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FavoritesFormatTest,
    ::testing::Values(AddressCase{"ThreeLines", "Ann Lee\r\n1 Main St\r\nSpringfield, IL 62701",
                                  "\"Ann Lee\\n1 Main St\\nSpringfield, IL 62701\"",
                                  "Ann Lee\r\n1 Main St\r\nSpringfield, IL 62701"},
                      AddressCase{"TypedBackslashN", "C:\\new", "\"C:\\new\"", "C:\r\new"},
                      AddressCase{"Comma", "Smith, John", "\"Smith, John\"", "Smith, John"},
                      AddressCase{"DoubleQuote", "\"Red\" Barn", "\"~Red~ Barn\"", "\"Red\" Barn"},
                      AddressCase{"Tilde", "~x", "\"~x\"", "\"x"},
                      AddressCase{"NonAscii", "Zoë Ørsted\r\nKøbenhavn",
                                  "\"Zo\xC3\xAB \xC3\x98rsted\\nK\xC3\xB8"
                                  "benhavn\"",
                                  "Zoë Ørsted\r\nKøbenhavn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavoritesStoreTest, LoadsOnceSortedAndSavesOnlyWhenLoaded) {
    const QByteArray unsorted = "\"2.1\"\r\n\"b\"\r\n\"B\"\r\n\"a\\nz\"\r\n\"b\"\r\n";
    WriteBytes(Path(), unsorted);
    EXPECT_FALSE(store.FavoritesLoaded());
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path()), unsorted);

    store.LoadFavorites();
    EXPECT_TRUE(store.FavoritesLoaded());
    EXPECT_EQ(store.Favorites(), (QStringList{"B", "a\r\nz", "b", "b"}));
    WriteBytes(Path(), "\"2.1\"\r\n\"other\"\r\n");
    store.LoadFavorites();
    EXPECT_EQ(store.Favorites().size(), 4);

    // "other" was stored there after this load (by another process): emptying the list here
    // removes what this load read, and keeps that.
    store.SetFavorites({});
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n\"other\"\r\n"));
    store.SetFavorites({});
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n"));
}

TEST_F(FavoritesStoreTest, ARunThatNeverUsesFavoritesLeavesADamagedFileAlone) {
    const QByteArray damaged = "\"2.1\"\r\n\"A\r\n";
    WriteBytes(Path(), damaged);
    store.SaveFavorites();
    EXPECT_EQ(ReadBytes(Path()), damaged);
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(FavoritesStoreTest, MissingFileLoadsEmptyAndIsCreatedAtTheEnd) {
    store.LoadFavorites();
    EXPECT_TRUE(store.FavoritesLoaded());
    EXPECT_TRUE(store.Favorites().isEmpty());
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n"));
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(FavoritesStoreTest, IsFavoriteMatchesExactly) {
    store.LoadFavorites();
    store.AddFavorite("Ann Lee\r\nSpringfield");
    const std::pair<const char*, bool> cases[] = {{"Ann Lee\r\nSpringfield", true},
                                                  {"ann lee\r\nspringfield", false},
                                                  {"Ann Lee\r\nSpringfield ", false},
                                                  {"Ann Lee", false},
                                                  {"", false}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(store.IsFavorite(QString::fromUtf8(text)), expected) << text;
    }
}

struct FavoritesReadCase {
    const char* name;
    QByteArray file;
    int answer;
    int questions;
    QStringList favorites;
};

class FavoritesReadErrorTest : public FavoritesStoreTest,
                               public ::testing::WithParamInterface<FavoritesReadCase> {};

// A damaged item is skipped, never replaced by the one before it.
TEST_P(FavoritesReadErrorTest, SkipsTheDamagedItemOrStops) {
    WriteBytes(Path(), GetParam().file);
    prompts.Answer({GetParam().answer});
    store.LoadFavorites();
    EXPECT_EQ(prompts.questions.size(), GetParam().questions);
    EXPECT_EQ(store.Favorites(), GetParam().favorites);
    EXPECT_TRUE(store.FavoritesLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FavoritesReadErrorTest,
    ::testing::Values(
        FavoritesReadCase{
            "TextAfterQuoteYes", "\"2.1\"\r\n\"A\"\r\n\"B\"x\r\n\"C\"\r\n", Yes, 1, {"A", "C"}},
        FavoritesReadCase{
            "TextAfterQuoteNo", "\"2.1\"\r\n\"A\"\r\n\"B\"x\r\n\"C\"\r\n", No, 1, {"A"}},
        FavoritesReadCase{"UnterminatedYes", "\"2.1\"\r\n\"A\"\r\n\"B\r\n", Yes, 1, {"A"}},
        FavoritesReadCase{"BlankLinesAtTheEnd", "\"2.1\"\r\n\"A\"\r\n\r\n\r\n", Yes, 0, {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavoritesStoreTest, ReadsFilesWrittenOnWindows) {
    QFile::copy(FixturePath("ZEPFavorites-windows1252.dat"), Path());
    store.LoadFavorites();
    EXPECT_EQ(store.Favorites(),
              (QStringList{QString::fromUtf8("André €"), QString::fromUtf8("Zürich\r\nSchweiz")}));
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(FavoritesStoreTest, AFileNotReadToItsEndIsKeptBesideTheNewOne) {
    const QByteArray damaged = "\"2.1\"\r\n\"A\"\r\n\"B\"x\r\n\"C\"\r\n";
    WriteBytes(Path(), damaged);
    prompts.Answer({No});
    store.LoadFavorites();
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path()), damaged);
    store.AddFavorite("D");
    EXPECT_TRUE(store.SaveFavorites());
    EXPECT_EQ(ReadBytes(Path() + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(Path()), QByteArray("\"2.1\"\r\n\"A\"\r\n\"D\"\r\n"));
}

TEST_F(FavoritesStoreTest, AFullStoreRefusesAnotherAddressWithAMessage) {
    store.LoadFavorites();
    for (int i = 0; i < 32767; ++i) {
        store.AddFavorite(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
    }
    EXPECT_TRUE(prompts.infos.isEmpty());
    EXPECT_FALSE(store.AddFavorite("one too many"));
    EXPECT_EQ(store.Favorites().size(), 32767);
    EXPECT_FALSE(store.IsFavorite("one too many"));
    // A deleted favorite keeps no slot, so the message speaks of the addresses kept only.
    EXPECT_EQ(prompts.infos,
              QStringList{"No more favorites can be added: at most 32,767 addresses can be kept."});
}

TEST_F(FavoritesStoreTest, SaveFailureShowsTheFavoritesMessage) {
    WriteBytes(dir.filePath("file"), "x");
    const QString path = dir.filePath("file/ZEPFavorites.dat");
    basFavorites blocked(path, prompts);
    blocked.LoadFavorites();
    EXPECT_FALSE(blocked.SaveFavorites());
    ASSERT_EQ(prompts.infos.size(), 1);
    EXPECT_TRUE(
        prompts.infos.first().startsWith("Unable to save favorites data to " + path + " Error = "));
}

} // namespace
