#include "PlainTextAddresses.h"

#include "AddressLayout.h"

namespace plaintextaddresses {

AddressList Read(const QString& text) {
    AddressList list;
    QStringList block;
    int blockStart = 0;
    const auto flush = [&] {
        if (!block.isEmpty()) {
            list.addresses.append(addresslayout::Join(block));
            list.lines.append(blockStart);
            block.clear();
        }
    };
    int number = 0;
    for (const QString& line : addresslayout::SplitAtBreaks(text)) {
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            flush();
        } else {
            if (block.isEmpty()) {
                blockStart = number;
            }
            block.append(trimmed);
        }
    }
    flush();
    return list;
}

} // namespace plaintextaddresses
