#pragma once

#include "DataFileWrite.h"
#include "RecordFileLoad.h"
#include "RecordWriter.h"
#include "StoreLimits.h"
#include "StoreMessages.h"
#include "SyncedFile.h"
#include "core/ListControl.h"
#include "core/UserPrompts.h"

#include <QList>
#include <QString>
#include <optional>

// What tells one kind of stored type from another: its texts and its fields on a line.
template <class Record> struct TypeStoreKind {
    basStoreMessages::Kind kind; // names the types in the store's messages
    void (*readFields)(RecordFileLoad& load, Record& record);
    void (*writeFields)(RecordWriter& writer, const Record& record);
    // A record that both this process and another one changed since the file was last read
    // or written here: what is kept. Null keeps this process's record whole.
    Record (*mergeBoth)(const Record& base, const Record& mine, const Record& theirs);
};

// A collection of types in numbered slots with its data file. Slot 0 always exists and is
// never listed or saved; slot i holds the type whose ID is i. A deleted type keeps its
// slot for the run and drops out of the file at the next save.
//
// A file that was not read wholly (a read failure, or reading stopped) is not overwritten
// silently: an unchanged store leaves it as it was, a changed one keeps the old file as a
// backup before writing.
//
// Other processes may write the file meanwhile. Refresh and every save take their changes
// (SyncedFile): records are matched by name and by their place among records of that name;
// a record changed only there is taken, one added there is added in a new slot (IDs already
// given stay valid), one removed there and unchanged here is deleted. Where both changed a
// record, this process's change wins (its save is the later one): kind.mergeBoth's result,
// its deletion, or its changed record over a removal there.
template <class Record> class TypeStore {
public:
    TypeStore(QString path, UserPrompts& prompts, TypeStoreKind<Record> kind)
        : path_(std::move(path)), file_(path_), prompts_(prompts), kind_(std::move(kind)) {}

    // Reads the file: its bytes (RecordFileLoad::Open), then LoadBytes's reading.
    void Load();
    // Load from the bytes a data file holds, or from a missing file (nothing), with no file
    // read: the same questions, records and save afterwards.
    void LoadBytes(const std::optional<QByteArray>& bytes);
    bool Save();
    // What Save writes when no other process has changed the file since.
    std::optional<SyncedFile::StoreWrite> PlannedWrite() const {
        return SyncedFile::PlanStoreWrite(fileWhollyRead_, changed_, [this] { return Content(); });
    }
    // Takes what another process stored since the last load or save, without writing. True
    // when the collection changed.
    bool Refresh();
    void Fill(ListControl& list) const;
    bool Get(Record& record) const;
    bool Update(const Record& record);
    bool Add(Record& record);
    bool Delete(const Record& record);

    int Count() const { return int(slots_.size()) - 1; }
    const QList<Record>& Slots() const { return slots_; }
    const QString& Path() const { return path_; }

private:
    bool HasSlot(qint32 id) const { return id >= 0 && id <= Count(); }
    // Reads the records of an opened file; false when the store filled up first.
    bool ReadRecords(RecordFileLoad& load, UserPrompts& prompts, QList<Record>& records) const;
    // Fills the store from a load that opened its bytes, or from a missing file (not opened).
    void LoadFrom(RecordFileLoad& load, bool opened);
    bool MergeFrom(const QByteArray& bytes);
    QByteArray Content() const;
    static bool SameContent(Record a, const Record& b) {
        a.ID = b.ID;
        a.Deleted = b.Deleted;
        return a == b;
    }

    QString path_;
    SyncedFile file_;
    // Per slot, the record as the file held it at the last load, save or merge; none for a
    // record added since, and for a deleted one once the file no longer holds it.
    QList<std::optional<Record>> synced_ = QList<std::optional<Record>>(1);
    UserPrompts& prompts_;
    TypeStoreKind<Record> kind_;
    QList<Record> slots_ = QList<Record>(1);
    // Until a load has read the file wholly, the file holds more than the store knows.
    bool fileWhollyRead_ = false;
    bool changed_ = false;
};

template <class Record>
bool TypeStore<Record>::ReadRecords(RecordFileLoad& load, UserPrompts& prompts,
                                    QList<Record>& records) const {
    load.SkipVersion();
    // One working record for all lines: a field that fails keeps the line before's value.
    Record work{};
    while (load.NextRecord()) {
        if (records.size() >= basStoreLimits::kMaxEntries) {
            prompts.ShowInfo(basStoreMessages::TooManyEntriesMessage(path_, kind_.kind));
            load.StopIncomplete();
            return false;
        }
        kind_.readFields(load, work);
        if (load.Declined()) {
            break;
        }
        work.Name.replace(u'~', u'"');
        work.Deleted = false;
        work.ID = qint32(records.size()) + 1;
        records.append(work);
    }
    return true;
}

template <class Record> void TypeStore<Record>::Load() {
    RecordFileLoad load(path_, prompts_);
    const bool opened = load.Open();
    LoadFrom(load, opened);
}

template <class Record> void TypeStore<Record>::LoadBytes(const std::optional<QByteArray>& bytes) {
    RecordFileLoad load(path_, prompts_);
    if (bytes) {
        load.OpenBytes(*bytes);
    }
    LoadFrom(load, bytes.has_value());
}

