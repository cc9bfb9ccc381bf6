#pragma once

#include "SyncedFile.h"

#include <QString>
#include <QStringList>

class RecordFileLoad;
class UserPrompts;

// The user's favorite addresses, each a whole multi-line text (lines joined by CR LF).
// The file is read on first use in a run and written, once read, whenever the list changes.
// Other processes may write it meanwhile: a save and Refresh first take their changes, so an
// address they added is added here (once) and one they removed, if still here, is removed.
class basFavorites {
public:
    // favoritesDataFile: DataPaths::FavoritesDataFile.
    basFavorites(QString favoritesDataFile, UserPrompts& prompts);

    // The addresses, first at index 0. Sorted by character codes after loading and after
    // every AddFavorite; SetFavorites may store another order until the next add.
    const QStringList& Favorites() const { return favorites_; }
    // Replaces the whole list, in the given order (the favorites dialog's rows).
    void SetFavorites(const QStringList& addresses);

    bool FavoritesLoaded() const { return loaded_; }
    // Reads the file on the first call of the run only; later calls do nothing.
    void LoadFavorites();
    // The first load from the bytes a data file holds, or nothing for a missing file, with no
    // file read (the file's own reading is LoadFavorites's).
    void LoadFavoritesFromBytes(const std::optional<QByteArray>& bytes);
    // Writes the file if it was loaded in this run, else does nothing. A file that was not
    // read wholly is left as it was when nothing changed, else first kept as "<file>.bak".
    // False, after the save-error message, when writing failed.
    bool SaveFavorites();
    // What SaveFavorites writes when no other process has changed the file since: nothing when
    // it leaves the file as it is (or was never loaded).
    std::optional<SyncedFile::StoreWrite> PlannedWrite() const;
    // Takes what another process stored since the last load or save, without writing; does
    // nothing before the first load. True when the list changed.
    bool RefreshFavorites();
    // True when some address equals text exactly (case and spaces count).
    bool IsFavorite(const QString& address) const;
    // Adds the address in its sorted place (after equal ones) or, if the list was given
    // another order, adds it and sorts the whole list, equal addresses keeping their order.
    // No test for duplicates or empty text. False only when the store is full (then a
    // message has been shown and nothing changed).
    bool AddFavorite(const QString& address);

    // The order of the list: code by code, case-sensitive, a prefix before a longer text.
    static bool SortsBefore(const QString& a, const QString& b);

private:
    // Reads the addresses of an opened file into addresses.
    void ReadAddresses(RecordFileLoad& load, UserPrompts& prompts, QStringList& addresses) const;
    // The first load, from a load that opened its bytes or from a missing file (not opened).
    void LoadFrom(RecordFileLoad& load, bool opened);
    bool MergeFrom(const QByteArray& bytes);
    void Insert(const QString& address);
    QByteArray Content() const;

    QString path_;
    SyncedFile file_;
    // The addresses as the file held them at the last load, save or merge.
    QStringList synced_;
    UserPrompts& prompts_;
    QStringList favorites_;
    bool loaded_ = false;
    bool sorted_ = true;
    bool fileWhollyRead_ = false;
    bool changed_ = false;
};
