/*
 * Builds the about box's changing texts from Qt Core values. NoticeForYear fills the year into the
 * notice. VersionText joins the version number with the program file's modification time, which
 * FileModified reads. TimeFormatWithSeconds supplies the time form VersionText uses.
 */
#include "frmAboutText.h"

#include <QFileInfo>

namespace frmAboutText {

QString NoticeForYear(const QString& notice, int year) {
    QString text = notice;
    // The year is zero-padded to four digits (987 gives "0987"); a longer year keeps all its
    // digits.
    return text.replace(QStringLiteral("9999"), QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')));
}

QString TimeFormatWithSeconds(const QLocale& locale) {
    // The short form has no seconds; the long one adds the zone ("t"), left out here. Text
    // in single quotes is literal and kept as it is.
    const QString longForm = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    // Each quote flips quoted before the test, so the quotes themselves and any t between them are
    // kept. Only an unquoted t is dropped, and trimmed removes the space it leaves: "h:mm:ss AP t"
    // becomes "h:mm:ss AP".
    for (const QChar c : longForm) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (quoted || c != u't') {
            format += c;
        }
    }
    return format.trimmed();
}

QString VersionText(const QString& designText, const QVersionNumber& version,
                    const std::optional<QDateTime>& programFileModified, const QLocale& locale) {
    // Without a valid file time, the version number is left out too.
    if (!programFileModified || !programFileModified->isValid()) {
        return designText;
    }
    // Missing parts come out as 0, so "1.4" shows as 1.4.0.
    const QString number = QStringLiteral("%1.%2.%3")
                               .arg(version.majorVersion())
                               .arg(version.minorVersion())
                               .arg(version.microVersion());
    return designText + u' ' + number + u'\n' +
           locale.toString(programFileModified->date(), QLocale::LongFormat) +
           QStringLiteral("   ") +
           locale.toString(programFileModified->time(), TimeFormatWithSeconds(locale));
}

std::optional<QDateTime> FileModified(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo info(path);
    // A missing file or an invalid time gives nothing, and VersionText then shows only the design
    // text.
    if (!info.exists()) {
        return std::nullopt;
    }
    const QDateTime modified = info.lastModified();
    if (!modified.isValid()) {
        return std::nullopt;
    }
    return modified;
}

} // namespace frmAboutText
