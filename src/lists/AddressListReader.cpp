#include "AddressListReader.h"

#include "CsvAddresses.h"
#include "CsvParser.h"
#include "ListText.h"
#include "PlainTextAddresses.h"
#include "VCardAddresses.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace addresslist {

namespace {

QString DisplayName(const QString& path) {
    return path == QLatin1String(kStandardInput)
               ? QCoreApplication::translate("AddressList", "standard input")
               : path;
}

QByteArray ReadAll(const QString& path) {
    QFile file;
    const bool standardInput = path == QLatin1String(kStandardInput);
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        throw AddressListError(DisplayName(path), 0,
                               //: Follows the file's name; %1 is the system's reason.
                               QCoreApplication::translate("AddressList", "cannot be opened: %1")
                                   .arg(file.errorString()));
    }
    const auto tooLarge = [&] {
        return AddressListError(
            DisplayName(path), 0,
            //: Follows the file's name; %1 is a number of mebibytes.
            QCoreApplication::translate("AddressList",
                                        "is larger than %1 MiB, the most one list may be; split it")
                .arg(kMaxFileBytes / (1024 * 1024)));
    };
    if (!standardInput && file.size() > kMaxFileBytes) {
        throw tooLarge();
    }
    // Read in pieces, stopping past the limit, so that a pipe or a file that grew is caught.
    QByteArray bytes;
    while (bytes.size() <= kMaxFileBytes) {
        const QByteArray piece = file.read(1024 * 1024);
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        throw AddressListError(DisplayName(path), 0,
                               //: Follows the file's name; %1 is the system's reason.
                               QCoreApplication::translate("AddressList", "cannot be read: %1")
                                   .arg(file.errorString()));
    }
    if (bytes.size() > kMaxFileBytes) {
        throw tooLarge();
    }
    return bytes;
}

} // namespace

AddressList ReadBytes(const QByteArray& bytes, const QString& name, const QString& homeCountry) {
    try {
        const listtext::DecodedText decoded = listtext::Decode(bytes);
        const QString& text = decoded.text;
        AddressList list;
        if (vcardaddresses::LooksLikeVCard(text)) {
            list = vcardaddresses::Read(text, decoded.encoding, homeCountry);
        } else if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
                   name.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive) ||
                   csvaddresses::LooksLikeAddressHeader(text) || csv::LooksLikeTable(text)) {
            list = csvaddresses::Read(text, homeCountry);
        } else {
            list = plaintextaddresses::Read(text);
        }
        if (list.addresses.size() > kMaxAddresses) {
            //: Follows the file's name.
            throw ListParseError{
                0, QCoreApplication::translate("AddressList",
                                               "holds %1 addresses; one list may hold %2 at "
                                               "most; split it")
                       .arg(list.addresses.size())
                       .arg(kMaxAddresses)};
        }
        // No control character reaches a label or a store; a line that held nothing else
        // goes, and so does an address left without lines.
        QStringList clean;
        QList<int> cleanLines;
        for (qsizetype a = 0; a < list.addresses.size(); ++a) {
            const QString& address = list.addresses.at(a);
            QStringList lines;
            for (const QString& line : address.split(QStringLiteral("\r\n"))) {
                const QString kept = listtext::WithoutControls(line).trimmed();
                if (!kept.isEmpty()) {
                    lines.append(kept);
                }
            }
            if (lines.isEmpty()) {
                ++list.skipped;
                list.skippedLines.append(list.lines.value(a));
            } else {
                clean.append(lines.join(QStringLiteral("\r\n")));
                cleanLines.append(list.lines.value(a));
            }
        }
        list.addresses = clean;
        list.lines = cleanLines;
        std::sort(list.skippedLines.begin(), list.skippedLines.end());
        return list;
    } catch (const ListParseError& error) {
        throw AddressListError(name, error.line, error.message);
    }
}

AddressList ReadFile(const QString& path, const QString& homeCountry) {
    return ReadBytes(ReadAll(path), DisplayName(path), homeCountry);
}

} // namespace addresslist
