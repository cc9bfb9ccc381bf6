#pragma once

#include <QDateTime>
#include <QString>
#include <QVersionNumber>
#include <optional>

// The about box's texts that change at run time. Qt Core only.
namespace frmAboutText {

// The date and time forms of the version label: the long date and the time with seconds.
inline constexpr const char* kLongDateFormat = "dddd, MMMM d, yyyy";
inline constexpr const char* kTimeFormat = "h:mm:ss AP";

// notice with every "9999" replaced by year in four digits.
QString NoticeForYear(const QString& notice, int year);

// designText, a space and major.minor.revision, then a line feed and the program file's
// date and time: long date, three spaces, time with seconds. Without a date, designText.
QString VersionText(const QString& designText, const QVersionNumber& version,
                    const std::optional<QDateTime>& programFileModified);

// When the file at path was last modified, in local time; nothing when it cannot be read.
std::optional<QDateTime> FileModified(const QString& path);

} // namespace frmAboutText
