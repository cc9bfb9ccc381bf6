#pragma once

#include "FuzzSupport.h"
#include "lists/AddressListReader.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

// What the address file targets share: the file's name taken from the input's first byte
// (one of the names that tell a file's kind), and one read that either gives addresses or
// is refused with a message naming the file.
namespace fuzz {

inline QString ListNameFor(std::uint8_t selector) {
    static const char* const kNames[] = {"list.csv", "list.txt", "cards.vcf", "standard input"};
    return QString::fromLatin1(kNames[selector % 4]);
}

inline std::optional<AddressList> TryReadList(const QByteArray& bytes, const QString& name) {
    try {
        return addresslist::ReadBytes(bytes, name);
    } catch (const AddressListError& error) {
        FUZZ_CHECK(!error.Message().isEmpty());
        FUZZ_CHECK(error.File() == name);
        return std::nullopt;
    }
}

} // namespace fuzz
