#pragma once

#include "AddressList.h"
#include "CsvParser.h"

#include <QString>

// Addresses from a CSV file whose first record names the columns, case, spaces and
// punctuation ignored: either one column with the whole address ("Address", line breaks
// inside), or the parts (name or first and last name, company, street, address 2, city,
// state, ZIP, country). Contact exports that give several addresses per person ("Home
// Street", "Business City", "Address 1 - Postal Code") are read too: per row the first set
// that holds an address is taken, in the order plain, home, address 1 to 3, business,
// work, other.
namespace csvaddresses {

// True when the text's first record names at least one column this reader knows as part
// of an address (used to tell a CSV file that came through standard input).
bool LooksLikeAddressHeader(const QString& text);

// Throws ListParseError: an unclosed quote, or a header naming no address column (the
// message lists the columns found). homeCountry: the sender's (see AddressLayout.h).
AddressList Read(const QString& text, const QString& homeCountry = QStringLiteral("US"));

// Read's work on records already parsed (csv::Parse with csv::DetectSeparator), for a
// caller that needs them too. Throws ListParseError as Read does.
AddressList FromRecords(const QList<csv::Record>& records,
                        const QString& homeCountry = QStringLiteral("US"));

} // namespace csvaddresses
