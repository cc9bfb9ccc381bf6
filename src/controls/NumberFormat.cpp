#include "NumberFormat.h"

#include <QList>
#include <cmath>
#include <limits>

using InputConversions::NumberKind;
using InputConversions::NumberValue;

namespace NumberFormat {
namespace {

// A non-negative value as decimal digits: integer digits without leading zeros (empty for
// zero) and fraction digits without trailing zeros.
struct Decimal {
    QString Int;
    QString Frac;
    bool IsZero() const { return Int.isEmpty() && Frac.isEmpty(); }
};

// Significant digits shown of a single and of a double: what each precision holds exactly.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

int SignificantDigits(NumberKind kind) {
    return kind == NumberKind::Single ? kSingleDigits : kDoubleDigits;
}

void Normalize(Decimal& d) {
    qsizetype lead = 0;
    while (lead < d.Int.size() && d.Int[lead] == u'0') {
        ++lead;
    }
    d.Int.remove(0, lead);
    qsizetype end = d.Frac.size();
    while (end > 0 && d.Frac[end - 1] == u'0') {
        --end;
    }
    d.Frac.truncate(end);
}

// The magnitude rounded to the kind's significant digits before formatting; integers are
// exact.
Decimal ToDecimal(const NumberValue& v) {
    Decimal d;
    double magnitude = std::fabs(v.Value);
    if (std::isnan(magnitude)) {
        return d;
    }
    if (std::isinf(magnitude)) {
        magnitude = std::numeric_limits<double>::max();
    }
    if (v.Kind == NumberKind::Int16 || v.Kind == NumberKind::Int32) {
        d.Int = QString::number(qint64(magnitude));
        Normalize(d);
        return d;
    }
    const QString e = QString::number(magnitude, 'e', SignificantDigits(v.Kind) - 1);
    const qsizetype ePos = e.indexOf(u'e');
    QString mantissa = e.left(ePos);
    mantissa.remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    if (exponent >= 0) {
        if (mantissa.size() < exponent + 1) {
            mantissa += QString(exponent + 1 - mantissa.size(), u'0');
        }
        d.Int = mantissa.left(exponent + 1);
        d.Frac = mantissa.mid(exponent + 1);
    } else {
        d.Frac = QString(-exponent - 1, u'0') + mantissa;
    }
    Normalize(d);
    return d;
}

// Multiplies by 10^power (negative divides), exactly on the digits.
void Shift(Decimal& d, int power) {
    QString all = d.Int + d.Frac;
    qsizetype point = d.Int.size() + power;
    if (point < 0) {
        all.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (point > all.size()) {
        all += QString(point - all.size(), u'0');
    }
    d.Int = all.left(point);
    d.Frac = all.mid(point);
    Normalize(d);
}

// Rounds half away from zero to the given number of decimals.
void Round(Decimal& d, int decimals) {
    if (d.Frac.size() <= decimals) {
        return;
    }
    const bool up = d.Frac[decimals] >= u'5';
    d.Frac.truncate(decimals);
    if (up) {
        QString all = d.Int + d.Frac;
        qsizetype i = all.size() - 1;
        while (i >= 0 && all[i] == u'9') {
            all[i] = u'0';
            --i;
        }
        if (i < 0) {
            all.prepend(u'1');
        } else {
            all[i] = QChar(all[i].unicode() + 1);
        }
        const qsizetype intSize = all.size() - d.Frac.size();
        d.Int = all.left(intSize);
        d.Frac = all.mid(intSize);
    }
    Normalize(d);
}

QString Group(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += u',';
        }
        out += digits[i];
    }
    return out;
}

enum class TokenKind { Literal, Zero, Hash, Point, Comma };
struct Token {
    TokenKind Kind;
    QString Text;
};

bool IsDigit(const Token& t) {
    return t.Kind == TokenKind::Zero || t.Kind == TokenKind::Hash;
}

QList<Token> Tokenize(const QString& section, bool& percent) {
    QList<Token> tokens;
    bool seenPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            tokens.append({TokenKind::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            tokens.append({TokenKind::Literal, QString(section[++i])});
        } else if (c == u'0') {
            tokens.append({TokenKind::Zero, {}});
        } else if (c == u'#') {
            tokens.append({TokenKind::Hash, {}});
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            tokens.append({TokenKind::Point, {}});
        } else if (c == u',' && !seenPoint) {
            tokens.append({TokenKind::Comma, {}});
        } else {
            if (c == u'%') {
                percent = true;
            }
            tokens.append({TokenKind::Literal, QString(c)});
        }
    }
    return tokens;
}

// One section applied to a magnitude; the caller adds any minus sign.
QString FormatSection(Decimal d, const QString& section) {
    bool percent = false;
    QList<Token> tokens = Tokenize(section, percent);

    // A comma between digit placeholders groups; commas right of the last integer
    // placeholder each divide by 1000.
    qsizetype pointAt = tokens.size();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].Kind == TokenKind::Point) {
            pointAt = i;
            break;
        }
    }
    qsizetype lastIntDigit = -1;
    qsizetype firstIntDigit = -1;
    for (qsizetype i = 0; i < pointAt; ++i) {
        if (IsDigit(tokens[i])) {
            lastIntDigit = i;
            if (firstIntDigit < 0) {
                firstIntDigit = i;
            }
        }
    }
    bool grouping = false;
    int scaleDown = 0;
    for (qsizetype i = 0; i < pointAt; ++i) {
        if (tokens[i].Kind != TokenKind::Comma) {
            continue;
        }
        if (i > lastIntDigit && lastIntDigit >= 0) {
            ++scaleDown;
        } else if (firstIntDigit >= 0 && i > firstIntDigit) {
            grouping = true;
        }
    }
    QList<Token> kept;
    for (const Token& t : tokens) {
        if (t.Kind != TokenKind::Comma) {
            kept.append(t);
        }
    }
    tokens = kept;

    int decimals = 0;
    int minDecimals = 0;
    bool afterPoint = false;
    QList<qsizetype> intSlots;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].Kind == TokenKind::Point) {
            afterPoint = true;
        } else if (IsDigit(tokens[i])) {
            if (afterPoint) {
                ++decimals;
                if (tokens[i].Kind == TokenKind::Zero) {
                    minDecimals = decimals;
                }
            } else {
                intSlots.append(i);
            }
        }
    }

    if (percent) {
        Shift(d, 2);
    }
    if (scaleDown > 0) {
        Shift(d, -3 * scaleDown);
    }
    Round(d, decimals);

    // Integer placeholders take digits from the right; the leftmost takes what is left.
    QList<QString> intText(tokens.size());
    int minIntDigits = 0;
    bool seenZero = false;
    for (qsizetype slot : intSlots) {
        seenZero = seenZero || tokens[slot].Kind == TokenKind::Zero;
        if (seenZero) {
            ++minIntDigits;
        }
    }
    if (grouping && !intSlots.isEmpty()) {
        QString digits = d.Int;
        if (digits.size() < minIntDigits) {
            digits.prepend(QString(minIntDigits - digits.size(), u'0'));
        }
        intText[intSlots.first()] = Group(digits);
    } else if (!intSlots.isEmpty()) {
        qsizetype remaining = d.Int.size();
        for (qsizetype k = intSlots.size() - 1; k >= 0; --k) {
            const qsizetype slot = intSlots[k];
            const qsizetype fromRight = intSlots.size() - 1 - k;
            const bool zeroFill = fromRight < minIntDigits;
            if (k == 0) {
                intText[slot] = d.Int.left(remaining);
                if (intText[slot].isEmpty() && zeroFill) {
                    intText[slot] = QStringLiteral("0");
                }
            } else if (remaining > 0) {
                intText[slot] = d.Int.mid(--remaining, 1);
            } else if (zeroFill) {
                intText[slot] = QStringLiteral("0");
            }
        }
    }

    QString frac = d.Frac;
    if (frac.size() < minDecimals) {
        frac += QString(minDecimals - frac.size(), u'0');
    }
    QString out;
    int fracIndex = 0;
    afterPoint = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        switch (t.Kind) {
        case TokenKind::Literal:
            out += t.Text;
            break;
        case TokenKind::Point:
            if (intSlots.isEmpty()) {
                out += d.Int;
            }
            afterPoint = true;
            out += u'.';
            break;
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (afterPoint) {
                if (fracIndex < frac.size()) {
                    out += frac[fracIndex];
                }
                ++fracIndex;
            } else {
                out += intText[i];
            }
            break;
        case TokenKind::Comma:
            break;
        }
    }
    return out;
}

