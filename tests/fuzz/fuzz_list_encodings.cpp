// An address file whose bytes are valid UTF-8, read as they are and again written as UTF-16
// with a byte-order mark, under any of the names that tell its kind. Checked beyond "no
// crash": what reads in UTF-8 reads the same in UTF-16. As the second read runs
// on the same reader after the first, it also shows that reading leaves nothing behind that
// changes the next read.
#include "ListFuzzChecks.h"
#include "ListReadOnce.h"

#include <QStringDecoder>
#include <QStringEncoder>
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

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // (NUL bytes may make it UTF-16 or UTF-32 by their pattern: then it is not UTF-8.)
    if (utf8.hasError() || text.startsWith(QChar(0xFEFF)) || bytes.contains('\0')) {
        return 0;
    }
    // (Refused bytes may be refused for what they look like, a picture's signature say,
    // which their UTF-16 form no longer shows: only what is read is compared.)
    const std::optional<AddressList> list = fuzz::TryReadList(bytes, name);
    if (!list) {
        return 0;
    }
    fuzz::CheckAddresses(*list);
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const std::optional<AddressList> wide = fuzz::TryReadList(utf16.encode(text), name);
    FUZZ_CHECK(wide.has_value());
    FUZZ_CHECK(wide->addresses == list->addresses && wide->skipped == list->skipped);
    return 0;
}
