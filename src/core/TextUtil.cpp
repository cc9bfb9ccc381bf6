#include "TextUtil.h"

#include <QDir>
#include <QFileInfo>

namespace basGlobal {

AddressLines SplitLines(const QString& text) {
    static const QString kCrLf = QStringLiteral("\r\n");
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype pair = text.indexOf(kCrLf, start);
        if (pair < 0) {
            break;
        }
        lines.append(text.mid(start, pair - start));
        start = pair + kCrLf.size();
    }
    lines.append(text.mid(start));
    return AddressLines(std::move(lines));
}

} // namespace basGlobal

namespace basFuncLib {

QChar PlatformSeparator() {
    return QDir::separator();
}

QString JoinPath(const QString& folder, const QString& name, QChar separator) {
    if (folder.isEmpty()) {
        return name;
    }
    const bool folderEnds = folder.endsWith(separator);
    const bool nameBegins = name.startsWith(separator);
    if (folderEnds && nameBegins) {
        return folder + name.mid(1);
    }
    if (folderEnds || nameBegins) {
        return folder + name;
    }
    return folder + separator + name;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    // A folder has no file size to report.
    return info.exists() && info.isFile();
}

} // namespace basFuncLib
