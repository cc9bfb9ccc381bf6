#include "ui/HomePage.h"
#include "ui/frmAboutText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frmAboutText;

namespace {

TEST(HomePage, AddressesShareOneHost) {
    EXPECT_EQ(HomePageUrl(), "https://www.orvanex.com/ZEPEnvelopes");
    EXPECT_EQ(HomePageUrl(), "https://" + HomePageAddress());
    EXPECT_TRUE(SupportPageUrl().startsWith(HomePageUrl() + "/"));
}

TEST(NoticeForYear, EveryPlaceholderTakesTheYear) {
    const struct {
        const char* notice;
        int year;
        const char* expected;
    } cases[] = {
        {"Copyright 2004-9999 Orvanex", 2031, "Copyright 2004-2031 Orvanex"},
        {"9999 and 9999", 2024, "2024 and 2024"},
        {"(c) 99999", 2031, "(c) 20319"},
        {"no year here", 2031, "no year here"},
        {"Year 9999", 987, "Year 0987"}, // always four digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoticeForYear(QString::fromUtf8(c.notice), c.year), c.expected) << c.notice;
    }
}

TEST(VersionText, TwoLinesInTheLocalesLongDateAndTimeWithSeconds) {
    const struct {
        const char* version;
        QDateTime modified;
        const char* locale;
        const char* expected;
    } cases[] = {
        {"2.2.0", QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)), "en_US",
         "version 2.2.0\nSaturday, March 9, 2024   2:05:07 PM"},
        {"2.2.0", QDateTime(QDate(2031, 12, 25), QTime(0, 0, 59)), "en_US",
         "version 2.2.0\nThursday, December 25, 2031   12:00:59 AM"},
        {"3.1", QDateTime(QDate(2025, 7, 4), QTime(9, 30, 0)), "en_US",
         "version 3.1.0\nFriday, July 4, 2025   9:30:00 AM"},
        {"2.2.0", QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)), "de_DE",
         "version 2.2.0\nSamstag, 9. März 2024   14:05:07"},
        {"2.2.0", QDateTime(QDate(2024, 3, 9), QTime(9, 5, 7)), "en_GB",
         "version 2.2.0\nSaturday, 9 March 2024   09:05:07"},
        // The zone leads the long form here; it is left out all the same.
        {"2.2.0", QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)), "zh_CN",
         "version 2.2.0\n2024年3月9日星期六   14:05:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionText("version", QVersionNumber::fromString(c.version), c.modified,
                              QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.expected))
            << c.locale;
    }
}

TEST(VersionText, NoDateKeepsTheDesignText) {
    EXPECT_EQ(VersionText("version", QVersionNumber(2, 2, 0), std::nullopt), "version");
    EXPECT_EQ(VersionText("version", QVersionNumber(2, 2, 0), QDateTime()), "version");
}

TEST(FileModified, ReadsTheDateOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plimbo");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QDateTime stamp(QDate(2024, 3, 9), QTime(14, 5, 7));
    ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(FileModified(path), stamp);
    EXPECT_EQ(FileModified(dir.filePath("no-such-program")), std::nullopt);
    EXPECT_EQ(FileModified(QString()), std::nullopt);
}

} // namespace
