#include "ListText.h"

#include "AddressList.h"
#include "core/FileText.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <array>
#include <optional>

namespace listtext {

namespace {

bool StartsWith(const QByteArray& bytes, const char* prefix, qsizetype size) {
    return bytes.size() >= size && bytes.first(size) == QByteArrayView(prefix, size);
}

struct Unicode {
    QStringDecoder::Encoding encoding;
    qsizetype bom; // bytes of byte-order mark to skip
};

std::optional<Unicode> ByteOrderMark(const QByteArray& bytes) {
    // UTF-32 LE's mark begins with UTF-16 LE's, so it is tried first.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00", 4)) {
        return Unicode{QStringDecoder::Utf32LE, 4};
    }
    if (StartsWith(bytes, "\x00\x00\xFE\xFF", 4)) {
        return Unicode{QStringDecoder::Utf32BE, 4};
    }
    if (StartsWith(bytes, "\xFF\xFE", 2)) {
        return Unicode{QStringDecoder::Utf16LE, 2};
    }
    if (StartsWith(bytes, "\xFE\xFF", 2)) {
        return Unicode{QStringDecoder::Utf16BE, 2};
    }
    return std::nullopt;
}

// UTF-16 or UTF-32 without a mark: text in Latin script leaves NUL bytes at fixed places
// of each code unit (UTF-16 LE "A" is 41 00, UTF-32 BE is 00 00 00 41). Judged on the
// first 4 KiB; other NUL patterns are binary.
std::optional<Unicode> NulPattern(const QByteArray& bytes) {
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(3);
    if (n < 4) {
        return std::nullopt;
    }
    std::array<qsizetype, 4> zeros{};
    for (qsizetype i = 0; i < n; ++i) {
        zeros[size_t(i % 4)] += bytes.at(i) == '\0' ? 1 : 0;
    }
    if (zeros[0] + zeros[1] + zeros[2] + zeros[3] == 0) {
        return std::nullopt;
    }
    const qsizetype quarter = n / 4;
    const auto mostly = [&](qsizetype count) { return count * 10 >= quarter * 9; };
    const auto seldom = [&](qsizetype count) { return count * 10 <= quarter; };
    if (mostly(zeros[2]) && mostly(zeros[3]) && seldom(zeros[0])) {
        return Unicode{QStringDecoder::Utf32LE, 0};
    }
    if (mostly(zeros[0]) && mostly(zeros[1]) && seldom(zeros[3])) {
        return Unicode{QStringDecoder::Utf32BE, 0};
    }
    const qsizetype evenZeros = zeros[0] + zeros[2];
    const qsizetype oddZeros = zeros[1] + zeros[3];
    // A quarter of the code units or more in the Latin range, and about no NUL on the other
    // side.
    if (oddZeros * 4 >= n / 2 && evenZeros * 100 <= n / 2) {
        return Unicode{QStringDecoder::Utf16LE, 0};
    }
    if (evenZeros * 4 >= n / 2 && oddZeros * 100 <= n / 2) {
        return Unicode{QStringDecoder::Utf16BE, 0};
    }
    return std::nullopt;
}

// Formats that are never text, by their first bytes: ZIP (.xlsx, .ods, .docx), the older
// Office files, PDF, PNG, JPEG, GIF.
bool HasBinarySignature(const QByteArray& bytes) {
    return StartsWith(bytes, "PK\x03\x04", 4) || StartsWith(bytes, "\xD0\xCF\x11\xE0", 4) ||
           StartsWith(bytes, "%PDF-", 5) || StartsWith(bytes, "\x89PNG", 4) ||
           StartsWith(bytes, "\xFF\xD8\xFF", 3) || StartsWith(bytes, "GIF8", 4);
}

bool IsControl(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

[[noreturn]] void NotText() {
    throw ListParseError{0, QCoreApplication::translate("AddressList", kNotText)};
}

} // namespace

DecodedText Decode(const QByteArray& bytes) {
    if (HasBinarySignature(bytes)) {
        NotText();
    }
    DecodedText decoded;
    QString& text = decoded.text;
    std::optional<Unicode> unicode = ByteOrderMark(bytes);
    if (!unicode) {
        unicode = NulPattern(bytes);
    }
    if (unicode) {
        // Whole code units only: an odd byte at the end is no UTF-16 or UTF-32 text.
        const bool wide = unicode->encoding == QStringDecoder::Utf32LE ||
                          unicode->encoding == QStringDecoder::Utf32BE;
        if ((bytes.size() - unicode->bom) % (wide ? 4 : 2) != 0) {
            NotText();
        }
        QStringDecoder decoder(unicode->encoding, QStringDecoder::Flag::Stateless);
        text = decoder.decode(QByteArrayView(bytes).sliced(unicode->bom));
        if (decoder.hasError()) {
            NotText();
        }
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        decoded.encoding = Encoding::Unicode;
    } else {
        text = basText::DecodeFileText(bytes);
        // One character a byte: Windows-1252 (or ASCII, the same either way).
        decoded.encoding = text.size() == bytes.size() ? Encoding::Windows1252 : Encoding::Utf8;
    }
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F) {
            NotText();
        }
    }
    return decoded;
}

QString WithoutControls(const QString& text) {
    QString clean = text;
    for (QChar& c : clean) {
        if (IsControl(c) && c != u'\n' && c != u'\r') {
            c = u' ';
        }
    }
    return clean;
}

} // namespace listtext
