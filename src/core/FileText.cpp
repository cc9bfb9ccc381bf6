#include "FileText.h"

#include <QStringDecoder>
#include <array>

namespace basText {

namespace {

// Windows-1252 characters for the bytes 0x80 to 0x9F; the unassigned ones keep their value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

} // namespace

QChar Windows1252Char(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return QChar(kHighControlRange[byte - 0x80]);
    }
    return QChar(char16_t(byte));
}

int Windows1252Code(QChar ch) {
    const char16_t u = ch.unicode();
    for (int i = 0; i < int(kHighControlRange.size()); ++i) {
        if (kHighControlRange[std::size_t(i)] == u) {
            return 0x80 + i;
        }
    }
    // Latin-1 outside 0x80-0x9F is the same in the code page.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return u;
    }
    return -1;
}

QString DecodeFileText(const QByteArray& bytes) {
    // Stateless, so that a sequence cut off at the end counts as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    text.clear();
    text.reserve(bytes.size());
    for (char byte : bytes) {
        text.append(Windows1252Char(static_cast<unsigned char>(byte)));
    }
    return text;
}

} // namespace basText
