#include "RecordNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace basRecordNumbers {

QString FormatSingle(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        return QStringLiteral("0");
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
    const char* exponentText = std::find(mantissa, static_cast<const char*>(result.ptr), 'e') + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, result.ptr, exponent);
    const int point = exponent + 1; // digits before the decimal point

    // At most a sign, "0.", 45 zeros and 7 digits (a float's smallest), or 39 digits.
    char plain[64];
    int length = 0;
    if (negative) {
        plain[length++] = '-';
    }
    if (point <= 0) {
        plain[length++] = '0';
        plain[length++] = '.';
        for (int i = 0; i < -point; ++i) {
            plain[length++] = '0';
        }
        for (int i = 0; i < count; ++i) {
            plain[length++] = digits[i];
        }
    } else {
        for (int i = 0; i < std::max(point, count); ++i) {
            if (i == point) {
                plain[length++] = '.';
            }
            plain[length++] = i < count ? digits[i] : '0';
        }
    }
    return QString::fromLatin1(plain, length);
}

std::optional<double> ParseDecimal(QStringView text) {
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') {
            ascii += '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    ascii += '0'; // so that ".5" reads as "0.5"
    while (isDigit(i)) {
        ascii += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        ++i;
        while (isDigit(i)) {
            ascii += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            ascii += char(text[i++].unicode());
        }
        if (!isDigit(i)) {
            return std::nullopt;
        }
        while (isDigit(i)) {
            ascii += char(text[i++].unicode());
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace basRecordNumbers
