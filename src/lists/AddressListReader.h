#pragma once

#include "AddressList.h"

#include <QByteArray>
#include <QString>

// Reads an address list, telling its kind by name and content: a file ending in ".csv" is
// CSV; a file that starts with BEGIN:VCARD is vCard (whatever its name); a file whose first
// line names address columns is CSV too; anything else is plain text. The bytes are UTF-8
// when valid (a byte-order mark dropped), else Windows-1252.
namespace addresslist {

// The name standing for standard input, and how messages call it.
inline constexpr char kStandardInput[] = "-";

// Reads path, or standard input for "-". Throws AddressListError (the file and line).
AddressList ReadFile(const QString& path);

// The same over bytes already read; name is what messages call the source, and its
// ending tells a CSV file.
AddressList ReadBytes(const QByteArray& bytes, const QString& name);

} // namespace addresslist
