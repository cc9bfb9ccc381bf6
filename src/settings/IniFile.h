#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One INI text file held as its lines, so that a save keeps everything a user put in it
// (comments, blank lines, unknown keys and sections) and changes only the lines it sets.
// Section and key names match without regard to case; where a name repeats, the first
// one counts.
class IniFile {
public:
    // The file's contents; a missing or unreadable file gives an empty one. Reads the bytes
    // and leaves them to FromBytes.
    static IniFile Load(const QString& path);
    // The contents of a file that holds bytes, in its encoding (basText::DecodeFileText).
    static IniFile FromBytes(const QByteArray& bytes);
    static IniFile FromText(const QString& text);

    // The value with spaces and tabs around it removed, or nothing when the section or the
    // key is missing. A key with nothing after its equals sign has the empty value.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Replaces the key's line, or adds the key after the last key of the section, or adds
    // the section at the end of the file. Line breaks in the key or value become spaces: the
    // format has no way to hold them, and a raw one would split the line into others.
    void SetValue(const QString& section, const QString& key, const QString& value);

    // The lines joined with CR LF, each line ended.
    QString ToText() const;

    // What a save writes: ToText in UTF-8, so that FromBytes reads back these very lines.
    QByteArray ToBytes() const;

    // Replaces the file whole with ToBytes through a temporary file, so a failed save leaves
    // the old one untouched. A new file is readable by the user only; an existing one keeps
    // its mode.
    bool Save(const QString& path) const;

private:
    // A line and what it is, worked out once when it is read or set.
    struct Line {
        enum class Kind { Other, Section, Key };
        // The line is storage's characters from start: the whole text it was read from,
        // shared by every line of it, or a line of its own when set.
        QString storage;
        qsizetype start = 0;
        qsizetype length = 0;
        Kind kind = Kind::Other;
        // The section's or the key's name: where it lies in the line.
        qsizetype nameStart = 0;
        qsizetype nameLength = 0;
        QStringView text() const { return QStringView(storage.constData() + start, length); }
        QStringView name() const {
            return QStringView(storage.constData() + start + nameStart, nameLength);
        }
    };
    static Line LineOf(QString storage, qsizetype start, qsizetype length);
    static Line LineOf(QString text);

    struct Span {
        qsizetype header = -1;    // the section's header line
        qsizetype end = -1;       // one past the section's last line
        qsizetype afterKeys = -1; // one past the section's last key line
    };

    // The first header of that name, or -1.
    qsizetype FindHeader(const QString& section) const;
    std::optional<Span> FindSection(const QString& section) const;
    void IndexSections();
    qsizetype FindKey(const Span& span, const QString& key) const;

    QList<Line> lines_;
    // The header lines' indexes in lines_, in order: a read looks only at these to find its
    // section, not at every line.
    QList<qsizetype> sections_;
};
