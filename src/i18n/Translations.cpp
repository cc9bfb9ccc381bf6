#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the build puts the program's catalogues, inside the program itself.
const QString kCatalogueFolder = QStringLiteral(":/plimbo/translations");

// The language part of an interface language ("de-AT" and "de_AT.UTF-8" give "de").
QString LanguageOf(const QString& uiLanguage) {
    QString language = uiLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    return language.section(QLatin1Char('-'), 0, 0).toLower();
}

// Marks the translators this code installed, so that installing another language first
// removes them.
const char* const kInstalledHere = "plimbo-catalogue";

void InstallCatalogue(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(kInstalledHere));
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

namespace Translations {

QStringList Available() {
    QStringList languages;
    const QStringList files = QDir(kCatalogueFolder).entryList({QStringLiteral("plimbo_*.qm")});
    for (const QString& file : files) {
        languages.append(file.mid(7, file.size() - 10));
    }
    return languages;
}

QString Install(QCoreApplication& app, const QLocale& locale) {
    for (QTranslator* installed : app.findChildren<QTranslator*>(QLatin1String(kInstalledHere),
                                                                 Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QStringList available = Available();
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString language = LanguageOf(uiLanguage);
        if (language == QLatin1String("en") || language == QLatin1String("c")) {
            // Asked for English before any translation: the source texts are English.
            return QString();
        }
        if (available.contains(language)) {
            // Qt's first, so that the program's own words win where both translate a text.
            InstallCatalogue(app, QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            InstallCatalogue(app, QStringLiteral("plimbo_") + language, kCatalogueFolder);
            return language;
        }
    }
    return QString();
}

} // namespace Translations
