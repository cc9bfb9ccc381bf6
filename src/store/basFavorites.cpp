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
const QString kPlural = QStringLiteral("favorites");

} // namespace

basFavorites::basFavorites(QString favoritesDataFile, UserPrompts& prompts)
    : path_(std::move(favoritesDataFile)), prompts_(prompts) {}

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

void basFavorites::LoadFavorites() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    favorites_.clear();
    RecordFileLoad load(path_, prompts_);
    if (load.Open()) {
        load.SkipVersion();
        while (load.NextRecord()) {
            if (favorites_.size() >= basStoreLimits::kMaxEntries) {
                prompts_.ShowInfo(basStoreMessages::TooManyEntriesMessage(path_, kPlural));
                load.StopIncomplete();
                break;
            }
            // A failed item is skipped, not replaced by the one before.
            QString item;
            if (load.Text(item)) {
                favorites_.append(item.replace(kBackslashN, kCrLf).replace(u'~', u'"'));
            }
        }
    }
    // Adding one by one, each to its sorted place after its equals, is a stable sort.
    std::stable_sort(favorites_.begin(), favorites_.end(), &SortsBefore);
    sorted_ = true;
    // An empty file is rewritten like a missing one, or it would be asked about at every start.
    fileWhollyRead_ = load.Complete() || load.NothingToLose();
    changed_ = false;
}

bool basFavorites::SaveFavorites() {
    if (!loaded_ || (!fileWhollyRead_ && !changed_)) {
        return true;
    }
    RecordWriter writer;
    writer.Text(QString::fromLatin1(basStoreLimits::kVersion));
    writer.EndLine();
    for (const QString& address : favorites_) {
        writer.Text(QString(address).replace(kCrLf, kBackslashN));
        writer.EndLine();
    }
    QString error;
    if (!basDataFile::WriteDataFile(path_, writer.Bytes(), !fileWhollyRead_, &error)) {
        prompts_.ShowInfo(basStoreMessages::SaveErrorMessage(kPlural, path_, error));
        return false;
    }
    fileWhollyRead_ = true;
    changed_ = false;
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
    changed_ = true;
    return true;
}
