#include "IniFile.h"

#include "ValueForms.h"
#include "core/FileText.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

namespace {

using basINI::TrimBlanks;
using basINI::TrimmedBlanks;

bool IsComment(QStringView trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a "[name]" line (given without the blanks at its ends), or nothing for any
// other line.
std::optional<QStringView> SectionName(QStringView trimmed) {
    if (!trimmed.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0) {
        return std::nullopt;
    }
    return TrimmedBlanks(trimmed.mid(1, close - 1));
}

// The key of a "key=value" line (given without the blanks at its ends), or nothing for
// comments and lines without an equals sign.
std::optional<QStringView> KeyName(QStringView trimmed) {
    if (IsComment(trimmed)) {
        return std::nullopt;
    }
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return std::nullopt;
    }
    return TrimmedBlanks(trimmed.left(equals));
}

// Names of different lengths never match without regard to case (the comparison folds one
// UTF-16 unit at a time): the length is checked first, as most names differ in it.
bool SameName(QStringView a, QStringView b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

IniFile::Line IniFile::LineOf(QString storage, qsizetype start, qsizetype length) {
    Line line;
    line.storage = std::move(storage);
    line.start = start;
    line.length = length;
    const QStringView text = line.text();
    const QStringView trimmed = TrimmedBlanks(text);
    const auto keep = [&line, text](QStringView name) {
        line.nameStart = name.data() - text.data();
        line.nameLength = name.size();
    };
    // A header line is never a key line, whatever it holds after its "]".
    if (const auto section = SectionName(trimmed)) {
        line.kind = Line::Kind::Section;
        keep(*section);
    } else if (const auto key = KeyName(trimmed)) {
        line.kind = Line::Kind::Key;
        keep(*key);
    }
    return line;
}

IniFile::Line IniFile::LineOf(QString text) {
    const qsizetype length = text.size();
    return LineOf(std::move(text), 0, length);
}

IniFile IniFile::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return FromBytes(file.readAll());
}

IniFile IniFile::FromBytes(const QByteArray& bytes) {
    return FromText(basText::DecodeFileText(bytes));
}

IniFile IniFile::FromText(const QString& text) {
    IniFile ini;
    // Lines end at LF, a CR before it dropped; an LF at the very end ends the last line and
    // begins none. Every line shares the text: no copy of its own.
    ini.lines_.reserve(text.count(QLatin1Char('\n')) + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0) {
            end = text.size();
        }
        if (end > start && text.at(end - 1) == QLatin1Char('\r')) {
            --end;
        }
        ini.lines_.append(LineOf(text, start, end - start));
        start = next;
    }
    ini.IndexSections();
    return ini;
}

void IniFile::IndexSections() {
    sections_.clear();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Kind::Section) {
            sections_.append(i);
        }
    }
}

qsizetype IniFile::FindHeader(const QString& section) const {
    const Line* const lines = lines_.constData();
    for (const qsizetype header : sections_) {
        if (lines[header].nameLength == section.size() && SameName(lines[header].name(), section)) {
            return header;
        }
    }
    return -1;
}

std::optional<IniFile::Span> IniFile::FindSection(const QString& section) const {
    const qsizetype i = FindHeader(section);
    if (i >= 0) {
        Span span;
        span.header = i;
        span.afterKeys = i + 1;
        qsizetype j = i + 1;
        for (; j < lines_.size() && lines_[j].kind != Line::Kind::Section; ++j) {
            if (lines_[j].kind == Line::Kind::Key) {
                span.afterKeys = j + 1;
            }
        }
        span.end = j;
        return span;
    }
    return std::nullopt;
}

qsizetype IniFile::FindKey(const Span& span, const QString& key) const {
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (lines_[i].kind == Line::Kind::Key && SameName(lines_[i].name(), key)) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
    // The header from the index, then the first matching key before the next header: a read
    // needs neither the section's end nor its last key.
    const qsizetype header = FindHeader(section);
    if (header < 0) {
        return std::nullopt;
    }
    // The length first: computing a name's view costs more than the test, and most differ.
    const Line* const lines = lines_.constData();
    for (qsizetype i = header + 1; i < lines_.size() && lines[i].kind != Line::Kind::Section; ++i) {
        if (lines[i].kind == Line::Kind::Key && lines[i].nameLength == key.size() &&
            SameName(lines[i].name(), key)) {
            const QStringView text = lines[i].text();
            return TrimBlanks(text.mid(text.indexOf(QLatin1Char('=')) + 1));
        }
    }
    return std::nullopt;
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value) {
    const QString line = OneLine(key) + QLatin1Char('=') + OneLine(value);
    const auto span = FindSection(section);
    if (!span) {
        if (!lines_.isEmpty() && !TrimmedBlanks(lines_.last().text()).isEmpty()) {
            lines_.append(LineOf(QString()));
        }
        lines_.append(LineOf(QLatin1Char('[') + OneLine(section) + QLatin1Char(']')));
        lines_.append(LineOf(line));
    } else if (const qsizetype existing = FindKey(*span, key); existing >= 0) {
        lines_[existing] = LineOf(line);
    } else {
        lines_.insert(span->afterKeys, LineOf(line));
    }
    // The lines after the change moved, and a key line may read as a header ("[a]=b").
    IndexSections();
}

QString IniFile::ToText() const {
    QString text;
    qsizetype size = 0;
    for (const Line& line : lines_) {
        size += line.length + 2;
    }
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.text();
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray IniFile::ToBytes() const {
    const QString text = ToText();
    QByteArray bytes = text.toUtf8();
    // Reading drops one leading byte-order mark. A text that itself begins with U+FEFF (a
    // file that had two) gets one in front, or its first line would change at the next read.
    if (text.startsWith(QChar(0xFEFF))) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    return bytes;
}

bool IniFile::Save(const QString& path) const {
    const bool isNew = !QFile::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (isNew && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    const QByteArray bytes = ToBytes();
    // Flush here: an error while commit() flushes its buffer can go unnoticed, and the cut
    // file would then replace the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
