#pragma once

#include "LabelType.h"
#include "TypeStore.h"

#include <QList>
#include <QString>

class ListControl;
class UserPrompts;

// The user's label sheet types, read from their file when the main window loads and written
// whenever they change; other processes' changes are merged (TypeStore). IDs are slot numbers,
// valid for one run. Each type also keeps the column and row where its partly used sheet continues.
class basLabel {
public:
    // labelDataFile: DataPaths::LabelDataFile.
    basLabel(QString labelDataFile, UserPrompts& prompts);

    // Empties the collection and reads the file; a missing file gives an empty collection.
    void LoadLabelTypes();
    // The same from the bytes a data file holds, or nothing for a missing file, with no file
    // read (the file's own reading is LoadLabelTypes's).
    void LoadLabelTypesFromBytes(const std::optional<QByteArray>& bytes);
    // Writes the file. A file that the last load did not read wholly is left as it was when
    // nothing changed, else first kept as "<file>.bak". False, after the save-error message,
    // when writing failed; the old file is then whole.
    bool SaveLabelTypes();
    // What SaveLabelTypes writes when no other process has changed the file since: nothing when
    // it leaves the file as it is.
    std::optional<SyncedFile::StoreWrite> PlannedWrite() const { return store_.PlannedWrite(); }
    // Takes what another process stored since the last load or save (a list run's next
    // start position, added types), without writing. True when the collection changed.
    bool RefreshLabelTypes();
    // Clears the list and adds every type not deleted, in slot order, its ID as item data.
    void FillLabelTypeList(ListControl& list) const;
    // By type.ID: copies the stored record into type. False for an ID past the last slot.
    bool GetLabelType(LabelType& type) const;
    // Stores the whole record in slot type.ID. False for an ID past the last slot.
    bool UpdateLabelType(const LabelType& type);
    // Stores type in a new slot and sets its ID. False only when the store is full (then a
    // message has been shown and nothing changed).
    bool AddLabelType(LabelType& type);
    // Asks first; marks slot type.ID deleted. False for No or an ID past the last slot.
    bool DeleteLabelType(const LabelType& type);
    // A fresh record: ID 0, empty name, sizes 0, StartColumn 1 and StartRow 1, not deleted.
    static void InitLabelType(LabelType& type);

    // Slots 0 to count, slot 0 an empty record that is never listed or saved.
    const QList<LabelType>& LabelTypes() const { return store_.Slots(); }
    int Count() const { return store_.Count(); }

private:
    TypeStore<LabelType> store_;
};
