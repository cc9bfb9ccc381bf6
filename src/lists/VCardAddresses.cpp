#include "VCardAddresses.h"

#include "AddressLayout.h"
#include "core/FileText.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace vcardaddresses {

namespace {

// One unfolded content line: "group.NAME;PARAM=x;FLAG:value".
struct ContentLine {
    QString name;       // upper case, group removed
    QStringList params; // upper case names and values as written ("TYPE=HOME,PREF", "PREF")
    QString value;      // still escaped or encoded
    int line = 0;
};

struct PhysicalLine {
    QString text;
    int line = 0;
};

QList<PhysicalLine> SplitPhysical(const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    QList<PhysicalLine> lines;
    int number = 0;
    for (const QString& piece : text.split(kBreak)) {
        lines.append({piece, ++number});
    }
    return lines;
}

bool IsQuotedPrintable(const QStringList& params) {
    for (const QString& param : params) {
        if (param == QLatin1String("QUOTED-PRINTABLE") ||
            param == QLatin1String("ENCODING=QUOTED-PRINTABLE")) {
            return true;
        }
    }
    return false;
}

ContentLine ParseContentLine(const QString& text, int line) {
    ContentLine content;
    content.line = line;
    // The value starts at the first colon outside a quoted parameter value.
    qsizetype colon = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'"') {
            quoted = !quoted;
        } else if (text.at(i) == u':' && !quoted) {
            colon = i;
            break;
        }
    }
    const QString head = colon < 0 ? text : text.left(colon);
    content.value = colon < 0 ? QString() : text.mid(colon + 1);
    QStringList pieces = head.split(u';');
    QString name = pieces.takeFirst().trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf(u'.');
    content.name = dot < 0 ? name : name.mid(dot + 1);
    for (const QString& piece : pieces) {
        content.params.append(piece.trimmed().toUpper());
    }
    return content;
}

// Unfolds the physical lines into content lines: a line that begins with a space or a tab
// continues the one before (the blank removed); a quoted-printable value whose line ends
// with "=" continues on the next line.
QList<ContentLine> ContentLines(const QString& text) {
    QList<ContentLine> lines;
    QString current;
    int currentLine = 0;
    bool softBreak = false;
    const auto flush = [&] {
        if (!current.trimmed().isEmpty()) {
            lines.append(ParseContentLine(current, currentLine));
        }
        current.clear();
    };
    for (const PhysicalLine& physical : SplitPhysical(text)) {
        const QString& piece = physical.text;
        if (softBreak) {
            current.chop(1); // the "=" of the soft break
            current += piece;
        } else if (!piece.isEmpty() && (piece.at(0) == u' ' || piece.at(0) == u'\t') &&
                   currentLine != 0) {
            current += piece.mid(1);
        } else {
            flush();
            current = piece;
            currentLine = physical.line;
        }
        softBreak = false;
        if (current.endsWith(u'=')) {
            const qsizetype colon = current.indexOf(u':');
            if (colon > 0 && IsQuotedPrintable(ParseContentLine(current, 0).params)) {
                softBreak = true;
            }
        }
    }
    flush();
    return lines;
}

QString ParamValue(const QStringList& params, const QString& key) {
    for (const QString& param : params) {
        if (param.startsWith(key + u'=')) {
            QString value = param.mid(key.size() + 1);
            value.remove(u'"');
            return value;
        }
    }
    return {};
}

QString DecodeCharset(const QByteArray& bytes, const QString& charset) {
    if (charset == QLatin1String("UTF-8") || charset == QLatin1String("UTF8")) {
        return QString::fromUtf8(bytes);
    }
    if (charset == QLatin1String("ISO-8859-1") || charset == QLatin1String("LATIN1")) {
        return QString::fromLatin1(bytes);
    }
    if (charset == QLatin1String("WINDOWS-1252") || charset == QLatin1String("CP1252")) {
        QString text;
        for (const char byte : bytes) {
            text.append(basText::Windows1252Char(static_cast<unsigned char>(byte)));
        }
        return text;
    }
    // No or another charset: UTF-8 when valid, else Windows-1252.
    return basText::DecodeFileText(bytes);
}

int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    const QChar upper = c.toUpper();
    if (upper >= u'A' && upper <= u'F') {
        return upper.unicode() - u'A' + 10;
    }
    return -1;
}

QString DecodeQuotedPrintable(const QString& value, const QString& charset) {
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'=' && i + 2 < value.size() && HexDigit(value.at(i + 1)) >= 0 &&
            HexDigit(value.at(i + 2)) >= 0) {
            bytes.append(char(HexDigit(value.at(i + 1)) * 16 + HexDigit(value.at(i + 2))));
            i += 2;
        } else {
            // The encoded text is ASCII; anything else is kept as it reads.
            bytes.append(c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                            : QString(c).toUtf8());
        }
    }
    return DecodeCharset(bytes, charset);
}

