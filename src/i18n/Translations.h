#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The program's texts and Qt's own (standard buttons and dialogs) in the user's language.
namespace Translations {

// The languages Plimbo has been translated into, as in the catalogue names ("de", ...).
QStringList Available();

// Installs the catalogues for the first of the locale's interface languages that Plimbo
// speaks (LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order, for the system locale),
// and returns its name; English, the source language, needs none and gives "". Installing
// again first removes what an earlier call installed.
QString Install(QCoreApplication& app, const QLocale& locale = QLocale());

} // namespace Translations