template <class Record> void TypeStore<Record>::LoadFrom(RecordFileLoad& load, bool opened) {
    slots_ = QList<Record>(1);
    synced_ = QList<std::optional<Record>>(1);
    if (opened) {
        QList<Record> records;
        ReadRecords(load, prompts_, records);
        slots_.reserve(records.size() + 1);
        synced_.reserve(records.size() + 1);
        for (const Record& record : records) {
            slots_.append(record);
            synced_.append(record);
        }
    }
    file_.SetSynced(load.Bytes());
    // An empty file is rewritten like a missing one, or it would be asked about at every start.
    fileWhollyRead_ = load.Complete() || load.NothingToLose();
    changed_ = false;
}

template <class Record> bool TypeStore<Record>::Refresh() {
    const std::optional<QByteArray> bytes = file_.ReadChanged();
    return bytes && MergeFrom(*bytes);
}

template <class Record> bool TypeStore<Record>::MergeFrom(const QByteArray& bytes) {
    SilentPrompts silent;
    RecordFileLoad load(path_, silent);
    load.OpenBytes(bytes);
    QList<Record> theirs;
    ReadRecords(load, silent, theirs);
    if (!load.Complete() && !load.NothingToLose()) {
        // Damaged there: nothing is taken from it, and a save keeps it as a backup.
        fileWhollyRead_ = false;
        return false;
    }
    QHash<QString, qsizetype> theirsByKey;
    basStoreSync::RecordKeys theirKeys;
    for (qsizetype j = 0; j < theirs.size(); ++j) {
        theirsByKey.insert(theirKeys.Next(theirs[j].Name), j);
    }
    QList<bool> taken(theirs.size(), false);
    basStoreSync::RecordKeys baseKeys;
    bool changed = false;
    for (qsizetype i = 1; i < slots_.size(); ++i) {
        if (!synced_[i]) {
            continue;
        }
        const Record base = *synced_[i];
        Record& mine = slots_[i];
        const auto found = theirsByKey.constFind(baseKeys.Next(base.Name));
        if (found == theirsByKey.cend()) {
            // Removed (or renamed) there. A record changed here is kept and written again.
            if (!mine.Deleted && SameContent(mine, base)) {
                mine.Deleted = true;
                changed = true;
            }
            synced_[i].reset();
            continue;
        }
        taken[*found] = true;
        const Record& theirsRecord = theirs[*found];
        if (!mine.Deleted && !SameContent(theirsRecord, base)) {
            Record merged = SameContent(mine, base) ? theirsRecord
                            : kind_.mergeBoth       ? kind_.mergeBoth(base, mine, theirsRecord)
                                                    : mine;
            merged.ID = qint32(i);
            merged.Deleted = false;
            changed = changed || !(merged == mine);
            mine = merged;
        }
        synced_[i] = theirsRecord;
    }
    for (qsizetype j = 0; j < theirs.size(); ++j) {
        if (!taken[j] && Count() < basStoreLimits::kMaxEntries) {
            Record added = theirs[j];
            added.ID = Count() + 1;
            added.Deleted = false;
            slots_.append(added);
            synced_.append(theirs[j]);
            changed = true;
        }
    }
    file_.SetSynced(bytes);
    fileWhollyRead_ = true;
    return changed;
}

template <class Record> QByteArray TypeStore<Record>::Content() const {
    RecordWriter writer;
    writer.Text(QString::fromLatin1(basStoreLimits::kVersion));
    writer.EndLine();
    for (qsizetype i = 1; i < slots_.size(); ++i) {
        if (!slots_[i].Deleted) {
            kind_.writeFields(writer, slots_[i]);
            writer.EndLine();
        }
    }
    return writer.Bytes();
}

template <class Record> bool TypeStore<Record>::Save() {
    QString error;
    bool holdsContent = false;
    if (!file_.SaveStore(
            fileWhollyRead_, changed_, [this](const QByteArray& bytes) { MergeFrom(bytes); },
            [this] { return Content(); }, holdsContent, &error)) {
        prompts_.ShowInfo(basStoreMessages::SaveErrorMessage(kind_.kind, path_, error));
        return false;
    }
    if (holdsContent) {
        for (qsizetype i = 1; i < slots_.size(); ++i) {
            synced_[i] = slots_[i].Deleted ? std::nullopt : std::optional<Record>(slots_[i]);
        }
    }
    return true;
}

template <class Record> void TypeStore<Record>::Fill(ListControl& list) const {
    list.Clear();
    for (qsizetype i = 1; i < slots_.size(); ++i) {
        if (!slots_[i].Deleted) {
            list.AddItem(slots_[i].Name, int(i));
        }
    }
}

template <class Record> bool TypeStore<Record>::Get(Record& record) const {
    if (!HasSlot(record.ID)) {
        return false;
    }
    record = slots_[record.ID];
    return true;
}

template <class Record> bool TypeStore<Record>::Update(const Record& record) {
    if (!HasSlot(record.ID)) {
        return false;
    }
    if (!(slots_[record.ID] == record)) {
        slots_[record.ID] = record;
        changed_ = true;
    }
    return true;
}

template <class Record> bool TypeStore<Record>::Add(Record& record) {
    if (Count() >= basStoreLimits::kMaxEntries) {
        prompts_.ShowInfo(basStoreMessages::StoreFullMessage(kind_.kind));
        return false;
    }
    record.ID = Count() + 1;
    record.Deleted = false;
    slots_.append(record);
    synced_.append(std::nullopt);
    changed_ = true;
    return true;
}

template <class Record> bool TypeStore<Record>::Delete(const Record& record) {
    if (prompts_.AskYesNo(basStoreMessages::DeleteQuestion(kind_.kind)) != UserPrompts::kYes) {
        return false;
    }
    if (!HasSlot(record.ID)) {
        return false;
    }
    if (!slots_[record.ID].Deleted) {
        slots_[record.ID].Deleted = true;
        changed_ = true;
    }
    return true;
}
