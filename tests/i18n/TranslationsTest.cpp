#include "i18n/Translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QCoreApplication& App() {
    return *QCoreApplication::instance();
}

TEST(Translations, TheProgramComesInGermanFrenchAndSpanish) {
    EXPECT_EQ(Translations::Available(), (QStringList{"de", "es", "fr"}));
}

TEST(Translations, TheFirstInterfaceLanguageSpokenIsInstalledEnglishNeedsNone) {
    const struct {
        const char* locale;
        const char* installed;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"de_CH", "de"},      {"fr_FR", "fr"}, {"fr_CA", "fr"},
        {"es_ES", "es"}, {"es_MX", "es"}, {"en_US", ""},        {"en_GB", ""},   {"pt_BR", ""},
        {"ja_JP", ""},   {"C", ""},       {"de-Latn-DE", "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Translations::Install(App(), QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.installed));
    }
    Translations::Install(App(), QLocale(QLocale::English));
}

TEST(Translations, QtsOwnStandardButtonsComeInTheSameLanguageAndGoWithIt) {
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    ASSERT_EQ(Translations::Install(App(), QLocale(QLocale::German)), "de");
    EXPECT_EQ(yes(), "&Ja");
    ASSERT_EQ(Translations::Install(App(), QLocale(QLocale::French)), "fr");
    EXPECT_EQ(yes(), "&Oui");
    // Another language replaces the first; English removes them all.
    EXPECT_EQ(Translations::Install(App(), QLocale(QLocale::English)), "");
    EXPECT_EQ(yes(), "&Yes");
}

} // namespace
