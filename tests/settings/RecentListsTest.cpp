#include "settings/RecentLists.h"

#include "SettingsFixture.h"

namespace {

struct NewestCase {
    const char* what;
    QStringList before;
    QString path;
    QStringList after;
};

} // namespace

TEST(RecentListsTest, TheNewestGoesFirstOnceAndTheOldestPastFourGoes) {
    const NewestCase cases[] = {
        {"first", {}, "a.csv", {"a.csv"}},
        {"before the others", {"a.csv", "b.csv"}, "c.csv", {"c.csv", "a.csv", "b.csv"}},
        {"again: moves up", {"a.csv", "b.csv", "c.csv"}, "c.csv", {"c.csv", "a.csv", "b.csv"}},
        {"a fifth", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
        {"case tells paths apart", {"A.csv"}, "a.csv", {"a.csv", "A.csv"}},
    };
    for (const NewestCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(basRecentLists::WithNewest(c.before, c.path), c.after);
    }
}

using RecentListsFileTest = SettingsFixture;

TEST_F(RecentListsFileTest, RememberedListsComeBackNewestFirstAfterTheOtherKeys) {
    WriteRaw("[Plimbo]\r\nCurrTab=2\r\nRecentList2=/old/two.vcf\r\n");
    EXPECT_EQ(basRecentLists::ReadRecentLists(), QStringList{QStringLiteral("/old/two.vcf")});
    basRecentLists::RememberList(QStringLiteral("/lists/club.csv"));
    basRecentLists::RememberList(QStringLiteral("/lists/cards.vcf"));
    EXPECT_EQ(basRecentLists::ReadRecentLists(),
              (QStringList{"/lists/cards.vcf", "/lists/club.csv", "/old/two.vcf"}));
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\nCurrTab=2\r\nRecentList2=/lists/club.csv\r\n"
                                    "RecentList1=/lists/cards.vcf\r\nRecentList3=/old/two.vcf\r\n"
                                    "RecentList4=\r\n"));
}
