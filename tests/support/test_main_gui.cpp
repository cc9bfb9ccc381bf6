#include "i18n/Translations.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Takes "--NAME=VALUE" out of the arguments and gives VALUE ("" when not given).
QString TakeOption(int& argc, char** argv, const char* name) {
    const std::string prefix = std::string("--") + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) {
            const QString value = QString::fromLocal8Bit(argv[i] + prefix.size());
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return value;
        }
    }
    return QString();
}

} // namespace

int main(int argc, char** argv) {
    // CTest lists the tests by running the binary without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The windows in one of the program's languages (--language=de), or under a catalogue of
    // the test's own (--catalogue=file.qm); English otherwise, whatever the machine's locale.
    const QString language = TakeOption(argc, argv, "language");
    const QString catalogueFile = TakeOption(argc, argv, "catalogue");
    QApplication::setApplicationName(QStringLiteral("Plimbo"));
    QApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QApplication app(argc, argv);
    // Numbers as the tests write them, whatever the machine's locale; a test of another
    // locale sets its own.
    QLocale::setDefault(QLocale::c());
    if (!language.isEmpty()) {
        if (Translations::Install(app, QLocale(language)) != language) {
            std::fprintf(stderr, "no translation for language %s\n", qPrintable(language));
            return 2;
        }
        // Its numbers too, as a desktop in that language gives them.
        QLocale::setDefault(QLocale(language));
    }
    QTranslator catalogue;
    if (!catalogueFile.isEmpty()) {
        if (!catalogue.load(catalogueFile)) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(catalogueFile));
            return 2;
        }
        QApplication::installTranslator(&catalogue);
        qputenv("PLIMBO_TEST_CATALOGUE", catalogueFile.toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
