// The envelope data file through basEnvelope from memory: see
// StoreRoundTrip.h for what is checked.
#include "StoreRoundTrip.h"
#include "store/basEnvelope.h"

namespace {

struct EnvelopeOps {
    using Record = EnvelopeType;
    using Store = basEnvelope;
    static void Load(Store& store, const std::optional<QByteArray>& bytes) {
        store.LoadEnvelopeTypesFromBytes(bytes);
    }
    static std::optional<SyncedFile::StoreWrite> Planned(const Store& store) {
        return store.PlannedWrite();
    }
    static QList<Record> Items(const Store& store) { return store.EnvelopeTypes().mid(1); }
    static void Put(Store& store, const QList<Record>& records) {
        for (Record record : records) {
            FUZZ_CHECK(store.AddEnvelopeType(record));
        }
    }
    static bool Inexact(const Record& a) {
        return fuzz::AnyInexact(
            {a.Height, a.Width, a.DeliveryLeft, a.DeliveryTop, a.ReturnLeft, a.ReturnTop});
    }
    static bool Same(const Record& a, const Record& b) {
        return a.Name == b.Name && fuzz::SameWrittenNumber(a.Height, b.Height) &&
               fuzz::SameWrittenNumber(a.Width, b.Width) &&
               fuzz::SameWrittenNumber(a.DeliveryLeft, b.DeliveryLeft) &&
               fuzz::SameWrittenNumber(a.DeliveryTop, b.DeliveryTop) &&
               fuzz::SameWrittenNumber(a.ReturnLeft, b.ReturnLeft) &&
               fuzz::SameWrittenNumber(a.ReturnTop, b.ReturnTop);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRoundTrip<EnvelopeOps>(data, size);
    return 0;
}
