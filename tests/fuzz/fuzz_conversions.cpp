// The input box conversions over any text: ParseNumber and ParseDate give finite numbers;
// FormatPhone and FormatNineDigit only arrange the text around its digits, so the digits
// of the result are the digits of the input, in order.
#include "FuzzSupport.h"
#include "controls/InputConversions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

QString DigitsOf(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    FUZZ_CHECK(std::isfinite(InputConversions::ParseNumber(text)));
    FUZZ_CHECK(std::isfinite(InputConversions::ParseDate(text)));

    const QString digits = DigitsOf(text);
    FUZZ_CHECK(DigitsOf(InputConversions::FormatPhone(text)) == digits);
    FUZZ_CHECK(DigitsOf(InputConversions::FormatNineDigit(text)) == digits);
    return 0;
}
