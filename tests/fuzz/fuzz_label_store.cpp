// The label data file through basLabel from memory: see
// StoreRoundTrip.h for what is checked.
#include "StoreRoundTrip.h"
#include "store/basLabel.h"

namespace {

struct LabelOps {
    using Record = LabelType;
    using Store = basLabel;
    static void Load(Store& store, const std::optional<QByteArray>& bytes) {
        store.LoadLabelTypesFromBytes(bytes);
    }
    static std::optional<SyncedFile::StoreWrite> Planned(const Store& store) {
        return store.PlannedWrite();
    }
    static QList<Record> Items(const Store& store) { return store.LabelTypes().mid(1); }
    static void Put(Store& store, const QList<Record>& records) {
        for (Record record : records) {
            FUZZ_CHECK(store.AddLabelType(record));
        }
    }
    static bool Inexact(const Record& a) {
        return fuzz::AnyInexact(
            {a.TopMargin, a.LeftMargin, a.Height, a.Width, a.StartColumn, a.StartRow});
    }
    static bool Same(const Record& a, const Record& b) {
        return a.Name == b.Name && a.Columns == b.Columns && a.Rows == b.Rows &&
               fuzz::SameWrittenNumber(a.TopMargin, b.TopMargin) &&
               fuzz::SameWrittenNumber(a.LeftMargin, b.LeftMargin) &&
               fuzz::SameWrittenNumber(a.Height, b.Height) &&
               fuzz::SameWrittenNumber(a.Width, b.Width) &&
               fuzz::SameWrittenNumber(a.StartColumn, b.StartColumn) &&
               fuzz::SameWrittenNumber(a.StartRow, b.StartRow);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRoundTrip<LabelOps>(data, size);
    return 0;
}
