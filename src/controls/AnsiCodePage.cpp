#include "AnsiCodePage.h"

#include "core/FileText.h"

namespace AnsiCodePage {
int CodeOf(QChar ch) {
    // A character the code page lacks passes as its own Unicode value, always above 128.
    const int code = basText::Windows1252Code(ch);
    return code >= 0 ? code : ch.unicode();
}

QChar CharOf(int code) {
    if (code >= 0 && code <= 0xFF) {
        return basText::Windows1252Char(static_cast<unsigned char>(code));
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
