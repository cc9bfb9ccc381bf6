#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVersionNumber>
#include <optional>

// The about box's texts that change at run time. Qt Core only.
namespace frmAboutText {

// notice with every "9999" replaced by year in four digits.
QString NoticeForYear(const QString& notice, int year);

// The locale's time form with seconds: its long form without the time zone.
QString TimeFormatWithSeconds(const QLocale& locale);

// designText, a space and major.minor.revision, then a line feed and the program file's
// date and time in the locale's forms: long date, three spaces, time with seconds.
// Without a date, designText.
QString VersionText(const QString& designText, const QVersionNumber& version,
                    const std::optional<QDateTime>& programFileModified,
                    const QLocale& locale = QLocale());

// When the file at path was last modified, in local time; nothing when it cannot be read.
std::optional<QDateTime> FileModified(const QString& path);

} // namespace frmAboutText
