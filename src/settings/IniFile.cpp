#include "IniFile.h"

#include "ValueForms.h"
#include "core/FileText.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

namespace {

using basINI::TrimBlanks;

bool IsComment(QStringView trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0) {
        return std::nullopt;
    }
    return TrimBlanks(QStringView(trimmed).mid(1, close - 1));
}

// The key of a "key=value" line, or nothing for comments and lines without an equals sign.
std::optional<QString> KeyName(const QString& line) {
    const QString trimmed = TrimBlanks(line);
    if (IsComment(trimmed)) {
        return std::nullopt;
    }
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return std::nullopt;
    }
    return TrimBlanks(QStringView(trimmed).left(equals));
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString OneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

IniFile IniFile::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return FromText(basText::DecodeFileText(file.readAll()));
}

IniFile IniFile::FromText(const QString& text) {
    IniFile ini;
    if (text.isEmpty()) {
        return ini;
    }
    ini.lines_ = text.split(QLatin1Char('\n'));
    if (ini.lines_.last().isEmpty()) {
        ini.lines_.removeLast(); // the end of the last line, not a line of its own
    }
    for (QString& line : ini.lines_) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return ini;
}

std::optional<IniFile::Span> IniFile::FindSection(const QString& section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (!name || !SameName(*name, section)) {
            continue;
        }
        Span span;
        span.header = i;
        span.afterKeys = i + 1;
        qsizetype j = i + 1;
        for (; j < lines_.size() && !SectionName(lines_[j]); ++j) {
            if (KeyName(lines_[j])) {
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
        const auto name = KeyName(lines_[i]);
        if (name && SameName(*name, key)) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const {
    const auto span = FindSection(section);
    if (!span) {
        return std::nullopt;
    }
    const qsizetype line = FindKey(*span, key);
    if (line < 0) {
        return std::nullopt;
    }
    const QString& text = lines_[line];
    return TrimBlanks(QStringView(text).mid(text.indexOf(QLatin1Char('=')) + 1));
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value) {
    const QString line = OneLine(key) + QLatin1Char('=') + OneLine(value);
    const auto span = FindSection(section);
    if (!span) {
        if (!lines_.isEmpty() && !TrimBlanks(lines_.last()).isEmpty()) {
            lines_.append(QString());
        }
        lines_.append(QLatin1Char('[') + OneLine(section) + QLatin1Char(']'));
        lines_.append(line);
        return;
    }
    const qsizetype existing = FindKey(*span, key);
    if (existing >= 0) {
        lines_[existing] = line;
    } else {
        lines_.insert(span->afterKeys, line);
    }
}

QString IniFile::ToText() const {
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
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
    const QString text = ToText();
    QByteArray bytes = text.toUtf8();
    // Reading drops one leading byte-order mark. A text that itself begins with U+FEFF (a
    // file that had two) gets one in front, or its first line would change at the next read.
    if (text.startsWith(QChar(0xFEFF))) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    // Flush here: an error while commit() flushes its buffer can go unnoticed, and the cut
    // file would then replace the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
