#include "AnsiCodePage.h"

#include <array>

namespace AnsiCodePage {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unused bytes,
// which map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

int CodeOf(QChar ch) {
    const char16_t u = ch.unicode();
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[size_t(i)] == u) {
            return 0x80 + i;
        }
    }
    // ASCII, Latin-1 and the five unused bytes keep their values; so does any character the
    // code page lacks, which is how it passes as a code above 128.
    return u;
}

QChar CharOf(int code) {
    if (code >= 0x80 && code <= 0x9F && kHighControls[size_t(code - 0x80)] != 0) {
        return QChar(kHighControls[size_t(code - 0x80)]);
    }
    return QChar(char16_t(code));
}

int UpperCode(int code) {
    if (code <= 0) {
        return code;
    }
    const QChar ch = CharOf(code);
    const QChar upper = ch.toUpper();
    if (upper == ch) {
        return code;
    }
    const int upperCode = CodeOf(upper);
    // A code page character stays in the code page: an upper form outside it is refused.
    if (code <= 0xFF && upperCode > 0xFF) {
        return code;
    }
    return upperCode;
}

} // namespace AnsiCodePage
