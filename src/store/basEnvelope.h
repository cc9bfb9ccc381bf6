#pragma once

#include "EnvelopeType.h"
#include "TypeStore.h"

#include <QList>
#include <QString>

class ListControl;
class UserPrompts;

// The user's envelope types, read from their file when the main window loads and written
// whenever they change; other processes' changes are merged (TypeStore). IDs are slot numbers,
// valid for one run.
class basEnvelope {
public:
    // envelopeDataFile: DataPaths::EnvelopeDataFile.
    basEnvelope(QString envelopeDataFile, UserPrompts& prompts);

    // Empties the collection and reads the file; a missing file gives an empty collection.
    void LoadEnvelopeTypes();
    // The same from the bytes a data file holds, or nothing for a missing file, with no file
    // read (the file's own reading is LoadEnvelopeTypes's).
    void LoadEnvelopeTypesFromBytes(const std::optional<QByteArray>& bytes);
    // Writes the file. A file that the last load did not read wholly is left as it was when
    // nothing changed, else first kept as "<file>.bak". False, after the save-error message,
    // when writing failed; the old file is then whole.
    bool SaveEnvelopeTypes();
    // What SaveEnvelopeTypes writes when no other process has changed the file since: nothing when
    // it leaves the file as it is.
    std::optional<SyncedFile::StoreWrite> PlannedWrite() const { return store_.PlannedWrite(); }
    // Takes what another process stored since the last load or save, without writing. True
    // when the collection changed.
    bool RefreshEnvelopeTypes();
    // Clears the list and adds every type not deleted, in slot order, its ID as item data.
    void FillEnvelopeTypeList(ListControl& list) const;
    // By type.ID: copies the stored record into type. False for an ID past the last slot.
    bool GetEnvelopeType(EnvelopeType& type) const;
    // Stores the whole record in slot type.ID. False for an ID past the last slot.
    bool UpdateEnvelopeType(const EnvelopeType& type);
    // Stores type in a new slot and sets its ID. False only when the store is full (then a
    // message has been shown and nothing changed).
    bool AddEnvelopeType(EnvelopeType& type);
    // Asks first; marks slot type.ID deleted. False for No or an ID past the last slot.
    bool DeleteEnvelopeType(const EnvelopeType& type);
    // An empty record: ID 0, empty name, every number 0, not deleted.
    static void InitEnvelopeType(EnvelopeType& type);

    // Slots 0 to count, slot 0 an empty record that is never listed or saved.
    const QList<EnvelopeType>& EnvelopeTypes() const { return store_.Slots(); }
    int Count() const { return store_.Count(); }

private:
    TypeStore<EnvelopeType> store_;
};
