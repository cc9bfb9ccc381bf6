#pragma once

#include <QString>

namespace basStoreMessages {

// "Error reading file <path>", a blank line, "Error: <description>", a blank line,
// "Do you want to continue reading this file?" (CR LF line breaks).
QString ReadErrorQuestion(const QString& path, const QString& description);

// "Unable to save <what> data to <path> Error = <description>", what being "envelope",
// "label" or "favorites".
QString SaveErrorMessage(const QString& what, const QString& path, const QString& description);

// Shown when a file holds more entries than a store can keep; what is e.g. "envelope types".
QString TooManyEntriesMessage(const QString& path, const QString& what);

// Shown when adding a type is refused because the store is full; what is e.g.
// "envelope types".
QString StoreFullMessage(const QString& what);

// Shown when adding a favorite is refused because the list is full.
QString FavoritesFullMessage();

} // namespace basStoreMessages
