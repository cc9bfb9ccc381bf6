#include "basFavorites.h"

#include "DataFileWrite.h"
#include "RecordFileLoad.h"
#include "RecordWriter.h"
#include "StoreLimits.h"
#include "StoreMessages.h"
#include "core/UserPrompts.h"

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kBackslashN = QStringLiteral("\\n");

} // namespace

basFavorites::basFavorites(QString favoritesDataFile, UserPrompts& prompts)
    : path_(std::move(favoritesDataFile)), file_(path_), prompts_(prompts) {}

bool basFavorites::SortsBefore(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void basFavorites::SetFavorites(const QStringList& addresses) {
    if (addresses == favorites_) {
        return;
    }
    favorites_ = addresses;
    sorted_ = std::is_sorted(favorites_.cbegin(), favorites_.cend(), &SortsBefore);
    changed_ = true;
}

void basFavorites::ReadAddresses(RecordFileLoad& load, UserPrompts& prompts,
                                 QStringList& addresses) const {
    load.SkipVersion();
    while (load.NextRecord()) {
        if (addresses.size() >= basStoreLimits::kMaxEntries) {
            prompts.ShowInfo(
                basStoreMessages::TooManyEntriesMessage(path_, basStoreMessages::Kind::Favorites));
            load.StopIncomplete();
            break;
        }
        // A failed item is skipped, not replaced by the one before.
        QString item;
        if (load.Text(item)) {
            addresses.append(item.replace(kBackslashN, kCrLf).replace(u'~', u'"'));
        }
    }
}

void basFavorites::LoadFavorites() {
    if (loaded_) {
        return;
    }
    RecordFileLoad load(path_, prompts_);
    const bool opened = load.Open();
    LoadFrom(load, opened);
}

void basFavorites::LoadFavoritesFromBytes(const std::optional<QByteArray>& bytes) {
    if (loaded_) {
        return;
    }
    RecordFileLoad load(path_, prompts_);
    if (bytes) {
        load.OpenBytes(*bytes);
    }
    LoadFrom(load, bytes.has_value());
}

void basFavorites::LoadFrom(RecordFileLoad& load, bool opened) {
    loaded_ = true;
    favorites_.clear();
    if (opened) {
        ReadAddresses(load, prompts_, favorites_);
    }
    // Adding one by one, each to its sorted place after its equals, is a stable sort.
    std::stable_sort(favorites_.begin(), favorites_.end(), &SortsBefore);
    sorted_ = true;
    synced_ = favorites_;
    file_.SetSynced(load.Bytes());
    // An empty file is rewritten like a missing one, or it would be asked about at every start.
    fileWhollyRead_ = load.Complete() || load.NothingToLose();
    changed_ = false;
}

bool basFavorites::RefreshFavorites() {
    if (!loaded_) {
        return false;
    }
    const std::optional<QByteArray> bytes = file_.ReadChanged();
    return bytes && MergeFrom(*bytes);
}

// Removed there and still here: removed. Added there and not here: added, in its sorted
// place. An address removed here stays removed, one added in both is kept once.
bool basFavorites::MergeFrom(const QByteArray& bytes) {
    SilentPrompts silent;
    RecordFileLoad load(path_, silent);
    load.OpenBytes(bytes);
    QStringList theirs;
    ReadAddresses(load, silent, theirs);
    if (!load.Complete() && !load.NothingToLose()) {
        // Damaged there: nothing is taken from it, and a save keeps it as a backup.
        fileWhollyRead_ = false;
        return false;
    }
    bool changed = false;
    for (const QString& removed : basStoreSync::Missing(synced_, theirs)) {
        changed = favorites_.removeOne(removed) || changed;
    }
    for (const QString& added : basStoreSync::Missing(theirs, synced_)) {
        if (!favorites_.contains(added) && favorites_.size() < basStoreLimits::kMaxEntries) {
            Insert(added);
            changed = true;
        }
    }
    synced_ = theirs;
    file_.SetSynced(bytes);
    fileWhollyRead_ = true;
    return changed;
}

QByteArray basFavorites::Content() const {
    RecordWriter writer;
    writer.Text(QString::fromLatin1(basStoreLimits::kVersion));
    writer.EndLine();
    for (const QString& address : favorites_) {
        writer.Text(QString(address).replace(kCrLf, kBackslashN));
        writer.EndLine();
    }
    return writer.Bytes();
}

std::optional<SyncedFile::StoreWrite> basFavorites::PlannedWrite() const {
    if (!loaded_) {
        return std::nullopt;
    }
    return SyncedFile::PlanStoreWrite(fileWhollyRead_, changed_, [this] { return Content(); });
}

bool basFavorites::SaveFavorites() {
    if (!loaded_) {
        return true;
    }
    QString error;
    bool holdsContent = false;
    if (!file_.SaveStore(
            fileWhollyRead_, changed_, [this](const QByteArray& bytes) { MergeFrom(bytes); },
            [this] { return Content(); }, holdsContent, &error)) {
        prompts_.ShowInfo(
            basStoreMessages::SaveErrorMessage(basStoreMessages::Kind::Favorites, path_, error));
        return false;
    }
    if (holdsContent) {
        synced_ = favorites_;
    }
    return true;
}

bool basFavorites::IsFavorite(const QString& address) const {
    return favorites_.contains(address, Qt::CaseSensitive);
}

bool basFavorites::AddFavorite(const QString& address) {
    if (favorites_.size() >= basStoreLimits::kMaxEntries) {
        prompts_.ShowInfo(basStoreMessages::FavoritesFullMessage());
        return false;
    }
    Insert(address);
    changed_ = true;
    return true;
}

void basFavorites::Insert(const QString& address) {
    if (sorted_) {
        // The new address bubbles up past every greater one and stops behind its equals.
        const auto place =
            std::upper_bound(favorites_.cbegin(), favorites_.cend(), address, &SortsBefore);
        favorites_.insert(place - favorites_.cbegin(), address);
    } else {
        favorites_.append(address);
        std::stable_sort(favorites_.begin(), favorites_.end(), &SortsBefore);
        sorted_ = true;
    }
}
