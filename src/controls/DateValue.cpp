#include "DateValue.h"

#include <QList>
#include <QLocale>
#include <QTime>
#include <cmath>

using InputConversions::DateForms;

namespace DateValue {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

qint64 EpochJulianDay() {
    return QDate(1899, 12, 30).toJulianDay();
}

int WidenYear(int year, const DateForms& forms) {
    if (year < 0 || year > 99) {
        return year;
    }
    return year <= forms.TwoDigitYearMax % 100 ? 2000 + year : 1900 + year;
}

// Adds a time of day (0 <= t < 1) to a day count. The fraction is the time whatever the sign
// of the day, so a time before 30 December 1899 moves the value further from zero.
double WithTime(double day, double t) {
    return day < 0 ? day - t : day + t;
}

// The seconds of the day kept in the fraction, rounded to the nearest second.
int SecondsOfDay(double date) {
    const double frac = std::fabs(date - std::trunc(date));
    return int(std::lround(frac * kSecondsPerDay));
}

// The date and time a day count shows, with a fraction that rounds to midnight carried.
QDateTime ToDateTime(double date) {
    QDate day = ToQDate(date);
    int seconds = SecondsOfDay(date);
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        day = day.addDays(date < 0 ? -1 : 1);
    }
    return QDateTime(day, QTime(0, 0).addSecs(seconds));
}

struct Token {
    enum Kind { Number, Word, Separator } Type;
    QString Text;
};

QList<Token> Tokenize(const QString& text, bool& ok) {
    QList<Token> tokens;
    ok = true;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < text.size() && text[j] >= u'0' && text[j] <= u'9') {
                ++j;
            }
            tokens.append({Token::Number, text.mid(i, j - i)});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < text.size() && text[j].isLetter()) {
                ++j;
            }
            tokens.append({Token::Word, text.mid(i, j - i).toLower()});
            i = j;
            // "a.m." and "p.m." read as one word.
            if (j + 1 < text.size() && text[j] == u'.' && tokens.last().Text.size() == 1 &&
                (tokens.last().Text == u"a" || tokens.last().Text == u"p")) {
                i = j + 1;
                if (i + 1 < text.size() && text[i].toLower() == u'm' && text[i + 1] == u'.') {
                    tokens.last().Text += u'm';
                    i += 2;
                }
            }
        } else if (c == u'/' || c == u'-' || c == u',' || c == u'.' || c == u':') {
            tokens.append({Token::Separator, QString(c)});
            ++i;
        } else {
            ok = false;
            return tokens;
        }
    }
    return tokens;
}

int MonthOfName(const QString& word) {
    const QLocale c = QLocale::c();
    for (int m = 1; m <= 12; ++m) {
        const QString full = c.monthName(m, QLocale::LongFormat).toLower();
        if (word == full || (word.size() >= 3 && full.startsWith(word))) {
            return m;
        }
    }
    return 0;
}

bool IsWeekdayName(const QString& word) {
    const QLocale c = QLocale::c();
    for (int d = 1; d <= 7; ++d) {
        const QString full = c.dayName(d, QLocale::LongFormat).toLower();
        if (word == full || (word.size() >= 3 && full.startsWith(word))) {
            return true;
        }
    }
    return false;
}

// The order of month, day and year in the short date pattern, as letters "Mdy".
QString FieldOrder(const DateForms& forms) {
    QString order;
    for (QChar c : forms.ShortDate) {
        const QChar k = c == u'M' ? u'M' : c.toLower();
        if ((k == u'M' || k == u'd' || k == u'y') && !order.contains(k)) {
            order += k;
        }
    }
    return order.size() == 3 ? order : QStringLiteral("Mdy");
}

struct YearPart {
    int Value;
    bool Written2;
};

std::optional<double> Build(int year, bool twoDigitYear, int month, int day,
                            const DateForms& forms) {
    if (twoDigitYear) {
        year = WidenYear(year, forms);
    }
    if (month < 1 || month > 12 || day < 1 || year < 100 || year > 9999 ||
        day > QDate(year, month, 1).daysInMonth()) {
        return std::nullopt;
    }
    return FromQDate(QDate(year, month, day));
}

} // namespace

double MinDate() {
    return FromQDate(QDate(100, 1, 1));
}
double MaxDate() {
    return FromQDate(QDate(9999, 12, 31));
}
bool InRange(double date) {
    return std::isfinite(date) && date >= MinDate() && date < MaxDate() + 1;
}

double FromQDate(const QDate& date) {
    return double(date.toJulianDay() - EpochJulianDay());
}

QDate ToQDate(double date) {
    return QDate::fromJulianDay(EpochJulianDay() + qint64(std::trunc(date)));
}

double Today() {
    return FromQDate(QDate::currentDate());
}

std::optional<double> Serial(int year, int month, int day, const DateForms& forms) {
    year = WidenYear(year, forms);
    // Months carry into years, then days into months, as whole numbers of days.
    const int monthIndex = month - 1;
    const int yearCarry = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    year += yearCarry;
    month = monthIndex - yearCarry * 12 + 1;
    if (year < 100 || year > 9999) {
        return std::nullopt;
    }
    const double date = FromQDate(QDate(year, month, 1)) + double(day) - 1.0;
    if (!InRange(date)) {
        return std::nullopt;
    }
    return date;
}

