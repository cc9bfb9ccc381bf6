// An address file of any bytes under any of the names that tell its kind: told apart,
// decoded and read, or refused with a message. Checked beyond "no crash":
// - every address is clean lines (ListFuzzChecks.h);
// - reading the same bytes again gives the same addresses;
// - text that reads as UTF-8 reads the same when written as UTF-16 with a byte-order mark;
// - bytes in UTF-16 or UTF-32 of an odd length are refused, never read in part.
#include "ListFuzzChecks.h"
#include "lists/AddressListReader.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

std::optional<AddressList> TryRead(const QByteArray& bytes, const QString& name) {
    try {
        return addresslist::ReadBytes(bytes, name);
    } catch (const AddressListError& error) {
        FUZZ_CHECK(!error.Message().isEmpty());
        FUZZ_CHECK(error.File() == name);
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const char* const kNames[] = {"list.csv", "list.txt", "cards.vcf", "standard input"};
    const QString name = QString::fromLatin1(kNames[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const std::optional<AddressList> list = TryRead(bytes, name);
    const std::optional<AddressList> again = TryRead(bytes, name);
    FUZZ_CHECK(list.has_value() == again.has_value());
    if (bytes.startsWith("\xFF\xFE") && !bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4)) &&
        bytes.size() % 2 != 0) {
        FUZZ_CHECK(!list.has_value()); // UTF-16 by its mark, a byte cut off
    }
    if (!list) {
        return 0;
    }
    fuzz::CheckAddresses(*list);
    FUZZ_CHECK(list->addresses == again->addresses && list->skipped == again->skipped);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // (NUL bytes may make it UTF-16 or UTF-32 by their pattern: then it is not UTF-8.)
    if (!utf8.hasError() && !text.startsWith(QChar(0xFEFF)) && !bytes.contains('\0')) {
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        const std::optional<AddressList> wide = TryRead(utf16.encode(text), name);
        FUZZ_CHECK(wide.has_value());
        FUZZ_CHECK(wide->addresses == list->addresses);
    }
    return 0;
}
