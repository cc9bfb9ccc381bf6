#include "StoreMessages.h"

namespace basStoreMessages {

QString ReadErrorQuestion(const QString& path, const QString& description) {
    // One piece of text built at once: a damaged file answered Yes asks this for every item.
    return QStringLiteral("Error reading file %1\r\n\r\nError: %2\r\n\r\nDo you want to continue "
                          "reading this file?")
        .arg(path, description);
}

QString SaveErrorMessage(const QString& what, const QString& path, const QString& description) {
    return QStringLiteral("Unable to save ") + what + QStringLiteral(" data to ") + path +
           QStringLiteral(" Error = ") + description;
}

QString TooManyEntriesMessage(const QString& path, const QString& what) {
    return QStringLiteral("Error reading file ") + path +
           QStringLiteral("\r\n\r\nError: the file holds more than 32,767 %1; only the first "
                          "32,767 were read.")
               .arg(what);
}

QString StoreFullMessage(const QString& what) {
    // Deleted types keep their slots until the next start, so they still count.
    return QStringLiteral("No more %1 can be added: at most 32,767 can be kept, counting "
                          "those deleted since the program started.")
        .arg(what);
}

QString FavoritesFullMessage() {
    // Unlike types, a deleted favorite keeps no slot, so only the addresses kept count.
    return QStringLiteral("No more favorites can be added: at most 32,767 addresses can be "
                          "kept.");
}

} // namespace basStoreMessages
