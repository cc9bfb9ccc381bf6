// The envelope data file through basEnvelope from memory: see
// StoreRoundTrip.h for what is checked.
#include "StoreRoundTrip.h"
#include "store/RecordNumbers.h"
#include "store/basEnvelope.h"

namespace {

// The file holds at most seven significant digits, so numbers compare as written.
bool SameNumber(float a, float b) {
    return basRecordNumbers::FormatSingle(a) == basRecordNumbers::FormatSingle(b);
}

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
    static bool Same(const Record& a, const Record& b) {
        return a.Name == b.Name && SameNumber(a.Height, b.Height) && SameNumber(a.Width, b.Width) &&
               SameNumber(a.DeliveryLeft, b.DeliveryLeft) &&
               SameNumber(a.DeliveryTop, b.DeliveryTop) && SameNumber(a.ReturnLeft, b.ReturnLeft) &&
               SameNumber(a.ReturnTop, b.ReturnTop);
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
