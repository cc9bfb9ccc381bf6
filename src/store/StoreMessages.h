#pragma once

#include <QString>

namespace basStoreMessages {

// The stores whose messages name what they keep.
enum class Kind { EnvelopeTypes, LabelTypes, Favorites };

// "Error reading file <path>", a blank line, "Error: <description>", a blank line,
// "Do you want to continue reading this file?" (CR LF line breaks).
QString ReadErrorQuestion(const QString& path, const QString& description);

// "Unable to save <what> data to <path> Error = <description>", what being "envelope",
// "label" or "favorites".
QString SaveErrorMessage(Kind kind, const QString& path, const QString& description);

// Shown when a file holds more entries than a store can keep, naming e.g. "envelope types".
QString TooManyEntriesMessage(const QString& path, Kind kind);

// Shown when adding a type is refused because the store is full, naming e.g.
// "envelope types".
QString StoreFullMessage(Kind kind);

// Shown when adding a favorite is refused because the list is full.
QString FavoritesFullMessage();

// The question asked before a type of that kind is deleted.
QString DeleteQuestion(Kind kind);

} // namespace basStoreMessages
