#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The addresses read from one file, each laid out as lines joined by CR LF (the form the
// address boxes and the favorites use).
struct AddressList {
    QStringList addresses;
    // The line of the file each address starts on, from 1, in the same order.
    QList<int> lines;
    // Records that name someone but hold no address (an e-mail-only contact): skipped.
    int skipped = 0;
    // The line of the file each skipped record starts on, in the file's order.
    QList<int> skippedLines;
    // Columns of a table that nothing was read from, named when the table gives no town or
    // no postcode: they may hold it under a name this program does not know.
    QStringList ignoredColumns;
};

// A file that cannot be read as an address list. Where() names the file and, when known,
// the line ("contacts.csv:12"); the line is 0 when the fault is not on one line.
class AddressListError : public std::runtime_error {
public:
    AddressListError(QString file, int line, QString message)
        : std::runtime_error(message.toStdString()), file_(std::move(file)), line_(line),
          message_(std::move(message)) {}
    const QString& File() const { return file_; }
    int Line() const { return line_; }
    const QString& Message() const { return message_; }
    // "file:line: message", or "file: message" without a line.
    QString Describe() const {
        return line_ > 0 ? QStringLiteral("%1:%2: %3").arg(file_).arg(line_).arg(message_)
                         : QStringLiteral("%1: %2").arg(file_, message_);
    }

private:
    QString file_;
    int line_ = 0;
    QString message_;
};

// A fault found while parsing text, before the file's name is known to the parser.
struct ListParseError {
    int line = 0;
    QString message;
};
