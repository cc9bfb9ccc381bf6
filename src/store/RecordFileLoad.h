#pragma once

#include "RecordReader.h"

#include <QString>

class UserPrompts;

// One reading of a data file. Every failure asks the read-error question: No stops the
// reading; Yes goes on with the next item. A failure that leaves nothing more to read
// ends the reading whatever the answer, so no sequence of answers can loop for ever.
// Once reading has stopped, the item reads do nothing and return false.
class RecordFileLoad {
public:
    RecordFileLoad(QString path, UserPrompts& prompts);

    // Reads the file whole. False when there is nothing to read: the file is missing (no
    // message, a complete reading of an empty file) or cannot be read (the question is
    // asked once and reading stops whatever the answer).
    bool Open();
    // Reads bytes already taken from the file (a merge reads the file once, under its lock).
    void OpenBytes(const QByteArray& bytes);
    // What Open read: empty for a missing file.
    const QByteArray& Bytes() const { return bytes_; }
    // The first item, the version, read and discarded whatever its value.
    void SkipVersion();
    // True when reading goes on and another record begins (blank lines are passed over).
    bool NextRecord();

    // Each is true when its item was read cleanly and stored in value; after a failure
    // value is left as it was (a text item read only up to its closing quote is stored).
    bool Text(QString& value);
    bool Single(float& value, const QString& field);
    bool Whole(qint16& value, const QString& field);

    // The user answered No (or the file could not be read): the record in hand is dropped.
    bool Declined() const { return declined_; }
    // Read to the end without any failure (a missing file counts as complete).
    bool Complete() const { return !failed_ && !declined_ && !cut_; }
    // The file holds nothing a save could lose: no bytes, or nothing but blanks after a
    // first line of one item (the version). Such a file may be rewritten like a new one.
    bool NothingToLose() const { return nothingToLose_; }
    // Reading stops here and the file counts as not wholly read (e.g. the store is full).
    void StopIncomplete() { cut_ = true; }

private:
    bool Going() const { return !declined_ && !exhausted_ && !cut_; }
    bool ReadItem(RecordReader::Item& item);
    enum class Failure {
        Unreadable, // detail: the system's reason
        Empty,
        EndsInsideLine,
        NoClosingQuote,
        TextAfterQuote,
        NotANumber, // detail: the field
        OutOfRange, // detail: the field
    };
    void Fail(Failure failure, bool nothingLeft, const QString& detail = QString());
    // What the read-error question says is wrong, at the item just read.
    QString Describe(Failure failure, const QString& detail) const;
    QString AtLine(const QString& description) const;

    QString path_;
    UserPrompts& prompts_;
    QByteArray bytes_;
    RecordReader reader_{QString()};
    bool failed_ = false;
    bool declined_ = false;
    bool exhausted_ = false;
    bool cut_ = false;
    bool nothingToLose_ = false;
};
