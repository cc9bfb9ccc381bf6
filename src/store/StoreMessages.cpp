#include "StoreMessages.h"

#include <QCoreApplication>

namespace basStoreMessages {

namespace {

QString Translate(const char* text) {
    return text == nullptr ? QString() : QCoreApplication::translate("StoreMessages", text);
}

// One text per kind, each a whole sentence for the translator.
struct KindTexts {
    const char* envelopeTypes;
    const char* labelTypes;
    const char* favorites;

    QString For(Kind kind) const {
        switch (kind) {
        case Kind::EnvelopeTypes:
            return Translate(envelopeTypes);
        case Kind::LabelTypes:
            return Translate(labelTypes);
        case Kind::Favorites:
            return Translate(favorites);
        }
        return {};
    }
};

//: %1 is the data file's path, %2 why it could not be saved.
constexpr KindTexts kSaveError{
    QT_TRANSLATE_NOOP("StoreMessages", "Unable to save envelope data to %1 Error = %2"),
    QT_TRANSLATE_NOOP("StoreMessages", "Unable to save label data to %1 Error = %2"),
    QT_TRANSLATE_NOOP("StoreMessages", "Unable to save favorites data to %1 Error = %2")};

//: %1 is the data file's path.
constexpr KindTexts kTooManyEntries{
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Error reading file %1\r\n\r\nError: the file holds more than 32,767 "
                      "envelope types; only the first 32,767 were read."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Error reading file %1\r\n\r\nError: the file holds more than 32,767 "
                      "label types; only the first 32,767 were read."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "Error reading file %1\r\n\r\nError: the file holds more than 32,767 "
                      "favorites; only the first 32,767 were read.")};

constexpr KindTexts kStoreFull{
    QT_TRANSLATE_NOOP("StoreMessages",
                      "No more envelope types can be added: at most 32,767 can be kept, "
                      "counting those deleted since the program started."),
    QT_TRANSLATE_NOOP("StoreMessages",
                      "No more label types can be added: at most 32,767 can be kept, counting "
                      "those deleted since the program started."),
    nullptr};

constexpr KindTexts kDeleteQuestion{
    QT_TRANSLATE_NOOP("StoreMessages", "Are you sure you want to delete this envelope definition?"),
    QT_TRANSLATE_NOOP("StoreMessages", "Are you sure you want to delete this label definition?"),
    nullptr};

} // namespace

QString ReadErrorQuestion(const QString& path, const QString& description) {
    // One piece of text built at once: a damaged file answered Yes asks this for every item.
    //: %1 is the data file's path, %2 what is wrong with it.
    return QCoreApplication::translate("StoreMessages",
                                       "Error reading file %1\r\n\r\nError: %2\r\n\r\nDo you want "
                                       "to continue reading this file?")
        .arg(path, description);
}

QString SaveErrorMessage(Kind kind, const QString& path, const QString& description) {
    return kSaveError.For(kind).arg(path, description);
}

QString TooManyEntriesMessage(const QString& path, Kind kind) {
    return kTooManyEntries.For(kind).arg(path);
}

QString StoreFullMessage(Kind kind) {
    // Deleted types keep their slots until the next start, so they still count.
    return kStoreFull.For(kind);
}

QString FavoritesFullMessage() {
    // Unlike types, a deleted favorite keeps no slot, so only the addresses kept count.
    return QCoreApplication::translate("StoreMessages",
                                       "No more favorites can be added: at most 32,767 addresses "
                                       "can be kept.");
}

QString DeleteQuestion(Kind kind) {
    return kDeleteQuestion.For(kind);
}

} // namespace basStoreMessages
