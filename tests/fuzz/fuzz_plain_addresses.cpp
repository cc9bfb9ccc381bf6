// The plain-text reader over any text. Checked beyond "no crash": every address is clean
// lines (ListFuzzChecks.h) and, taken together, they are exactly the text's lines that are
// not blank, trimmed, in order: nothing is lost, nothing made up.
#include "ListFuzzChecks.h"
#include "lists/AddressLayout.h"
#include "lists/PlainTextAddresses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Control characters are the decoder's business (the file is refused before this).
    for (QChar& c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r') {
            c = u'x';
        } else if (c.unicode() >= 0x7F && c.unicode() <= 0x9F) {
            c = u'x';
        }
    }
    const AddressList list = plaintextaddresses::Read(text);
    fuzz::CheckAddresses(list);
    FUZZ_CHECK(fuzz::AllLines(list) == addresslayout::TextLines(text));
    return 0;
}
