#include "VCardAddresses.h"

#include "AddressLayout.h"
#include "core/FileText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <iconv.h>
#include <limits>
#include <optional>
#include <utility>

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
    QList<PhysicalLine> lines;
    int number = 0;
    for (const QString& piece : addresslayout::SplitAtBreaks(text)) {
        lines.append({piece, ++number});
    }
    return lines;
}

// Matches a piece that holds something other than white space. Compiled once: a pattern
// built at each card cost more than reading the card.
const QRegularExpression& Visible() {
    static const QRegularExpression visible(QStringLiteral("\\S"));
    return visible;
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
    bool quotedPrintable = false; // of the current content line, read once from its head
    // The current line as parsed when it began, kept while nothing is added to it: most
    // lines are not folded, and are then parsed once, not twice.
    std::optional<ContentLine> unfolded;
    const auto flush = [&] {
        if (!current.trimmed().isEmpty()) {
            lines.append(unfolded ? *unfolded : ParseContentLine(current, currentLine));
        }
        current.clear();
        unfolded.reset();
    };
    for (const PhysicalLine& physical : SplitPhysical(text)) {
        const QString& piece = physical.text;
        if (softBreak) {
            current.chop(1); // the "=" of the soft break
            current += piece;
            unfolded.reset();
        } else if (!piece.isEmpty() && (piece.at(0) == u' ' || piece.at(0) == u'\t') &&
                   currentLine != 0) {
            current += piece.mid(1);
            unfolded.reset();
        } else {
            flush();
            current = piece;
            currentLine = physical.line;
            if (current.indexOf(u':') > 0) {
                unfolded = ParseContentLine(current, currentLine);
            }
            quotedPrintable = unfolded && IsQuotedPrintable(unfolded->params);
        }
        softBreak = quotedPrintable && current.endsWith(u'=');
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

bool IsCharset(const QString& charset, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (charset == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

// A converter from charset to UTF-8. Throws ListParseError at line for a charset that the
// system's iconv lacks.
iconv_t OpenConverter(const QString& charset, int line) {
    // Only a plain charset name goes to iconv: no "//" options, no paths, nothing long.
    static const QRegularExpression kName(QStringLiteral("^[A-Z0-9][A-Z0-9._:+-]{0,39}$"));
    const iconv_t converter = kName.match(charset).hasMatch()
                                  ? iconv_open("UTF-8", charset.toLatin1().constData())
                                  : reinterpret_cast<iconv_t>(-1);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw ListParseError{
            line,
            QCoreApplication::translate("AddressList", "unknown charset \"%1\"").arg(charset)};
    }
    return converter;
}

// Bytes in a charset that iconv knows, as text; a byte that starts no valid sequence
// becomes U+FFFD.
QString DecodeWithIconv(const QByteArray& bytes, const QString& charset, int line) {
    const iconv_t converter = OpenConverter(charset, line);
    QByteArray out;
    QByteArray buffer(4096, Qt::Uninitialized);
    QByteArray in = bytes;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    const auto drain = [&](char* end) { out.append(buffer.constData(), end - buffer.data()); };
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        drain(outPtr);
        if (result == size_t(-1) && errno != E2BIG) {
            out.append("\xEF\xBF\xBD");
            ++inPtr;
            --inLeft;
        }
    }
    char* outPtr = buffer.data();
    size_t outLeft = size_t(buffer.size());
    iconv(converter, nullptr, nullptr, &outPtr, &outLeft); // back to the initial shift state
    drain(outPtr);
    iconv_close(converter);
    return QString::fromUtf8(out);
}

bool IsBuiltInCharset(const QString& charset) {
    return IsCharset(charset, {"UTF-8", "UTF8", "ISO-8859-1", "LATIN1", "US-ASCII", "ASCII",
                               "WINDOWS-1252", "CP1252"});
}

// Throws ListParseError at line when neither this reader nor iconv knows charset.
void RequireKnownCharset(const QString& charset, int line) {
    if (!charset.isEmpty() && !IsBuiltInCharset(charset)) {
        iconv_close(OpenConverter(charset, line));
    }
}

QString DecodeCharset(const QByteArray& bytes, const QString& charset, int line) {
    if (charset.isEmpty()) {
        // No charset: UTF-8 when valid, else Windows-1252.
        return basText::DecodeFileText(bytes);
    }
    if (IsCharset(charset, {"UTF-8", "UTF8"})) {
        return QString::fromUtf8(bytes);
    }
    if (IsCharset(charset, {"ISO-8859-1", "LATIN1", "US-ASCII", "ASCII"})) {
        return QString::fromLatin1(bytes);
    }
    if (IsCharset(charset, {"WINDOWS-1252", "CP1252"})) {
        // As every file of this program reads it (five bytes the code page leaves out kept).
        QString text;
        for (const char byte : bytes) {
            text.append(basText::Windows1252Char(static_cast<unsigned char>(byte)));
        }
        return text;
    }
    return DecodeWithIconv(bytes, charset, line);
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

QString DecodeQuotedPrintable(const QString& value, const QString& charset, int line) {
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
    return DecodeCharset(bytes, charset, line);
}

bool IsAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// The bytes a one-character-a-byte reading came from.
QByteArray Windows1252Bytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int code = basText::Windows1252Code(c);
        bytes.append(char(code < 0 ? '?' : code));
    }
    return bytes;
}

// The value's text; for a structured value, its components split at unescaped ";".
QStringList Components(const ContentLine& content, listtext::Encoding encoding) {
    QString value = content.value;
    const QString charset = ParamValue(content.params, QStringLiteral("CHARSET"));
    if (IsQuotedPrintable(content.params)) {
        value = DecodeQuotedPrintable(value, charset, content.line);
    } else if (!charset.isEmpty()) {
        // A file that is valid UTF-8 (or UTF-16) is that, whatever the line says; a file
        // read a byte a character gives its bytes back for the line's own charset.
        if (encoding == listtext::Encoding::Windows1252 && !IsAscii(value)) {
            value = DecodeCharset(Windows1252Bytes(value), charset, content.line);
        } else {
            RequireKnownCharset(charset, content.line);
        }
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
    QString prefix; // from N, kept on FN too
    QString suffix;
    QString org;
    std::optional<QStringList> adr;
    int adrPreference = std::numeric_limits<int>::max();
};

QStringList CardLines(const Card& card, const QString& homeCountry) {
    if (!card.adr) {
        return {};
    }
    const QStringList& adr = *card.adr;
    AddressParts parts;
    parts.Name = card.fn;
    parts.Company = card.org;
    parts.Street = Component(adr, 2);
    parts.Address2 =
        QStringList{Component(adr, 1), Component(adr, 0)}.filter(Visible()).join(u'\n');
    parts.City = Component(adr, 3);
    parts.State = Component(adr, 4);
    parts.Zip = Component(adr, 5);
    parts.Country = Component(adr, 6);
    if (!addresslayout::HasPostalPart(parts)) {
        return {};
    }
    return addresslayout::Lines(parts, homeCountry);
}

bool IsVCardMark(const ContentLine& content, const char* name) {
    return content.name == QLatin1String(name) &&
           content.value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0;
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

AddressList Read(const QString& text, listtext::Encoding encoding, const QString& homeCountry) {
    AddressList list;
    std::optional<Card> card;
    int nested = 0;          // depth inside a card carried by an AGENT property: skipped
    bool afterAgent = false; // the line before was "AGENT:" with its card to follow
    for (const ContentLine& content : ContentLines(text)) {
        const bool agentBefore = std::exchange(afterAgent, false);
        if (nested > 0) {
            nested += IsVCardMark(content, "BEGIN") ? 1 : IsVCardMark(content, "END") ? -1 : 0;
        } else if (IsVCardMark(content, "BEGIN")) {
            if (card && agentBefore) {
                nested = 1;
                continue;
            }
            if (card) {
                throw ListParseError{card->beginLine,
                                     QCoreApplication::translate(
                                         "AddressList", "a card begins here and never ends")};
            }
            card = Card{};
            card->beginLine = content.line;
        } else if (IsVCardMark(content, "END")) {
            if (!card) {
                throw ListParseError{content.line, QCoreApplication::translate(
                                                       "AddressList", "END:VCARD without BEGIN")};
            }
            if (card->fn.isEmpty()) {
                card->fn = card->n;
            } else {
                card->fn = addresslayout::WithPrefixAndSuffix(card->fn, card->prefix, card->suffix);
            }
            const QStringList lines = CardLines(*card, homeCountry);
            if (lines.isEmpty()) {
                ++list.skipped;
                list.skippedLines.append(card->beginLine);
            } else {
                list.addresses.append(addresslayout::Join(lines));
                list.lines.append(card->beginLine);
            }
            card.reset();
        } else if (!card) {
            throw ListParseError{
                content.line, QCoreApplication::translate(
                                  "AddressList", "a property outside BEGIN:VCARD and END:VCARD")};
        } else if (content.name == QLatin1String("AGENT")) {
            const QString value = content.value.trimmed();
            if (value.compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0) {
                nested = 1; // the embedded card starts on this very line
            } else {
                afterAgent = value.isEmpty();
            }
        } else if (content.name == QLatin1String("FN")) {
            card->fn = Components(content, encoding).join(u';').trimmed();
        } else if (content.name == QLatin1String("N")) {
            const QStringList n = Components(content, encoding);
            // family; given; additional; prefix; suffix
            card->prefix = Component(n, 3);
            card->suffix = Component(n, 4);
            card->n = QStringList{card->prefix, Component(n, 1), Component(n, 2), Component(n, 0),
                                  card->suffix}
                          .filter(Visible())
                          .join(u' ');
        } else if (content.name == QLatin1String("ORG")) {
            card->org = Component(Components(content, encoding), 0);
        } else if (content.name == QLatin1String("ADR")) {
            const int preference = Preference(content.params);
            if (!card->adr || preference < card->adrPreference) {
                card->adr = Components(content, encoding);
                card->adrPreference = preference;
            }
        }
    }
    if (card) {
        throw ListParseError{
            card->beginLine,
            QCoreApplication::translate("AddressList", "a card begins here and never ends")};
    }
    return list;
}

} // namespace vcardaddresses
