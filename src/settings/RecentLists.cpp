#include "RecentLists.h"

#include "SettingsFile.h"

namespace basRecentLists {

namespace {

QString Key(int number) {
    return QStringLiteral("RecentList%1").arg(number);
}

} // namespace

QStringList ReadRecentLists() {
    QStringList recent;
    for (int number = 1; number <= kMostRecentLists; ++number) {
        const QString path = basINI::ReadINI(Key(number), QString());
        if (!path.isEmpty() && !recent.contains(path)) {
            recent.append(path);
        }
    }
    return recent;
}

QStringList WithNewest(QStringList recent, const QString& path) {
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kMostRecentLists) {
        recent.removeLast();
    }
    return recent;
}

void RememberList(const QString& path) {
    const QStringList recent = WithNewest(ReadRecentLists(), path);
    for (int number = 1; number <= kMostRecentLists; ++number) {
        basINI::WriteINI(Key(number), recent.value(number - 1));
    }
}

} // namespace basRecentLists
