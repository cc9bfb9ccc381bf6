#include "SyncedFile.h"

#include "core/DataFileLock.h"
#include "DataFileWrite.h"

std::optional<QByteArray> SyncedFile::ReadChanged() const {
    QByteArray bytes;
    bool exists = false;
    QString error;
    if (!basDataFile::ReadDataFile(path_, bytes, exists, &error) || !exists || bytes == synced_) {
        return std::nullopt;
    }
    return bytes;
}

bool SyncedFile::Save(const SaveSteps& steps, QString* error) {
    const DataFileLock lock(path_);
    if (!lock.Locked()) {
        *error = lock.Error();
        return false;
    }
    QByteArray disk;
    bool exists = false;
    QString readError;
    // A file that cannot be read now is replaced (kept as a backup when asked), as before.
    const bool read = basDataFile::ReadDataFile(path_, disk, exists, &readError);
    if (read && exists && disk != synced_) {
        steps.merge(disk);
    }
    const std::optional<QByteArray> content = steps.content();
    if (!content) {
        return true;
    }
    if (!(read && exists && disk == *content)) {
        if (!basDataFile::WriteDataFile(path_, *content, steps.keepBackup(), error)) {
            return false;
        }
    }
    synced_ = *content;
    return true;
}

std::optional<SyncedFile::StoreWrite>
SyncedFile::PlanStoreWrite(bool fileWhollyRead, bool changed,
                           const std::function<QByteArray()>& content) {
    if (!fileWhollyRead && !changed) {
        return std::nullopt;
    }
    return StoreWrite{content(), !fileWhollyRead};
}

bool SyncedFile::SaveStore(bool& fileWhollyRead, bool& changed,
                           const std::function<void(const QByteArray& bytes)>& merge,
                           const std::function<QByteArray()>& content, bool& holdsContent,
                           QString* error) {
    holdsContent = false;
    // Planned after the merge, which may find the file damaged.
    std::optional<StoreWrite> plan;
    const bool saved = Save({merge,
                             [&]() -> std::optional<QByteArray> {
                                 plan = PlanStoreWrite(fileWhollyRead, changed, content);
                                 if (!plan) {
                                     return std::nullopt;
                                 }
                                 return plan->bytes;
                             },
                             [&] { return plan && plan->keepBackup; }},
                            error);
    if (saved && (fileWhollyRead || changed)) {
        holdsContent = true;
        fileWhollyRead = true;
        changed = false;
    }
    return saved;
}

namespace basStoreSync {

QStringList Missing(const QStringList& a, const QStringList& b) {
    QHash<QString, int> left;
    for (const QString& text : b) {
        ++left[text];
    }
    QStringList missing;
    for (const QString& text : a) {
        int& count = left[text];
        if (count > 0) {
            --count;
        } else {
            missing.append(text);
        }
    }
    return missing;
}

} // namespace basStoreSync
