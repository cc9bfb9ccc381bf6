#pragma once

#include <QString>
#include <QStringView>

// Reads the items of a data file one by one. Items are separated by a comma or a line end
// (CR LF, or a lone CR or LF); spaces and tabs before an item are skipped. An item that
// begins with a double quote runs to the next double quote, line ends included, and the
// quotes are dropped; any other item runs to the next comma or line end, trailing spaces
// and tabs dropped. Every read moves forward, so a caller that goes on after a failure
// always reaches the end.
class RecordReader {
public:
    enum class Status {
        Ok,
        EndOfText,    // nothing left to read: no item, nothing consumed
        Unterminated, // a quoted item without its closing quote: the rest of the text consumed
        TrailingText, // text between a closing quote and the separator: skipped, item kept
    };

    // The text is a view into the reader's own text: valid while the reader lives.
    struct Item {
        QStringView text;
        bool quoted = false;
    };

    explicit RecordReader(QString text) : text_(std::move(text)) {}

    // Skips spaces, tabs and line ends; true when nothing else is left. Called between
    // records, so blank lines there are passed over.
    bool AtEnd();
    Status Read(Item& item);
    // The line, from 1, on which the last item read began.
    int ItemLine() const;

private:
    void SkipSpaces();
    void SkipSeparator();

    QString text_;
    qsizetype pos_ = 0;
    qsizetype itemStart_ = 0;
    // The line ends in text_ before countedTo_, counted by ItemLine.
    mutable qsizetype countedTo_ = 0;
    mutable int linesBefore_ = 0;
};
