#include "AddressListReader.h"

#include "CsvAddresses.h"
#include "PlainTextAddresses.h"
#include "VCardAddresses.h"
#include "core/FileText.h"

#include <QFile>

namespace addresslist {

namespace {

QString DisplayName(const QString& path) {
    return path == QLatin1String(kStandardInput) ? QStringLiteral("standard input") : path;
}

QByteArray ReadAll(const QString& path) {
    QFile file;
    const bool standardInput = path == QLatin1String(kStandardInput);
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        throw AddressListError(DisplayName(path), 0,
                               QStringLiteral("cannot be opened: %1").arg(file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw AddressListError(DisplayName(path), 0,
                               QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    return bytes;
}

} // namespace

AddressList ReadBytes(const QByteArray& bytes, const QString& name) {
    const QString text = basText::DecodeFileText(bytes);
    try {
        if (vcardaddresses::LooksLikeVCard(text)) {
            return vcardaddresses::Read(text);
        }
        if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
            csvaddresses::LooksLikeAddressHeader(text)) {
            return csvaddresses::Read(text);
        }
        return plaintextaddresses::Read(text);
    } catch (const ListParseError& error) {
        throw AddressListError(name, error.line, error.message);
    }
}

AddressList ReadFile(const QString& path) {
    return ReadBytes(ReadAll(path), DisplayName(path));
}

} // namespace addresslist