std::optional<double> ReadGeneral(const QString& text, const DateForms& forms) {
    bool ok = true;
    QList<Token> tokens = Tokenize(text, ok);
    if (!ok || tokens.isEmpty()) {
        return std::nullopt;
    }

    // The time: h:mm[:ss] or a number with AM or PM.
    int ampm = 0; // 1 AM, 2 PM
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& w = tokens[i].Text;
        if (tokens[i].Type == Token::Word && (w == u"am" || w == u"a" || w == u"pm" || w == u"p")) {
            if (ampm != 0) {
                return std::nullopt;
            }
            ampm = w.startsWith(u'a') ? 1 : 2;
            tokens.removeAt(i--);
        }
    }
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0;
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].Type == Token::Number && tokens[i + 1].Text == u":" &&
            tokens[i + 2].Type == Token::Number) {
            hasTime = true;
            hour = tokens[i].Text.toInt();
            minute = tokens[i + 2].Text.toInt();
            qsizetype end = i + 3;
            if (end + 1 < tokens.size() && tokens[end].Text == u":" &&
                tokens[end + 1].Type == Token::Number) {
                second = tokens[end + 1].Text.toInt();
                end += 2;
            }
            tokens.remove(i, end - i);
            break;
        }
    }
    if (!hasTime && ampm != 0) {
        // "3 PM": the last number stands for the hour.
        for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
            if (tokens[i].Type == Token::Number) {
                hasTime = true;
                hour = tokens[i].Text.toInt();
                tokens.removeAt(i);
                break;
            }
            if (tokens[i].Type == Token::Word) {
                break;
            }
        }
    }
    if (ampm != 0) {
        if (!hasTime || hour < 1 || hour > 12) {
            return std::nullopt;
        }
        hour = (hour % 12) + (ampm == 2 ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const double time = (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;

    // The date: numbers, a month name, separators; a weekday name is skipped.
    QList<QString> numbers;
    int monthByName = 0;
    for (const Token& t : tokens) {
        if (t.Type == Token::Number) {
            numbers.append(t.Text);
        } else if (t.Type == Token::Word) {
            if (const int m = MonthOfName(t.Text); m != 0 && monthByName == 0) {
                monthByName = m;
            } else if (!IsWeekdayName(t.Text)) {
                return std::nullopt;
            }
        } else if (t.Text == u":") {
            return std::nullopt;
        }
    }
    if (numbers.size() > 3 || (monthByName != 0 && numbers.size() > 2)) {
        return std::nullopt;
    }
    const auto year = [](const QString& digits) {
        return YearPart{digits.toInt(), digits.size() <= 2};
    };
    const auto looksLikeYear = [](const QString& digits) {
        return digits.size() >= 3 || digits.toInt() > 31;
    };
    const int thisYear = QDate::currentDate().year();
    std::optional<double> day;
    if (monthByName != 0) {
        if (numbers.size() == 2) {
            const bool yearFirst = looksLikeYear(numbers[0]);
            const YearPart y = year(numbers[yearFirst ? 0 : 1]);
            day =
                Build(y.Value, y.Written2, monthByName, numbers[yearFirst ? 1 : 0].toInt(), forms);
        } else if (numbers.size() == 1) {
            if (looksLikeYear(numbers[0])) {
                const YearPart y = year(numbers[0]);
                day = Build(y.Value, y.Written2, monthByName, 1, forms);
            } else {
                day = Build(thisYear, false, monthByName, numbers[0].toInt(), forms);
            }
        }
    } else if (numbers.size() == 3) {
        QString order = FieldOrder(forms);
        if (numbers[0].size() >= 3) {
            order = QStringLiteral("yMd"); // 2004-12-31
        }
        int m = 0, d = 0;
        YearPart y{0, false};
        for (int k = 0; k < 3; ++k) {
            if (order[k] == u'M') {
                m = numbers[k].toInt();
            } else if (order[k] == u'd') {
                d = numbers[k].toInt();
            } else {
                y = year(numbers[k]);
            }
        }
        day = Build(y.Value, y.Written2, m, d, forms);
    } else if (numbers.size() == 2) {
        if (looksLikeYear(numbers[1])) {
            const YearPart y = year(numbers[1]);
            day = Build(y.Value, y.Written2, numbers[0].toInt(), 1, forms);
        } else {
            day = Build(thisYear, false, numbers[0].toInt(), numbers[1].toInt(), forms);
        }
    } else if (numbers.isEmpty() && hasTime) {
        day = 0.0;
    }
    if (!day) {
        return std::nullopt;
    }
    return WithTime(*day, time);
}

bool IsDateFormat(const QString& formatString) {
    bool dateLetters = false;
    for (qsizetype i = 0; i < formatString.size(); ++i) {
        const QChar c = formatString[i];
        if (c == u'"') {
            const qsizetype close = formatString.indexOf(u'"', i + 1);
            i = close < 0 ? formatString.size() : close;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return false;
        } else if (QStringLiteral("dmyhnswqct").contains(c.toLower())) {
            dateLetters = true;
        }
    }
    return dateLetters;
}

QString Format(double date, const QString& formatString, const DateForms& forms) {
    if (!InRange(date)) {
        return {};
    }
    const QDateTime dt = ToDateTime(date);
    const QDate day = dt.date();
    const QTime time = dt.time();
    const QLocale c = QLocale::c();
    const auto general = [&] {
        const bool hasDay = std::trunc(date) != 0;
        const bool hasTime = SecondsOfDay(date) != 0;
        QString out;
        if (hasDay || !hasTime) {
            out = c.toString(day, forms.ShortDate);
        }
        if (hasTime) {
            if (!out.isEmpty()) {
                out += u' ';
            }
            out += c.toString(time, forms.Time);
        }
        return out;
    };
    if (formatString.isEmpty()) {
        return general();
    }

    // A 12-hour clock when the format names AM/PM.
    const QString lower = formatString.toLower();
    const bool twelveHour =
        lower.contains(u"am/pm") || lower.contains(u"a/p") || lower.contains(u"ampm");
    QString out;
    bool lastWasHour = false;
    const qsizetype n = formatString.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = formatString[i];
        const QChar k = ch.toLower();
        qsizetype run = 1;
        while (i + run < n && formatString[i + run].toLower() == k) {
            ++run;
        }
        if (ch == u'"') {
            const qsizetype close = formatString.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += formatString.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (ch == u'\\' && i + 1 < n) {
            out += formatString[i + 1];
            i += 2;
            continue;
        }
        if (lower.mid(i, 5) == u"am/pm") {
            out +=
                time.hour() < 12 ? (ch.isUpper() ? u"AM" : u"am") : (ch.isUpper() ? u"PM" : u"pm");
            i += 5;
            continue;
        }
        if (lower.mid(i, 3) == u"a/p") {
            const QString ap = time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            out += ch.isUpper() ? ap.toUpper() : ap;
            i += 3;
            continue;
        }
        if (lower.mid(i, 4) == u"ampm") {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
            continue;
        }
        bool hourToken = false;
        if (k == u'd') {
            static const char* const kDay[] = {"d", "dd", "ddd", "dddd"};
            if (run >= 6) {
                out += c.toString(day, forms.LongDate);
            } else if (run == 5) {
                out += c.toString(day, forms.ShortDate);
            } else {
                out += c.toString(day, QString::fromLatin1(kDay[run - 1]));
            }
        } else if (k == u'm') {
            // After an hour, or before seconds, m stands for minutes.
            qsizetype next = i + run;
            while (next < n &&
                   !QStringLiteral("dmyhnswqct").contains(formatString[next].toLower())) {
                ++next;
            }
            const bool minutes = lastWasHour || (next < n && formatString[next].toLower() == u's');
            if (minutes && run <= 2) {
                out += run == 1 ? QString::number(time.minute())
                                : QString::number(time.minute()).rightJustified(2, u'0');
            } else {
                static const char* const kMonth[] = {"M", "MM", "MMM", "MMMM"};
                out += c.toString(day, QString::fromLatin1(kMonth[qMin<qsizetype>(run, 4) - 1]));
            }
        } else if (k == u'y') {
            if (run == 1) {
                out += QString::number(day.dayOfYear());
            } else if (run <= 3) {
                out += QString::number(day.year() % 100).rightJustified(2, u'0');
            } else {
                out += QString::number(day.year()).rightJustified(4, u'0');
            }
        } else if (k == u'h') {
            int h = time.hour();
            if (twelveHour) {
                h = h % 12 == 0 ? 12 : h % 12;
            }
            out += run == 1 ? QString::number(h) : QString::number(h).rightJustified(2, u'0');
            hourToken = true;
        } else if (k == u'n') {
            out += run == 1 ? QString::number(time.minute())
                            : QString::number(time.minute()).rightJustified(2, u'0');
        } else if (k == u's') {
            out += run == 1 ? QString::number(time.second())
                            : QString::number(time.second()).rightJustified(2, u'0');
        } else if (k == u'w') {
            // Sunday is the first day; week 1 holds 1 January.
            const int weekday = day.dayOfWeek() % 7 + 1;
            if (run == 1) {
                out += QString::number(weekday);
            } else {
                const int jan1Weekday = QDate(day.year(), 1, 1).dayOfWeek() % 7;
                out += QString::number((day.dayOfYear() - 1 + jan1Weekday) / 7 + 1);
            }
        } else if (k == u'q') {
            out += QString::number((day.month() - 1) / 3 + 1);
        } else if (k == u'c') {
            out += general();
        } else if (k == u't' && run >= 5) {
            out += c.toString(time, forms.Time);
        } else {
            out += formatString.mid(i, run);
        }
        if (k != u' ' && k != u':' && k != u'/' && k != u'-' && k != u'.') {
            lastWasHour = hourToken;
        }
        i += run;
    }
    return out;
}

} // namespace DateValue
