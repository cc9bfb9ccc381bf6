// The vCard reader over any text; the first byte says how the file's bytes were read (a
// CHARSET is applied again only to a file read a byte a character). Checked beyond "no
// crash": every address is clean lines (ListFuzzChecks.h; a quoted-printable value may
// still hold control characters here, which the file reader takes out), and there are no
// more addresses and skipped cards than BEGIN and END line pairs could make.
#include "ListFuzzChecks.h"
#include "lists/VCardAddresses.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const listtext::Encoding encoding = data[0] % 3 == 0   ? listtext::Encoding::Utf8
                                        : data[0] % 3 == 1 ? listtext::Encoding::Windows1252
                                                           : listtext::Encoding::Unicode;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    AddressList list;
    try {
        list = vcardaddresses::Read(text, encoding);
    } catch (const ListParseError& error) {
        FUZZ_CHECK(error.line >= 1 && !error.message.isEmpty());
        return 0;
    }
    fuzz::CheckAddresses(list, true);
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    FUZZ_CHECK(2 * (list.addresses.size() + list.skipped) <= text.split(kBreak).size());
    return 0;
}
