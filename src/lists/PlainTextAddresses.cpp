#include "PlainTextAddresses.h"

#include "AddressLayout.h"

#include <QRegularExpression>

namespace plaintextaddresses {

AddressList Read(const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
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
    for (const QString& line : text.split(kBreak)) {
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