// The value's text; for a structured value, its components split at unescaped ";".
QStringList Components(const ContentLine& content) {
    QString value = content.value;
    if (IsQuotedPrintable(content.params)) {
        value = DecodeQuotedPrintable(value, ParamValue(content.params, QStringLiteral("CHARSET")));
    }
    QStringList components;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            current.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else if (c == u';') {
            components.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    components.append(current);
    return components;
}

QString Component(const QStringList& components, int index) {
    return index < components.size() ? components.at(index).trimmed() : QString();
}

// How strongly an ADR is preferred: lower is stronger; max for an ADR not marked.
int Preference(const QStringList& params) {
    int best = std::numeric_limits<int>::max();
    for (const QString& param : params) {
        if (param == QLatin1String("PREF")) {
            best = std::min(best, 1);
        } else if (param.startsWith(QLatin1String("PREF="))) {
            bool ok = false;
            const int n = param.mid(5).toInt(&ok);
            best = std::min(best, ok ? n : 1);
        } else if (param.startsWith(QLatin1String("TYPE="))) {
            QString types = param.mid(5);
            types.remove(u'"');
            if (types.split(u',').contains(QLatin1String("PREF"))) {
                best = std::min(best, 1);
            }
        }
    }
    return best;
}

struct Card {
    int beginLine = 0;
    QString fn;
    QString n;
    QString org;
    std::optional<QStringList> adr;
    int adrPreference = std::numeric_limits<int>::max();
};

QStringList CardLines(const Card& card) {
    if (!card.adr) {
        return {};
    }
    const QStringList& adr = *card.adr;
    AddressParts parts;
    parts.Name = card.fn;
    parts.Company = card.org;
    parts.Street = Component(adr, 2);
    parts.Address2 = QStringList{Component(adr, 1), Component(adr, 0)}
                         .filter(QRegularExpression(QStringLiteral("\\S")))
                         .join(u'\n');
    parts.City = Component(adr, 3);
    parts.State = Component(adr, 4);
    parts.Zip = Component(adr, 5);
    parts.Country = Component(adr, 6);
    if (!addresslayout::HasPostalPart(parts)) {
        return {};
    }
    return addresslayout::Lines(parts);
}

} // namespace

bool LooksLikeVCard(const QString& text) {
    for (const PhysicalLine& line : SplitPhysical(text.left(4096))) {
        const QString trimmed = line.text.trimmed();
        if (!trimmed.isEmpty()) {
            return trimmed.compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0;
        }
    }
    return false;
}

AddressList Read(const QString& text) {
    AddressList list;
    std::optional<Card> card;
    for (const ContentLine& content : ContentLines(text)) {
        if (content.name == QLatin1String("BEGIN") &&
            content.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            if (card) {
                throw ListParseError{card->beginLine,
                                     QStringLiteral("a card begins here and never ends")};
            }
            card = Card{};
            card->beginLine = content.line;
        } else if (content.name == QLatin1String("END") &&
                   content.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) ==
                       0) {
            if (!card) {
                throw ListParseError{content.line, QStringLiteral("END:VCARD without BEGIN")};
            }
            if (card->fn.isEmpty() && !card->n.isEmpty()) {
                card->fn = card->n;
            }
            const QStringList lines = CardLines(*card);
            if (lines.isEmpty()) {
                ++list.skipped;
            } else {
                list.addresses.append(addresslayout::Join(lines));
            }
            card.reset();
        } else if (!card) {
            throw ListParseError{content.line,
                                 QStringLiteral("a property outside BEGIN:VCARD and END:VCARD")};
        } else if (content.name == QLatin1String("FN")) {
            card->fn = Components(content).join(u';').trimmed();
        } else if (content.name == QLatin1String("N")) {
            const QStringList n = Components(content);
            // family; given; additional; prefix; suffix
            card->n = QStringList{Component(n, 3), Component(n, 1), Component(n, 2),
                                  Component(n, 0), Component(n, 4)}
                          .filter(QRegularExpression(QStringLiteral("\\S")))
                          .join(u' ');
        } else if (content.name == QLatin1String("ORG")) {
            card->org = Component(Components(content), 0);
        } else if (content.name == QLatin1String("ADR")) {
            const int preference = Preference(content.params);
            if (!card->adr || preference < card->adrPreference) {
                card->adr = Components(content);
                card->adrPreference = preference;
            }
        }
    }
    if (card) {
        throw ListParseError{card->beginLine, QStringLiteral("a card begins here and never ends")};
    }
    return list;
}

} // namespace vcardaddresses