QList<QString> Sections(const QString& format) {
    QList<QString> sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < format.size()) {
            current += c;
            current += format[++i];
            continue;
        } else if (c == u';' && !quoted) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

} // namespace

QString Format(NumberValue value, const QString& formatString) {
    const Decimal magnitude = ToDecimal(value);
    const bool negative = value.Value < 0 && !magnitude.IsZero();
    const QList<QString> sections = Sections(formatString);
    if (magnitude.IsZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        return FormatSection(magnitude, sections[2]);
    }
    if (negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        return FormatSection(magnitude, sections[1]);
    }
    const QString shown = FormatSection(magnitude, sections[0]);
    // A negative value keeps its sign even where it rounds to zeros ("-$0.00"), so a
    // small debt never reads as nothing owed.
    return negative ? u'-' + shown : shown;
}

QString Plain(NumberValue value) {
    double v = value.Value;
    if (std::isnan(v)) {
        return QStringLiteral("0");
    }
    if (std::isinf(v)) {
        v = v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    }
    if (value.Kind == NumberKind::Int16 || value.Kind == NumberKind::Int32) {
        return QString::number(qint64(v));
    }
    if (v == 0) {
        return QStringLiteral("0");
    }
    QString text = QString::number(v, 'g', SignificantDigits(value.Kind));
    // Exponent as "1E+20": upper case, no leading zeros in the exponent.
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        const QChar sign = text[e + 1];
        const int exponent = text.mid(e + 2).toInt();
        text = text.left(e) + u'E' + sign + QString::number(exponent).rightJustified(2, u'0');
    }
    return text;
}

} // namespace NumberFormat
