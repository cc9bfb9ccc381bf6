#pragma once

#include <QString>
#include <QStringList>

// What the interrupted-save writer puts in its files for one generation, so that the test
// can tell a whole file of some generation from a cut one.
namespace saveGenerations {

// The settings section, named here: the writer and the test are programs of other names.
inline const QString kSection = QStringLiteral("Plimbo");

inline constexpr int kFavorites = 6000;   // a favorites file of about half a megabyte
inline constexpr int kSettingsKeys = 12;  // each save of the settings rewrites the file
inline constexpr int kValuePadding = 900; // below the longest value a read returns

inline QString FavoriteOf(int generation, int index) {
    return QStringLiteral("G%1 Person %2\r\n%3 Long Street Name Avenue\r\nSpringfield, IL 62704")
        .arg(generation, 8, 10, QLatin1Char('0'))
        .arg(index, 5, 10, QLatin1Char('0'))
        .arg(index);
}

// In sorted order, so the store keeps it as given.
inline QStringList FavoritesOf(int generation) {
    QStringList list;
    list.reserve(kFavorites);
    for (int i = 0; i < kFavorites; ++i) {
        list.append(FavoriteOf(generation, i));
    }
    return list;
}

inline QString SettingsKey(int index) {
    return QStringLiteral("Key%1").arg(index, 2, 10, QLatin1Char('0'));
}

inline QString SettingsValue(int generation, int index) {
    return QStringLiteral("%1:%2:").arg(generation).arg(index) +
           QString(kValuePadding, QLatin1Char('p'));
}

inline QString EnvelopeNameOf(int generation) {
    return QStringLiteral("Envelope %1").arg(generation);
}

} // namespace saveGenerations
