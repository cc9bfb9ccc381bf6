#include "CsvParser.h"

#include <QCoreApplication>
#include <utility>

namespace csv {

QChar DetectSeparator(const QString& text) {
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            break;
        } else if (!quoted) {
            commas += c == u',' ? 1 : 0;
            semicolons += c == u';' ? 1 : 0;
            tabs += c == u'\t' ? 1 : 0;
        }
    }
    if (tabs > commas && tabs >= semicolons) {
        return u'\t';
    }
    if (semicolons > commas) {
        return u';';
    }
    return u',';
}

QList<Record> Parse(const QString& text, QChar separator) {
    QList<Record> records;
    Record record;
    // A field without quotes is taken from the text in one piece (from plainStart); one
    // with quotes is built in `field` character by character.
    QString field;
    bool plain = true;
    qsizetype plainStart = 0;
    const auto takeField = [&](qsizetype end) {
        if (plain) {
            record.fields.append(end > plainStart ? text.sliced(plainStart, end - plainStart)
                                                  : QString());
        } else {
            record.fields.append(field);
            field.clear();
        }
        plain = true;
        plainStart = end + 1;
    };
    int line = 1;
    record.line = 1;
    bool quoted = false;
    int quoteLine = 0;
    bool recordOpen = false; // something of the current record has been read
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') {
                    ++line;
                }
                field.append(c);
            }
            continue;
        }
        if (c == u'"') {
            // A quote opens a quoted part anywhere in a field; exports put it at the start.
            if (plain) {
                field = i > plainStart ? text.sliced(plainStart, i - plainStart) : QString();
                plain = false;
            }
            quoted = true;
            quoteLine = line;
            recordOpen = true;
        } else if (c == separator) {
            takeField(i);
            recordOpen = true;
        } else if (c == u'\r' || c == u'\n') {
            takeField(i);
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                ++i;
                plainStart = i + 1;
            }
            records.append(std::move(record));
            record = Record{};
            ++line;
            record.line = line;
            recordOpen = false;
        } else {
            if (!plain) {
                field.append(c);
            }
            recordOpen = true;
        }
    }
    if (quoted) {
        throw ListParseError{
            quoteLine, QCoreApplication::translate("AddressList", "a quoted field is not closed")};
    }
    if (recordOpen) {
        takeField(n);
        records.append(std::move(record));
    }
    return records;
}

bool LooksLikeTable(const QString& text) {
    const QChar separator = DetectSeparator(text);
    QList<Record> records;
    try {
        records = Parse(text, separator);
    } catch (const ListParseError&) {
        return false;
    }
    while (!records.isEmpty() && records.last().fields == QStringList{QString()}) {
        records.removeLast(); // empty lines at the end
    }
    const qsizetype width = records.isEmpty() ? 0 : records.first().fields.size();
    if (records.size() < 2 || width < (separator == u',' ? 3 : 2)) {
        return false;
    }
    for (qsizetype i = 1; i < std::min<qsizetype>(records.size(), 50); ++i) {
        if (records.at(i).fields.size() != width) {
            return false;
        }
    }
    return true;
}

} // namespace csv
