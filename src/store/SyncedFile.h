#pragma once

#include "core/UserPrompts.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A data file that other Plimbo processes may write too: what this process last read from it
// or wrote to it, and the save that takes their changes first. Saves take the file's lock
// (DataFileLock), read what is on disk, let the store merge it when another process replaced
// it, and then write the store's content, unless the file already holds exactly that.
class SyncedFile {
public:
    explicit SyncedFile(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }
    // The bytes a load read (none for a missing file) or a save wrote.
    void SetSynced(const QByteArray& bytes) { synced_ = bytes; }

    // The file's bytes when it was replaced since the last read or write; nothing when it is
    // unchanged, missing (a file taken away is written again by the next save) or unreadable.
    std::optional<QByteArray> ReadChanged() const;

    struct SaveSteps {
        // Gets the file's bytes when they changed since the last read or write.
        std::function<void(const QByteArray& bytes)> merge;
        // What to write after the merge; nothing leaves the file as it is.
        std::function<std::optional<QByteArray>()> content;
        // Whether the old file is kept as "<file>.bak" before it is replaced.
        std::function<bool()> keepBackup;
    };
    // False with a short description in error when the lock or the write failed.
    bool Save(const SaveSteps& steps, QString* error);

    // What a store's save writes when the file holds what was last read or written here:
    // nothing while a file its last load did not read wholly is unchanged (it is left as it
    // is), else the store's content, over a backup of the old file when that was not read
    // wholly.
    struct StoreWrite {
        QByteArray bytes;
        bool keepBackup = false;
    };
    static std::optional<StoreWrite> PlanStoreWrite(bool fileWhollyRead, bool changed,
                                                    const std::function<QByteArray()>& content);

    // The save of a store, the same for every store (PlanStoreWrite): a file its last load did not
    // read wholly is left alone while nothing changed, else kept as a backup before it is replaced.
    // merge takes another process's bytes into the store (and may find the file damaged:
    // fileWhollyRead false); content is what the store writes. On success holdsContent tells that
    // the file now holds content(), and the flags are reset.
    bool SaveStore(bool& fileWhollyRead, bool& changed,
                   const std::function<void(const QByteArray& bytes)>& merge,
                   const std::function<QByteArray()>& content, bool& holdsContent, QString* error);

private:
    QString path_;
    QByteArray synced_;
};

// Reads a file's records for a merge: nobody is asked anything, and a failure stops the
// reading (the file then counts as damaged and is not merged).
class SilentPrompts : public UserPrompts {
public:
    void ShowInfo(const QString&) override {}
    int AskYesNo(const QString&) override { return kNo; }
    bool ReadsMessages() const override { return false; }
};

namespace basStoreSync {

// Names a record by its name and by how many records before it share that name, so that the
// same type is found in two versions of a file even when others were added or removed.
class RecordKeys {
public:
    QString Next(const QString& name) {
        return name + QChar(u'\x1f') + QString::number(seen_[name]++);
    }

private:
    QHash<QString, int> seen_;
};

// The texts of a that b lacks, counting repeats (a multiset difference), in a's order.
QStringList Missing(const QStringList& a, const QStringList& b);

} // namespace basStoreSync
