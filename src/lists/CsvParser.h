#pragma once

#include "AddressList.h"

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them: fields in double quotes may hold the
// separator, line breaks and doubled quotes; records end with CR LF or LF.
namespace csv {

struct Record {
    QStringList fields;
    int line = 0; // the line the record starts on, from 1
};

// The separator the header uses: comma, semicolon or tab, whichever occurs most often
// outside quotes on the first record's line; a comma when none does.
QChar DetectSeparator(const QString& text);

// True when the text reads as a table: two records or more, each with as many fields as
// the first (at least two fields with tabs or semicolons, three with commas, which plain
// address lines have too), and no empty line between them. Judged on the first 50 records.
bool LooksLikeTable(const QString& text);

// Every record of the text. A trailing line break ends the last record and starts none;
// a line that is entirely empty gives a record with one empty field. Throws
// ListParseError when a quoted field is never closed (at the line where it opened).
QList<Record> Parse(const QString& text, QChar separator);

} // namespace csv
