// The favorites data file through basFavorites from memory: see
// StoreRoundTrip.h for what is checked.
#include "StoreRoundTrip.h"
#include "store/basFavorites.h"

namespace {

struct FavoritesOps {
    using Record = QString;
    using Store = basFavorites;
    static void Load(Store& store, const std::optional<QByteArray>& bytes) {
        store.LoadFavoritesFromBytes(bytes);
    }
    static std::optional<SyncedFile::StoreWrite> Planned(const Store& store) {
        return store.PlannedWrite();
    }
    static QList<Record> Items(const Store& store) { return store.Favorites(); }
    static void Put(Store& store, const QList<Record>& records) { store.SetFavorites(records); }
    static bool Same(const Record& a, const Record& b) { return a == b; }
    static bool Inexact(const Record&) { return false; } // favorites hold no numbers
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRoundTrip<FavoritesOps>(data, size);
    return 0;
}
