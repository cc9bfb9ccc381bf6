#pragma once

#include "AddressList.h"

#include <QByteArray>
#include <QString>

// Reads an address list, telling its kind by name and content: a file that starts with
// BEGIN:VCARD is vCard (whatever its name); a file ending in ".csv" or ".tsv", a file whose
// first line names address columns and a file whose lines hold the same separators
// throughout are tables; anything else is plain text. The bytes are decoded as ListText.h
// says, and bytes that are no text are refused.
namespace addresslist {

// The name standing for standard input, and how messages call it.
inline constexpr char kStandardInput[] = "-";

// The largest list read: a file up to 32 MiB (held about three times while read), and up
// to 100,000 addresses. A larger one is refused with a message, not read in part.
inline constexpr qint64 kMaxFileBytes = qint64(32) * 1024 * 1024;
inline constexpr qsizetype kMaxAddresses = 100000;

// Reads path, or standard input for "-". Throws AddressListError (the file and line), also
// for a file or a list over the limits.
// homeCountry: the sender's country as an ISO code; addresses there are laid out without a
// country line (see AddressLayout.h).
AddressList ReadFile(const QString& path, const QString& homeCountry = QStringLiteral("US"));

// The same over bytes already read; name is what messages call the source, and its
// ending tells a CSV file.
AddressList ReadBytes(const QByteArray& bytes, const QString& name,
                      const QString& homeCountry = QStringLiteral("US"));

} // namespace addresslist
