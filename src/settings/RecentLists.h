#pragma once

#include <QString>
#include <QStringList>

// The address lists the user printed from last, newest first, kept in the settings file under
// the keys RecentList1 to RecentList4 so that the window offers them again in a later run.
namespace basRecentLists {

inline constexpr int kMostRecentLists = 4;

// The remembered lists, newest first; empty keys are left out.
QStringList ReadRecentLists();

// recent with path first: an earlier place of the same path goes, and so does the oldest past
// kMostRecentLists.
QStringList WithNewest(QStringList recent, const QString& path);

// Puts path first in the settings file.
void RememberList(const QString& path);

} // namespace basRecentLists
