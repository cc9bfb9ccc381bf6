#include "ValueForms.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace basINI {

namespace {

// Decimal numbers as the file holds them, whatever the user's own locale: no group
// separators, a point before the fraction. Made once: every number read or written uses it.
const QLocale& FileLocale() {
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return c;
    }();
    return locale;
}

template <typename Int> Int WholeNumberOf(const QString& text, bool* ok) {
    bool parsed = false;
    const double value = RoundHalfEven(NumberOfText(text, &parsed));
    const bool inRange = parsed && value >= double(std::numeric_limits<Int>::min()) &&
                         value <= double(std::numeric_limits<Int>::max());
    if (ok) {
        *ok = inRange;
    }
    return inRange ? Int(value) : Int(0);
}

} // namespace

QString TrimBlanks(QStringView text) {
    return TrimmedBlanks(text).toString();
}

QStringView TrimmedBlanks(QStringView text) {
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.mid(begin, end - begin);
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) {
        return floor;
    }
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

double NumberOfText(const QString& text, bool* ok) {
    bool parsed = false;
    const double value = FileLocale().toDouble(QStringView(text).trimmed(), &parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok) {
        *ok = good;
    }
    return good ? value : 0.0;
}

QString NumberText(double value) {
    return FileLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

bool FlagOf(const QString& text, bool* ok) {
    const QString trimmed = text.trimmed();
    bool good = true;
    bool on = false;
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        on = true;
    } else if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0) {
        on = NumberOfText(trimmed, &good) != 0.0;
    }
    if (ok) {
        *ok = good;
    }
    return good && on;
}

qint16 NumberOf(const QString& text, bool* ok) {
    return WholeNumberOf<qint16>(text, ok);
}

qint32 LongNumberOf(const QString& text, bool* ok) {
    return WholeNumberOf<qint32>(text, ok);
}

QString EncodeAddress(const QString& address) {
    QString stored = address;
    stored.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    stored.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    stored.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return stored;
}

QString DecodeAddress(const QString& stored) {
    QString address = stored;
    address.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    return address;
}

} // namespace basINI
