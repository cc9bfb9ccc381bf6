#include "PlainTextAddresses.h"

#include "AddressLayout.h"

#include <QRegularExpression>

namespace plaintextaddresses {

AddressList Read(const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    AddressList list;
    QStringList block;
    const auto flush = [&] {
        if (!block.isEmpty()) {
            list.addresses.append(addresslayout::Join(block));
            block.clear();
        }
    };
    for (const QString& line : text.split(kBreak)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            flush();
        } else {
            block.append(trimmed);
        }
    }
    flush();
    return list;
}

} // namespace plaintextaddresses
