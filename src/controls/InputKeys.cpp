#include "InputKeys.h"

#include "AnsiCodePage.h"

namespace InputKeys {

int FilterTypedCode(int code, bool numbersOnly, bool uppercaseOnly) {
    if (numbersOnly) {
        const bool passes = code < 32 || (code >= '0' && code <= '9') || code == '.' ||
                            code == ',' || code == '-' || code == '$' || code > 128;
        if (!passes) {
            code = 0;
        }
    }
    if (uppercaseOnly) {
        code = AnsiCodePage::UpperCode(code);
    }
    return code;
}

WordDelete DeleteWordRight(const QString& text, int caret) {
    const int length = int(text.size());
    const int s = qBound(0, caret, length);
    // Positions are counted from 1: scanning starts past the character after the caret.
    int i = s + 2;
    bool seenSpace = false;
    for (; i <= length; ++i) {
        const QChar c = text[i - 1];
        if (c != u' ' && seenSpace) {
            break;
        }
        if (c == u' ') {
            seenSpace = true;
        }
    }
    if (i > length) {
        i = length + 1;
    }
    return {text.left(s) + text.mid(i - 1), s};
}

} // namespace InputKeys
