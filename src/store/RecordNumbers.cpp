#include "RecordNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace basRecordNumbers {

QString FormatSingle(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        return QStringLiteral("0");
    }
    // Scientific notation with six decimals rounds to seven significant digits; the digits
    // are then placed around the point by hand, so no locale is involved.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value),
                                      std::chars_format::scientific, 6);
    const std::string scientific(buffer, result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    std::string digits = scientific.substr(first, 1) + scientific.substr(first + 2, 6);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int point = exponent + 1; // digits before the decimal point
    std::string plain;
    if (point <= 0) {
        plain = "0." + std::string(std::size_t(-point), '0') + digits;
    } else if (std::size_t(point) >= digits.size()) {
        plain = digits + std::string(std::size_t(point) - digits.size(), '0');
    } else {
        plain = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    }
    if (negative) {
        plain.insert(plain.begin(), '-');
    }
    return QString::fromLatin1(plain.data(), qsizetype(plain.size()));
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
