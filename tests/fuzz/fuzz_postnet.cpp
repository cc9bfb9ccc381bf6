// PostnetDigits over any address: empty, or the 5 or 9 ZIP digits and a check digit that
// brings the digit sum to a multiple of ten; its bar pattern is empty or 32 or 52 bars.
#include "FuzzSupport.h"
#include "print/PostnetGenerator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace basPostnetGenerator;
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString digits = PostnetDigits(address);
    FUZZ_CHECK(IsAllDigits(digits));
    FUZZ_CHECK(digits.isEmpty() || digits.size() == 6 || digits.size() == 10);
    int sum = 0;
    for (QChar digit : digits) {
        sum += digit.unicode() - u'0';
    }
    FUZZ_CHECK(sum % 10 == 0);

    const QString bars = PostnetBarPattern(digits);
    FUZZ_CHECK(bars.isEmpty() == digits.isEmpty());
    FUZZ_CHECK(bars.isEmpty() || bars.size() == 32 || bars.size() == 52);
    for (QChar bar : bars) {
        FUZZ_CHECK(bar == u'|' || bar == u'.');
    }
    return 0;
}
