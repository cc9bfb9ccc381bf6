#pragma once

#include "AddressList.h"

#include <QString>

// Addresses as plain text: one block of lines per address, blocks separated by one or more
// blank lines (lines of spaces count as blank).
namespace plaintextaddresses {

AddressList Read(const QString& text);

} // namespace plaintextaddresses
