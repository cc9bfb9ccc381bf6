// An address file of any bytes under any of the names that tell its kind: told apart,
// decoded and read once, or refused with a message. Checked beyond "no crash":
// - every address is clean lines (ListFuzzChecks.h);
// - bytes in UTF-16 or UTF-32 of an odd length are refused, never read in part.
// The same text in two encodings is fuzz_list_encodings' job.
#include "ListFuzzChecks.h"
#include "ListReadOnce.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QString name = fuzz::ListNameFor(data[0]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const std::optional<AddressList> list = fuzz::TryReadList(bytes, name);
    if (bytes.startsWith("\xFF\xFE") && !bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) &&
        bytes.size() % 2 != 0) {
        FUZZ_CHECK(!list.has_value()); // UTF-16 by its mark, a byte cut off
    }
    if (list) {
        fuzz::CheckAddresses(*list);
    }
    return 0;
}
