#pragma once

#include "FuzzSupport.h"
#include "lists/AddressList.h"

#include <QStringList>
#include <algorithm>

// What every address that a list reader gives must be, whatever the input: lines joined by
// CR LF, none empty, none with blanks at its ends, and (unless controlsAllowed: a reader
// below the file's decoding, which takes them out) no control character in it. Each knows
// the line it starts on, later addresses on later lines.
namespace fuzz {

inline void CheckAddresses(const AddressList& list, bool controlsAllowed = false) {
    FUZZ_CHECK(list.skipped >= 0);
    // Every skipped record is named by the line it starts on, in the file's order.
    FUZZ_CHECK(list.skippedLines.size() == list.skipped);
    FUZZ_CHECK(std::is_sorted(list.skippedLines.cbegin(), list.skippedLines.cend()));
    FUZZ_CHECK(list.lines.size() == list.addresses.size());
    for (qsizetype i = 0; i < list.lines.size(); ++i) {
        FUZZ_CHECK(list.lines.at(i) >= 1 && (i == 0 || list.lines.at(i) > list.lines.at(i - 1)));
    }
    for (const QString& address : list.addresses) {
        for (const QString& line : address.split(QStringLiteral("\r\n"))) {
            FUZZ_CHECK(!line.isEmpty());
            FUZZ_CHECK(line == line.trimmed());
            for (const QChar c : controlsAllowed ? QString() : line) {
                FUZZ_CHECK(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F));
            }
        }
    }
}

// The lines of every address, in order.
inline QStringList AllLines(const AddressList& list) {
    QStringList lines;
    for (const QString& address : list.addresses) {
        lines.append(address.split(QStringLiteral("\r\n")));
    }
    return lines;
}

} // namespace fuzz
