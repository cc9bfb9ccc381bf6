#include "RecordNumbers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace basRecordNumbers {

int FormatSingleInto(float value, SingleText& text) {
    char* const plain = text.data();
    if (!std::isfinite(value) || value == 0.0f) {
        plain[0] = '0';
        return 1;
    }
    // Scientific notation with six decimals rounds to seven significant digits ("-d.ddddddeX");
    // the digits are then placed around the point by hand, so no locale is involved. Built in
    // buffers: the stores format every number of every record this way.
    char scientific[32];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, double(value),
                                      std::chars_format::scientific, 6);
    const char* mantissa = scientific;
    const bool negative = *mantissa == '-';
    if (negative) {
        ++mantissa;
    }
    char digits[7] = {mantissa[0], mantissa[2], mantissa[3], mantissa[4],
                      mantissa[5], mantissa[6], mantissa[7]};
    int count = 7;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    // Then 'e', the exponent's sign and its digits.
    const bool negativeExponent = mantissa[9] == '-';
    int exponent = 0;
    for (const char* digit = mantissa + 10; digit < result.ptr; ++digit) {
        exponent = exponent * 10 + (*digit - '0');
    }
    if (negativeExponent) {
        exponent = -exponent;
    }
    const int point = exponent + 1; // digits before the decimal point

    int length = 0;
    if (negative) {
        plain[length++] = '-';
    }
    if (point <= 0) {
        plain[length++] = '0';
        plain[length++] = '.';
        std::memset(plain + length, '0', std::size_t(-point));
        length += -point;
        std::memcpy(plain + length, digits, std::size_t(count));
        length += count;
    } else if (point >= count) {
        std::memcpy(plain + length, digits, std::size_t(count));
        length += count;
        std::memset(plain + length, '0', std::size_t(point - count));
        length += point - count;
    } else {
        std::memcpy(plain + length, digits, std::size_t(point));
        length += point;
        plain[length++] = '.';
        std::memcpy(plain + length, digits + point, std::size_t(count - point));
        length += count - point;
    }
    return length;
}

QString FormatSingle(float value) {
    SingleText text;
    return QString::fromLatin1(text.data(), FormatSingleInto(value, text));
}

std::optional<double> ParseDecimal(QStringView text) {
    const qsizetype n = text.size();
    // The number as ASCII for from_chars, at most one character longer than the text (a
    // leading zero): on the stack unless it is longer than any number a data file writes.
    QVarLengthArray<char, 64> buffer(n + 1);
    char* const ascii = buffer.data();
    qsizetype length = 0;
    qsizetype i = 0;
    auto isDigit = [&](qsizetype k) { return k < n && char16_t(text[k].unicode() - u'0') <= 9; };
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') {
            ascii[length++] = '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    ascii[length++] = '0'; // so that ".5" reads as "0.5"
    while (isDigit(i)) {
        ascii[length++] = char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ascii[length++] = '.';
        ++i;
        while (isDigit(i)) {
            ascii[length++] = char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii[length++] = 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ascii[length++] = char(text[i++].unicode());
        }
        if (!isDigit(i)) {
            return std::nullopt;
        }
        while (isDigit(i)) {
            ascii[length++] = char(text[i++].unicode());
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    double value = 0;
    const char* const end = ascii + length;
    const auto result = std::from_chars(ascii, end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace basRecordNumbers
