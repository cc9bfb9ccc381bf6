#include "frmAboutText.h"

#include <QFileInfo>
#include <QLocale>

namespace frmAboutText {

QString NoticeForYear(const QString& notice, int year) {
    QString text = notice;
    return text.replace(QStringLiteral("9999"), QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')));
}

QString VersionText(const QString& designText, const QVersionNumber& version,
                    const std::optional<QDateTime>& programFileModified) {
    if (!programFileModified || !programFileModified->isValid()) {
        return designText;
    }
    // The forms of the United States, whatever the machine's locale.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QString number = QStringLiteral("%1.%2.%3")
                               .arg(version.majorVersion())
                               .arg(version.minorVersion())
                               .arg(version.microVersion());
    return designText + u' ' + number + u'\n' +
           us.toString(programFileModified->date(), QString::fromLatin1(kLongDateFormat)) +
           QStringLiteral("   ") +
           us.toString(programFileModified->time(), QString::fromLatin1(kTimeFormat));
}

std::optional<QDateTime> FileModified(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo info(path);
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
