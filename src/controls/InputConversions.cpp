#include "InputConversions.h"

#include "DateValue.h"
#include "NumberFormat.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace InputConversions {
namespace {

// A whole text that reads as a number: digits with at most one period, an optional sign and
// exponent, spaces around.
bool ReadsAsNumber(const QString& text) {
    static const QRegularExpression kNumber(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return kNumber.match(text).hasMatch();
}

// A part of a digit date taken as a whole number, halves to the even one.
std::optional<int> WholePart(const QString& part) {
    if (!ReadsAsNumber(part)) {
        return std::nullopt;
    }
    const double v = std::nearbyint(QStringView(part).trimmed().toDouble());
    if (!std::isfinite(v) || std::fabs(v) > 1e6) {
        return std::nullopt;
    }
    return int(v);
}

double Clamp(double value, double minValue, double maxValue) {
    if (value > maxValue) {
        value = maxValue;
    }
    if (value < minValue) {
        value = minValue;
    }
    return value;
}

} // namespace

const DateForms& DateForms::UnitedStates() {
    static const DateForms kForms;
    return kForms;
}

double ParseNumber(const QString& text) {
    std::string digits;
    bool negative = false;
    bool percent = false;
    for (QChar c : text) {
        if ((c >= u'0' && c <= u'9') || c == u'.') {
            digits += char(c.unicode());
        } else if (c == u'-') {
            negative = true;
        } else if (c == u'%') {
            percent = true;
        }
    }
    // The leading decimal number: digits, a period, digits; a second period ends it.
    const size_t firstPoint = digits.find('.');
    if (firstPoint != std::string::npos) {
        const size_t secondPoint = digits.find('.', firstPoint + 1);
        if (secondPoint != std::string::npos) {
            digits.resize(secondPoint);
        }
    }
    double value = 0;
    if (!digits.empty() && digits != ".") {
        // from_chars ignores the process locale: the period is always the decimal point.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        (void)end;
        if (error == std::errc::result_out_of_range) {
            // Too many digits for a double gives the largest one, never an infinity; a
            // fraction too small for one gives 0.
            const bool large = digits.find_first_of("123456789") < digits.find('.');
            value = large ? std::numeric_limits<double>::max() : 0.0;
        } else if (error != std::errc()) {
            value = 0;
        }
    }
    if (negative) {
        value = -value;
    }
    if (percent) {
        value /= 100.0;
    }
    return value;
}

double ParseDate(const QString& text, const DateForms& forms) {
    if ((text.size() == 6 || text.size() == 8) && ReadsAsNumber(text)) {
        const auto month = WholePart(text.mid(0, 2));
        const auto day = WholePart(text.mid(2, 2));
        const auto year = WholePart(text.mid(4));
        if (!month || !day || !year) {
            return DateValue::kNoDate;
        }
        return DateValue::Serial(*year, *month, *day, forms).value_or(DateValue::kNoDate);
    }
    return DateValue::ReadGeneral(text, forms).value_or(DateValue::kNoDate);
}

QString FormatNumberValue(NumberValue value, double minValue, double maxValue, bool blankWhenZero,
                          const QString& formatString, const DateForms& forms) {
    if (minValue != 0 || maxValue != 0) {
        const double clamped = Clamp(value.Value, minValue, maxValue);
        if (clamped != value.Value) {
            value = NumberValue(clamped);
        }
    }
    if (blankWhenZero && value.Value == 0) {
        return {};
    }
    return FormatValue(value, formatString, forms);
}

QString FormatDateValue(double date, double minValue, double maxValue, const QString& formatString,
                        const DateForms& forms) {
    if (minValue != 0 || maxValue != 0) {
        date = Clamp(date, minValue, maxValue);
    }
    if (date == DateValue::kNoDate || !DateValue::InRange(date)) {
        return {};
    }
    if (!formatString.isEmpty() && !DateValue::IsDateFormat(formatString)) {
        return NumberFormat::Format(NumberValue(date), formatString);
    }
    return DateValue::Format(date, formatString, forms);
}

QString FormatValue(NumberValue value, const QString& formatString, const DateForms& forms) {
    if (formatString.isEmpty()) {
        return NumberFormat::Plain(value);
    }
    if (DateValue::IsDateFormat(formatString)) {
        return DateValue::Format(value.Value, formatString, forms);
    }
    return NumberFormat::Format(value, formatString);
}

QString PlainNumberText(NumberValue value) {
    return NumberFormat::Plain(value);
}

namespace {

// Spaces only, as the phone layout trims; tabs and other blanks stay.
QString TrimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The digits of text up to the limit-th, then everything after that digit unchanged.
QString CollectDigits(const QString& text, int limit) {
    QString out;
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9') {
            out += text[i];
            if (++count == limit) {
                out += text.mid(i + 1);
                break;
            }
        }
    }
    return out;
}

} // namespace

QString FormatPhone(const QString& text) {
    const QString s = CollectDigits(text, 10);
    if (s.isEmpty()) {
        return {};
    }
    QString out;
    if (s.size() > 7) {
        out = u'(' + s.mid(0, 3) + QStringLiteral(") ") + s.mid(3, 3) + u'-' + s.mid(6, 4) + u' ' +
              TrimSpaces(s.mid(10));
    } else {
        out = s.mid(0, 3) + u'-' + s.mid(3, 4);
    }
    return TrimSpaces(out);
}

QString FormatNineDigit(const QString& text) {
    const QString s = CollectDigits(text, 9);
    if (s.isEmpty()) {
        return {};
    }
    return s.mid(0, 3) + u'-' + s.mid(3, 2) + u'-' + s.mid(5);
}

} // namespace InputConversions
