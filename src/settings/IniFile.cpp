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

// The name of a "[name]" line, or nothing for any other line.
std::optional<QStringView> SectionName(QStringView line) {
    const QStringView trimmed = TrimmedBlanks(line);
    if (!trimmed.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0) {
        return std::nullopt;
    }
    return TrimmedBlanks(trimmed.mid(1, close - 1));
}

// The key of a "key=value" line, or nothing for comments and lines without an equals sign.
std::optional<QStringView> KeyName(QStringView line) {
    const QStringView trimmed = TrimmedBlanks(line);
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

IniFile::Line IniFile::LineOf(QString text) {
    Line line;
    line.text = std::move(text);
    const auto keep = [&line](QStringView name) {
        line.nameStart = name.data() - line.text.constData();
        line.nameLength = name.size();
    };
    // A header line is never a key line, whatever it holds after its "]".
    if (const auto section = SectionName(line.text)) {
        line.kind = Line::Kind::Section;
        keep(*section);
    } else if (const auto key = KeyName(line.text)) {
        line.kind = Line::Kind::Key;
        keep(*key);
    }
    return line;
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
    if (text.isEmpty()) {
        return ini;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) {
        lines.removeLast(); // the end of the last line, not a line of its own
    }
    ini.lines_.reserve(lines.size());
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        ini.lines_.append(LineOf(std::move(line)));
    }
    return ini;
}

std::optional<IniFile::Span> IniFile::FindSection(const QString& section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Line::Kind::Section || !SameName(lines_[i].name(), section)) {
            continue;
        }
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
    // FindSection and FindKey in one pass: a read needs neither the section's end nor its
    // last key, only the first matching key before the next header.
    qsizetype i = 0;
    while (i < lines_.size() &&
           (lines_[i].kind != Line::Kind::Section || !SameName(lines_[i].name(), section))) {
        ++i;
    }
    for (++i; i < lines_.size() && lines_[i].kind != Line::Kind::Section; ++i) {
        if (lines_[i].kind == Line::Kind::Key && SameName(lines_[i].name(), key)) {
            const QString& text = lines_[i].text;
            return TrimBlanks(QStringView(text).mid(text.indexOf(QLatin1Char('=')) + 1));
        }
    }
    return std::nullopt;
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value) {
    const QString line = OneLine(key) + QLatin1Char('=') + OneLine(value);
    const auto span = FindSection(section);
    if (!span) {
        if (!lines_.isEmpty() && !TrimmedBlanks(lines_.last().text).isEmpty()) {
            lines_.append(LineOf(QString()));
        }
        lines_.append(LineOf(QLatin1Char('[') + OneLine(section) + QLatin1Char(']')));
        lines_.append(LineOf(line));
        return;
    }
    const qsizetype existing = FindKey(*span, key);
    if (existing >= 0) {
        lines_[existing] = LineOf(line);
    } else {
        lines_.insert(span->afterKeys, LineOf(line));
    }
}

QString IniFile::ToText() const {
    QString text;
    qsizetype size = 0;
    for (const Line& line : lines_) {
        size += line.text.size() + 2;
    }
    text.reserve(size);
    for (const Line& line : lines_) {
        text += line.text;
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
