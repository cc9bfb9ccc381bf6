#include "CsvAddresses.h"

#include "AddressLayout.h"
#include "CsvParser.h"

#include <QHash>
#include <array>
#include <optional>

namespace csvaddresses {

namespace {

// A header name with only its letters and digits, in lower case: "Zip/Postal Code" and
// "zip postal code" are the same column.
QString Key(const QString& header) {
    QString key;
    for (const QChar c : header) {
        if (c.isLetterOrNumber()) {
            key.append(c.toLower());
        }
    }
    return key;
}

enum Part { kStreet, kAddress2, kAddress3, kPoBox, kCity, kState, kZip, kCountry, kPartCount };

// The suffixes a part's column has after an address set's prefix ("home" + "street").
const std::array<QStringList, kPartCount>& PartSuffixes() {
    static const std::array<QStringList, kPartCount> suffixes = {
        QStringList{"street", "address", "address1", "addressline1", "streetaddress"},
        QStringList{"street2", "address2", "addressline2", "extendedaddress"},
        QStringList{"street3", "address3", "addressline3"},
        QStringList{"pobox", "postofficebox"},
        QStringList{"city", "town", "locality"},
        QStringList{"state", "province", "region", "stateprovince", "stateorprovince", "county"},
        QStringList{"zip", "zipcode", "postalcode", "postcode", "zippostalcode"},
        QStringList{"country", "countryregion", "countryname"},
    };
    return suffixes;
}

// Address sets in the order a row's address is looked for.
const QStringList& SetPrefixes() {
    static const QStringList prefixes = {"",         "home",     "address1", "address2",
                                         "address3", "business", "work",     "other"};
    return prefixes;
}

struct AddressSet {
    std::array<std::optional<qsizetype>, kPartCount> columns;
    std::optional<qsizetype> formatted; // "Address 1 - Formatted": the whole address
    bool any() const {
        for (const auto& column : columns) {
            if (column) {
                return true;
            }
        }
        return formatted.has_value();
    }
};

struct Columns {
    std::optional<qsizetype> name, first, middle, last, display, company, wholeAddress;
    QList<AddressSet> sets;
};

std::optional<qsizetype> Find(const QHash<QString, qsizetype>& keys, const QStringList& names) {
    for (const QString& name : names) {
        const auto it = keys.constFind(name);
        if (it != keys.constEnd()) {
            return it.value();
        }
    }
    return std::nullopt;
}

Columns MapColumns(const QStringList& header) {
    QHash<QString, qsizetype> keys;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString key = Key(header.at(i));
        if (!key.isEmpty() && !keys.contains(key)) {
            keys.insert(key, i);
        }
    }
    Columns columns;
    columns.name = Find(keys, {"name", "fullname", "contactname", "recipient"});
    columns.first = Find(keys, {"firstname", "givenname", "first", "forename"});
    columns.middle = Find(keys, {"middlename", "additionalname"});
    columns.last = Find(keys, {"lastname", "familyname", "surname", "last"});
    columns.display = Find(keys, {"displayname", "fileas"});
    columns.company = Find(keys, {"company", "organization", "organisation", "companyname",
                                  "organizationname", "organization1name", "org"});
    for (const QString& prefix : SetPrefixes()) {
        AddressSet set;
        for (int part = 0; part < kPartCount; ++part) {
            QStringList names;
            for (const QString& suffix : PartSuffixes()[size_t(part)]) {
                // A plain "Address" is the street only beside other parts (see below).
                if (!(prefix.isEmpty() && suffix == QLatin1String("address"))) {
                    names.append(prefix + suffix);
                }
            }
            set.columns[size_t(part)] = Find(keys, names);
        }
        if (!prefix.isEmpty()) {
            set.formatted = Find(keys, {prefix + "formatted", prefix + "formattedaddress"});
            if (!set.columns[kStreet] && !set.formatted) {
                // Thunderbird's "Home Address" is the street; elsewhere "X Address" holds it all.
                set.columns[kStreet] = Find(keys, {prefix + "address"});
            }
        }
        columns.sets.append(set);
    }
    // A plain "Address": the street when the file has a city or a ZIP beside it, else the
    // whole address.
    const std::optional<qsizetype> address =
        Find(keys, {"address", "mailingaddress", "postaladdress", "fulladdress"});
    AddressSet& plain = columns.sets.first();
    if (address) {
        if ((plain.columns[kCity] || plain.columns[kZip]) && !plain.columns[kStreet]) {
            plain.columns[kStreet] = address;
        } else if (!plain.columns[kCity] && !plain.columns[kZip]) {
            columns.wholeAddress = address;
        }
    }
    return columns;
}

bool NamesAddressColumn(const Columns& columns) {
    if (columns.wholeAddress) {
        return true;
    }
    for (const AddressSet& set : columns.sets) {
        if (set.any()) {
            return true;
        }
    }
    return false;
}

QString Field(const csv::Record& record, std::optional<qsizetype> column) {
    if (!column || *column >= record.fields.size()) {
        return {};
    }
    return record.fields.at(*column).trimmed();
}

QString JoinNonEmpty(const QStringList& pieces, QChar separator) {
    QStringList kept;
    for (const QString& piece : pieces) {
        if (!piece.trimmed().isEmpty()) {
            kept.append(piece.trimmed());
        }
    }
    return kept.join(separator);
}

QString PersonName(const Columns& columns, const csv::Record& record) {
    const QString name = Field(record, columns.name);
    if (!name.isEmpty()) {
        return name;
    }
    const QString parts = JoinNonEmpty(
        {Field(record, columns.first), Field(record, columns.middle), Field(record, columns.last)},
        u' ');
    return parts.isEmpty() ? Field(record, columns.display) : parts;
}

AddressParts PartsOf(const AddressSet& set, const csv::Record& record) {
    AddressParts parts;
    parts.Street = Field(record, set.columns[kStreet]);
    parts.Address2 =
        JoinNonEmpty({Field(record, set.columns[kAddress2]), Field(record, set.columns[kAddress3]),
                      Field(record, set.columns[kPoBox])},
                     u'\n');
    parts.City = Field(record, set.columns[kCity]);
    parts.State = Field(record, set.columns[kState]);
    parts.Zip = Field(record, set.columns[kZip]);
    parts.Country = Field(record, set.columns[kCountry]);
    return parts;
}

bool IsBlank(const csv::Record& record) {
    for (const QString& field : record.fields) {
        if (!field.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

// The row's address lines; empty when the row holds no address.
QStringList RowLines(const Columns& columns, const csv::Record& record) {
    const QString name = PersonName(columns, record);
    const QString company = Field(record, columns.company);
    if (columns.wholeAddress) {
        const QStringList body = addresslayout::TextLines(Field(record, columns.wholeAddress));
        if (!body.isEmpty()) {
            AddressParts head;
            head.Name = name;
            head.Company = company;
            return addresslayout::Lines(head) + body;
        }
    }
    for (const AddressSet& set : columns.sets) {
        AddressParts parts = PartsOf(set, record);
        if (addresslayout::HasPostalPart(parts)) {
            parts.Name = name;
            parts.Company = company;
            return addresslayout::Lines(parts);
        }
        const QStringList formatted = addresslayout::TextLines(Field(record, set.formatted));
        if (!formatted.isEmpty()) {
            AddressParts head;
            head.Name = name;
            head.Company = company;
            QStringList lines = addresslayout::Lines(head) + formatted;
            if (addresslayout::IsUnitedStates(lines.last())) {
                lines.removeLast();
            }
            return lines;
        }
    }
    return {};
}

} // namespace

bool LooksLikeAddressHeader(const QString& text) {
    const QChar separator = csv::DetectSeparator(text);
    const qsizetype end = text.indexOf(u'\n');
    try {
        const QList<csv::Record> first =
            csv::Parse(text.left(end < 0 ? text.size() : end), separator);
        return !first.isEmpty() && first.first().fields.size() > 1 &&
               NamesAddressColumn(MapColumns(first.first().fields));
    } catch (const ListParseError&) {
        return false;
    }
}

AddressList Read(const QString& text) {
    const QList<csv::Record> records = csv::Parse(text, csv::DetectSeparator(text));
    if (records.isEmpty()) {
        throw ListParseError{1, QStringLiteral("the file is empty")};
    }
    const Columns columns = MapColumns(records.first().fields);
    if (!NamesAddressColumn(columns)) {
        throw ListParseError{records.first().line,
                             QStringLiteral("the header names no address column (such as "
                                            "Address, Street, City or ZIP)")};
    }
    AddressList list;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const csv::Record& record = records.at(i);
        if (IsBlank(record)) {
            continue; // an empty line is no contact
        }
        const QStringList lines = RowLines(columns, record);
        if (lines.isEmpty()) {
            ++list.skipped;
        } else {
            list.addresses.append(addresslayout::Join(lines));
        }
    }
    return list;
}

} // namespace csvaddresses
