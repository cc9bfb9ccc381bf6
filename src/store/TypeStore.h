#pragma once

#include "DataFileWrite.h"
#include "RecordFileLoad.h"
#include "RecordWriter.h"
#include "StoreLimits.h"
#include "StoreMessages.h"
#include "core/ListControl.h"
#include "core/UserPrompts.h"

#include <QList>
#include <QString>

// What tells one kind of stored type from another: its texts and its fields on a line.
template <class Record> struct TypeStoreKind {
    QString deleteQuestion; // asked before a delete
    QString saveWhat;       // "envelope": "Unable to save envelope data to ..."
    QString plural;         // "envelope types", in the messages about a full store
    void (*readFields)(RecordFileLoad& load, Record& record);
    void (*writeFields)(RecordWriter& writer, const Record& record);
};

// A collection of types in numbered slots with its data file. Slot 0 always exists and is
// never listed or saved; slot i holds the type whose ID is i. A deleted type keeps its
// slot for the run and drops out of the file at the next save.
//
// A file that was not read wholly (a read failure, or reading stopped) is not overwritten
// silently: an unchanged store leaves it as it was, a changed one keeps the old file as a
// backup before writing.
template <class Record> class TypeStore {
public:
    TypeStore(QString path, UserPrompts& prompts, TypeStoreKind<Record> kind)
        : path_(std::move(path)), prompts_(prompts), kind_(std::move(kind)) {}

    void Load();
    bool Save();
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

    QString path_;
    UserPrompts& prompts_;
    TypeStoreKind<Record> kind_;
    QList<Record> slots_ = QList<Record>(1);
    // Until a load has read the file wholly, the file holds more than the store knows.
    bool fileWhollyRead_ = false;
    bool changed_ = false;
};

template <class Record> void TypeStore<Record>::Load() {
    slots_ = QList<Record>(1);
    RecordFileLoad load(path_, prompts_);
    if (load.Open()) {
        load.SkipVersion();
        // One working record for all lines: a field that fails keeps the line before's value.
        Record work{};
        while (load.NextRecord()) {
            if (Count() >= basStoreLimits::kMaxEntries) {
                prompts_.ShowInfo(basStoreMessages::TooManyEntriesMessage(path_, kind_.plural));
                load.StopIncomplete();
                break;
            }
            kind_.readFields(load, work);
            if (load.Declined()) {
                break;
            }
            work.Name.replace(u'~', u'"');
            work.Deleted = false;
            work.ID = Count() + 1;
            slots_.append(work);
        }
    }
    // An empty file is rewritten like a missing one, or it would be asked about at every start.
    fileWhollyRead_ = load.Complete() || load.NothingToLose();
    changed_ = false;
}

template <class Record> bool TypeStore<Record>::Save() {
    if (!fileWhollyRead_ && !changed_) {
        return true;
    }
    RecordWriter writer;
    writer.Text(QString::fromLatin1(basStoreLimits::kVersion));
    writer.EndLine();
    for (qsizetype i = 1; i < slots_.size(); ++i) {
        if (!slots_[i].Deleted) {
            kind_.writeFields(writer, slots_[i]);
            writer.EndLine();
        }
    }
    QString error;
    if (!basDataFile::WriteDataFile(path_, writer.Bytes(), !fileWhollyRead_, &error)) {
        prompts_.ShowInfo(basStoreMessages::SaveErrorMessage(kind_.saveWhat, path_, error));
        return false;
    }
    fileWhollyRead_ = true;
    changed_ = false;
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
        prompts_.ShowInfo(basStoreMessages::StoreFullMessage(kind_.plural));
        return false;
    }
    record.ID = Count() + 1;
    record.Deleted = false;
    slots_.append(record);
    changed_ = true;
    return true;
}

template <class Record> bool TypeStore<Record>::Delete(const Record& record) {
    if (prompts_.AskYesNo(kind_.deleteQuestion) != UserPrompts::kYes) {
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
