// The real program speaks the language its environment asks for, as a desktop session sets
// it: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG; English when none of them names a
// language it speaks.
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Run {
    QString out;
    QString err;
};

// The program with only the given locale variables set.
Run Program(const QStringList& arguments, const QMap<QString, QString>& locale,
            bool withDisplay = true) {
    // Starts from the test's own environment and removes all four locale variables, so only those
    // in locale reach the program and the test's own locale cannot leak in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (auto it = locale.cbegin(); it != locale.cend(); ++it) {
        environment.insert(it.key(), it.value());
    }
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM runs the program as if no display
    // could be found.
    if (!withDisplay) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PLIMBO_PROGRAM), arguments);
    // Waits up to 20 seconds. A timeout fails the test, but whatever output was read is still
    // returned.
    EXPECT_TRUE(program.waitForFinished(20000));
    return {QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// text in language, as the program's catalogue has it.
QString Translated(const char* context, const QString& text, const QString& language) {
    // Installs language's catalogue in this test process to look the whole text up as one message
    // of context, then installs English again so later lookups start from English.
    Translations::Install(*QCoreApplication::instance(), QLocale(language));
    const QString translated = QCoreApplication::translate(context, text.toUtf8().constData());
    Translations::Install(*QCoreApplication::instance(), QLocale(QLocale::English));
    return translated;
}

// First makes sure each language really translates the English help, so no case can pass just by
// getting English back.
TEST(LanguageProgram, HelpComesInTheLanguageTheEnvironmentAsksFor) {
    const QString english = Program({"--help"}, {{"LANG", "C"}}).out;
    ASSERT_TRUE(english.startsWith("Usage: plimbo")) << english.toStdString();
    for (const QString language : {"de", "fr", "es"}) {
        ASSERT_NE(Translated("CommandLine", english, language), english) << language.toStdString();
    }
    // The cases show the order of precedence: LC_MESSAGES beats LANG, LC_ALL beats both, and
    // LANGUAGE beats LC_ALL as a colon list tried in turn (pt is passed over for es). LANGUAGE=en
    // gives English even with German in LANG, and Portuguese alone, English or no variables give
    // English too.
    const struct {
        QMap<QString, QString> locale;
        const char* language; // "" for English
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "es_MX.UTF-8"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr"},
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt:es"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, ""},
        {{{"LANG", "pt_BR.UTF-8"}}, ""},
        {{{"LANG", "en_US.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        QString shown;
        for (auto it = c.locale.cbegin(); it != c.locale.cend(); ++it) {
            shown += it.key() + '=' + it.value() + ' ';
        }
        // Shown on failure: the case's variables as NAME=value pairs.
        SCOPED_TRACE(shown.toStdString());
        const QString language = QString::fromLatin1(c.language);
        EXPECT_EQ(Program({"--help"}, c.locale).out,
                  language.isEmpty() ? english : Translated("CommandLine", english, language));
    }
}

TEST(LanguageProgram, ErrorsWithoutADisplayAndOnTheCommandLineAreTranslated) {
    const QMap<QString, QString> german = {{"LANG", "de_DE.UTF-8"}};
    // Run with LANG=C and no display, the program writes its English no-display message, which
    // becomes the key for the German lookup.
    const QString noDisplay = Program({}, {{"LANG", "C"}}, false).err;
    ASSERT_TRUE(noDisplay.contains("no display found")) << noDisplay.toStdString();
    EXPECT_EQ(Program({}, german, false).err, Translated("CommandLine", noDisplay, "de"));
    // An unknown option: the message's first line, then the usage, both in German.
    const QString unknown = Program({"--frobnicate"}, german).err;
    // The German error must end with the German usage, and its first line must differ from the
    // English one, so the message itself is translated as well.
    EXPECT_TRUE(unknown.endsWith(Translated("CommandLine", Program({"--help"}, {}).out, "de")))
        << unknown.toStdString();
    EXPECT_NE(unknown.section('\n', 0, 0), Program({"--frobnicate"}, {}).err.section('\n', 0, 0));
}

} // namespace
