#include "CsvAddresses.h"

#include "AddressLayout.h"
#include "CsvParser.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <array>
#include <limits>
#include <optional>

namespace csvaddresses {

namespace {

// A header name with only its letters and digits, in lower case, accents dropped and "ß"
// as "ss": "Zip/Postal Code", "zip postal code" and "Código postal" / "codigo postal" match.
QString Key(const QString& header) {
    // ASCII is its own decomposition: only other text is normalized (a copy each time).
    bool ascii = true;
    for (const QChar c : header) {
        ascii = ascii && c.unicode() < 0x80;
    }
    const QString letters = ascii ? header : header.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(letters.size());
    for (const QChar c : letters) {
        if (c == u'ß') {
            key.append(QStringLiteral("ss"));
        } else if (c.isLetterOrNumber()) {
            key.append(c.toLower());
        }
    }
    return key;
}

enum Part {
    kStreet,
    kHouseNumber,
    kAddress2,
    kAddress3,
    kPoBox,
    kCity,
    kCityZip, // town and postcode in one column ("SuburbPostCode", "PLZ/Ort")
    kState,
    kZip,
    kCountry,
    kPartCount
};

// The names a part's column has after an address set's prefix ("home" + "street"), as
// keys, in English, German, French, Spanish, Italian and Dutch.
const std::array<QStringList, kPartCount>& PartSuffixes() {
    static const std::array<QStringList, kPartCount> suffixes = {
        QStringList{"street",     "address",     "address1", "addressline1", "streetaddress",
                    "street1",    "streetline1", "addr1",    "strasse",      "strasseundhausnummer",
                    "strassenr",  "rue",         "voie",     "adresse1",     "ligneadresse1",
                    "calle",      "direccion1",  "via",      "indirizzo1",   "straat",
                    "straatnaam", "adres1"},
        QStringList{"housenumber", "houseno", "number", "hausnummer", "hausnr", "nr", "numero",
                    "numerocivico", "civico", "huisnummer", "huisnr"},
        QStringList{"street2",     "address2",      "addressline2",       "extendedaddress",
                    "streetline2", "addr2",         "adresszusatz",       "zusatz",
                    "adresse2",    "ligneadresse2", "complementdadresse", "complementadresse",
                    "complement",  "direccion2",    "indirizzo2",         "adres2",
                    "toevoeging",  "suite",         "apartment",          "apt"},
        QStringList{"street3", "address3", "addressline3", "streetline3", "addr3", "adresse3",
                    "ligneadresse3", "direccion3", "indirizzo3", "adres3"},
        QStringList{"pobox", "postofficebox", "postfach", "bp", "boitepostale", "apartado",
                    "apartadodecorreos", "apartadopostal", "casellapostale", "postbus"},
        QStringList{"city",     "town",       "locality",   "suburb",     "village", "citytown",
                    "towncity", "suburbtown", "posttown",   "postaltown", "ort",     "stadt",
                    "wohnort",  "ortschaft",  "gemeinde",   "ville",      "commune", "localite",
                    "ciudad",   "localidad",  "poblacion",  "municipio",  "citta",   "comune",
                    "localita", "plaats",     "woonplaats", "stad",       "gemeente"},
        QStringList{"suburbpostcode", "suburbstatepostcode", "citystatezip", "citystatepostcode",
                    "cityzip", "citypostcode", "citypostalcode", "townpostcode", "zipcity",
                    "postcodetown", "postcodecity", "plzort", "plzstadt", "cpville",
                    "codepostalville", "cpciudad", "capcitta", "postcodeplaats"},
        QStringList{"state",
                    "province",
                    "region",
                    "stateprovince",
                    "stateorprovince",
                    "county",
                    "territory",
                    "prefecture",
                    "st",
                    "bundesland",
                    "kanton",
                    "departement",
                    "etat",
                    "provincia",
                    "estado",
                    "comunidad",
                    "comunidadautonoma",
                    "regione",
                    "prov",
                    "provincie"},
        QStringList{"zip", "zipcode", "postalcode", "postcode", "zippostalcode", "postal", "post",
                    "postzip", "zippostcode", "postcodezip", "eircode", "plz", "postleitzahl",
                    "codepostal", "cp", "codigopostal", "cap", "cep"},
        QStringList{"country", "countryregion", "countryname", "nation", "land", "staat", "pays",
                    "pais", "paese", "nazione", "stato"},
    };
    return suffixes;
}

// Address sets in the order a row's address is looked for.
const QStringList& SetPrefixes() {
    static const QStringList prefixes = {"",         "home",     "address1", "address2",
                                         "address3", "business", "work",     "other",
                                         "mailing",  "shipping", "billing"};
    return prefixes;
}

// Columns that hold the whole address when no city or postcode stands beside them, else
// the street.
const QStringList& WholeAddressNames() {
    static const QStringList names = {"address",   "mailingaddress", "postaladdress", "fulladdress",
                                      "adresse",   "anschrift",      "postanschrift", "direccion",
                                      "domicilio", "indirizzo",      "adres",         "postadres"};
    return names;
}

// Columns that are plainly no part of a postal address: never reported as ignored.
bool IsContactDetail(const QString& key) {
    static const QStringList parts = {"mail",   "phone", "tel",   "fax",     "mobile", "handy",
                                      "web",    "url",   "note",  "comment", "birth",  "geburt",
                                      "gender", "label", "group", "photo"};
    if (key == QLatin1String("id")) {
        return true;
    }
    for (const QString& part : parts) {
        if (key.contains(part)) {
            return true;
        }
    }
    return false;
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
    std::optional<qsizetype> name, first, middle, last, display, company, prefix, suffix,
        wholeAddress;
    QList<AddressSet> sets;
};

// Where a column name belongs in the address sets: set, part, and its rank among the
// part's names (a lower rank wins when a file has two). Built once: a header is mapped
// with one look-up per column.
struct PartSlot {
    int set = 0;
    int part = 0;
    int rank = 0;
};

const QHash<QString, QList<PartSlot>>& PartIndex() {
    static const QHash<QString, QList<PartSlot>> index = [] {
        QHash<QString, QList<PartSlot>> built;
        for (int set = 0; set < int(SetPrefixes().size()); ++set) {
            const QString& prefix = SetPrefixes().at(set);
            for (int part = 0; part < kPartCount; ++part) {
                int rank = 0;
                for (const QString& suffix : PartSuffixes()[size_t(part)]) {
                    // A plain "Address" is the street only beside other parts (see below).
                    if (!(prefix.isEmpty() && suffix == QLatin1String("address"))) {
                        built[prefix + suffix].append({set, part, rank});
                    }
                    ++rank;
                }
            }
        }
        return built;
    }();
    return index;
}

// The names of the person and company columns, in the order they are preferred.
struct NameColumnNames {
    QStringList name, first, middle, last, display, company, prefix, suffix;
};

const NameColumnNames& NameNames() {
    static const NameColumnNames names = {
        {"name", "fullname", "contactname", "contact", "recipient", "addressee", "customer",
         "kunde", "empfanger", "nomcomplet", "destinataire", "nombrecompleto", "destinatario",
         "nomecompleto", "nominativo", "naam", "volledigenaam", "ontvanger"},
        {"firstname", "givenname", "first", "forename", "vorname", "prenom", "nombre", "nome",
         "voornaam", "roepnaam"},
        {"middlename", "additionalname", "secondname", "tussenvoegsel", "tussenvoegsels"},
        {"lastname", "familyname", "surname", "last", "nachname", "familienname", "nom",
         "nomdefamille", "apellido", "apellidos", "cognome", "achternaam"},
        {"displayname", "fileas"},
        {"company",          "organization",      "organisation", "companyname",
         "organizationname", "organization1name", "org",          "firma",
         "firmenname",       "unternehmen",       "societe",      "entreprise",
         "empresa",          "compania",          "azienda",      "ditta",
         "societa",          "ragionesociale",    "bedrijf",      "bedrijfsnaam"},
        {"nameprefix", "prefix", "title", "honorific", "anrede", "titel", "civilite", "titre",
         "tratamiento", "titulo", "titolo", "aanhef"},
        {"namesuffix", "suffix", "generation", "namenszusatz"},
    };
    return names;
}

// For each address set, the names of its column holding the whole address ("Address 1 -
// Formatted") and of its "X Address" column. Built once, as the other tables.
struct SetWholeNames {
    QStringList formatted;
    QStringList address;
};

const QList<SetWholeNames>& SetWholeAddressNames() {
    static const QList<SetWholeNames> names = [] {
        QList<SetWholeNames> built;
        for (const QString& prefix : SetPrefixes()) {
            built.append(
                {{prefix + "formatted", prefix + "formattedaddress"}, {prefix + "address"}});
        }
        return built;
    }();
    return names;
}

// The lists of names that each pick one column, the first name found winning: the person
// and company columns, the plain "Address", and each address set's whole-address and "X
// Address" columns.
enum NameList { kName, kFirst, kMiddle, kLast, kDisplay, kCompany, kPrefix, kSuffix, kWhole };

qsizetype FormattedList(qsizetype set) {
    return kWhole + 1 + set;
}

qsizetype SetAddressList(qsizetype set) {
    return kWhole + 1 + SetPrefixes().size() + set;
}

const QList<QStringList>& NameLists() {
    static const QList<QStringList> lists = [] {
        const NameColumnNames& names = NameNames();
        QList<QStringList> built = {names.name,   names.first,   names.middle,
                                    names.last,   names.display, names.company,
                                    names.prefix, names.suffix,  WholeAddressNames()};
        for (const SetWholeNames& set : SetWholeAddressNames()) {
            built.append(set.formatted);
        }
        for (const SetWholeNames& set : SetWholeAddressNames()) {
            built.append(set.address);
        }
        return built;
    }();
    return lists;
}

// Each name of NameLists: the lists it is in and its rank there. Built once: a header is
// looked up once a column, not once a known name.
struct NameSlot {
    qsizetype list = 0;
    qsizetype rank = 0;
};

const QHash<QString, QList<NameSlot>>& NameIndex() {
    static const QHash<QString, QList<NameSlot>> index = [] {
        QHash<QString, QList<NameSlot>> built;
        for (qsizetype list = 0; list < NameLists().size(); ++list) {
            for (qsizetype rank = 0; rank < NameLists().at(list).size(); ++rank) {
                built[NameLists().at(list).at(rank)].append({list, rank});
            }
        }
        return built;
    }();
    return index;
}

// For each of NameLists, the column of its first name among the keys, if any.
QList<std::optional<qsizetype>> FindNamed(const QHash<QString, qsizetype>& keys) {
    QList<std::optional<qsizetype>> found(NameLists().size());
    QList<qsizetype> ranks(NameLists().size(), std::numeric_limits<qsizetype>::max());
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        const auto slots = NameIndex().constFind(it.key());
        if (slots == NameIndex().constEnd()) {
            continue;
        }
        for (const NameSlot& slot : *slots) {
            if (slot.rank < ranks[slot.list]) {
                ranks[slot.list] = slot.rank;
                found[slot.list] = it.value();
            }
        }
    }
    return found;
}

Columns MapColumns(const QStringList& header) {
    QHash<QString, qsizetype> keys;
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString key = Key(header.at(i));
        if (!key.isEmpty() && !keys.contains(key)) {
            keys.insert(key, i);
        }
    }
    const QList<std::optional<qsizetype>> named = FindNamed(keys);
    Columns columns;
    columns.name = named[kName];
    columns.first = named[kFirst];
    columns.middle = named[kMiddle];
    columns.last = named[kLast];
    if (columns.name && columns.first && !columns.last) {
        // "Vorname" beside "Name": the name is the family name.
        std::swap(columns.name, columns.last);
    }
    columns.display = named[kDisplay];
    columns.company = named[kCompany];
    columns.prefix = named[kPrefix];
    columns.suffix = named[kSuffix];

    columns.sets = QList<AddressSet>(SetPrefixes().size());
    QList<std::array<int, kPartCount>> ranks(SetPrefixes().size());
    for (auto& partRanks : ranks) {
        partRanks.fill(std::numeric_limits<int>::max());
    }
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        for (const PartSlot& slot : PartIndex().value(it.key())) {
            int& rank = ranks[slot.set][size_t(slot.part)];
            if (slot.rank < rank) {
                rank = slot.rank;
                columns.sets[slot.set].columns[size_t(slot.part)] = it.value();
            }
        }
    }
    for (qsizetype set = 1; set < SetPrefixes().size(); ++set) {
        AddressSet& found = columns.sets[set];
        found.formatted = named[FormattedList(set)];
        if (!found.columns[kStreet] && !found.formatted) {
            // Thunderbird's "Home Address" is the street; elsewhere "X Address" holds it all.
            found.columns[kStreet] = named[SetAddressList(set)];
        }
    }
    // A plain "Address": the street when the file has a city or a ZIP beside it, else the
    // whole address.
    const std::optional<qsizetype> address = named[kWhole];
    AddressSet& plain = columns.sets.first();
    const bool townOrCode = plain.columns[kCity] || plain.columns[kZip] || plain.columns[kCityZip];
    if (address) {
        if (townOrCode && !plain.columns[kStreet]) {
            plain.columns[kStreet] = address;
        } else if (!townOrCode) {
            columns.wholeAddress = address;
        }
    }
    return columns;
}

// The columns that some part of the reading takes.
QSet<qsizetype> UsedColumns(const Columns& columns) {
    QSet<qsizetype> used;
    for (const auto& column :
         {columns.name, columns.first, columns.middle, columns.last, columns.display,
          columns.company, columns.prefix, columns.suffix, columns.wholeAddress}) {
        if (column) {
            used.insert(*column);
        }
    }
    for (const AddressSet& set : columns.sets) {
        for (const auto& column : set.columns) {
            if (column) {
                used.insert(*column);
            }
        }
        if (set.formatted) {
            used.insert(*set.formatted);
        }
    }
    return used;
}

// True when every address read holds both a town and a postcode, or is whole in one column.
bool ReadsWholeAddresses(const Columns& columns) {
    if (columns.wholeAddress) {
        return true;
    }
    for (const AddressSet& set : columns.sets) {
        if (set.formatted || set.columns[kCityZip] || (set.columns[kCity] && set.columns[kZip])) {
            return true;
        }
    }
    return false;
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
    QString name = Field(record, columns.name);
    if (name.isEmpty()) {
        name = JoinNonEmpty({Field(record, columns.first), Field(record, columns.middle),
                             Field(record, columns.last)},
                            u' ');
    }
    if (name.isEmpty()) {
        name = Field(record, columns.display);
    }
    return addresslayout::WithPrefixAndSuffix(name, Field(record, columns.prefix),
                                              Field(record, columns.suffix));
}

AddressParts PartsOf(const AddressSet& set, const csv::Record& record) {
    AddressParts parts;
    parts.Street = JoinNonEmpty(
        {Field(record, set.columns[kStreet]), Field(record, set.columns[kHouseNumber])}, u' ');
    parts.Address2 =
        JoinNonEmpty({Field(record, set.columns[kAddress2]), Field(record, set.columns[kAddress3]),
                      Field(record, set.columns[kPoBox])},
                     u'\n');
    parts.City = Field(record, set.columns[kCity]);
    parts.State = Field(record, set.columns[kState]);
    parts.Zip = Field(record, set.columns[kZip]);
    if (parts.City.isEmpty() && parts.Zip.isEmpty()) {
        // Town and postcode in one column: printed as written.
        parts.City = Field(record, set.columns[kCityZip]);
    }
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
QStringList RowLines(const Columns& columns, const csv::Record& record,
                     const QString& homeCountry) {
    const QString name = PersonName(columns, record);
    const QString company = Field(record, columns.company);
    if (columns.wholeAddress) {
        const QStringList body = addresslayout::TextLines(Field(record, columns.wholeAddress));
        if (!body.isEmpty()) {
            AddressParts head;
            head.Name = name;
            head.Company = company;
            return addresslayout::Lines(head, homeCountry) + body;
        }
    }
    for (const AddressSet& set : columns.sets) {
        if (!set.any()) {
            continue; // no column of it in the file: nothing to read (and nothing to build)
        }
        AddressParts parts = PartsOf(set, record);
        if (addresslayout::HasPostalPart(parts)) {
            parts.Name = name;
            parts.Company = company;
            return addresslayout::Lines(parts, homeCountry);
        }
        const QStringList formatted = addresslayout::TextLines(Field(record, set.formatted));
        if (!formatted.isEmpty()) {
            AddressParts head;
            head.Name = name;
            head.Company = company;
            QStringList lines = addresslayout::Lines(head, homeCountry) + formatted;
            if (addresslayout::IsHomeCountry(lines.last(), homeCountry)) {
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

AddressList Read(const QString& text, const QString& homeCountry) {
    return FromRecords(csv::Parse(text, csv::DetectSeparator(text)), homeCountry);
}

AddressList FromRecords(const QList<csv::Record>& records, const QString& homeCountry) {
    if (records.isEmpty()) {
        throw ListParseError{1, QCoreApplication::translate("AddressList", "the file is empty")};
    }
    const QStringList& header = records.first().fields;
    const Columns columns = MapColumns(header);
    if (!NamesAddressColumn(columns)) {
        QStringList found;
        for (const QString& name : header) {
            if (!name.trimmed().isEmpty()) {
                found.append(name.trimmed());
            }
        }
        throw ListParseError{
            records.first().line,
            //: Address, Street, City and ZIP are column names a file may use; %1 lists the
            //: file's columns.
            QCoreApplication::translate("AddressList",
                                        "the header names no address column (such as "
                                        "Address, Street, City or ZIP); its columns: %1")
                .arg(found.isEmpty()
                         ? QCoreApplication::translate("AddressList", "none", "no columns")
                         : found.join(QStringLiteral(", ")))};
    }
    AddressList list;
    QSet<qsizetype> filled; // columns that hold something in some row
    for (qsizetype i = 1; i < records.size(); ++i) {
        const csv::Record& record = records.at(i);
        if (IsBlank(record)) {
            continue; // an empty line is no contact
        }
        for (qsizetype f = 0; f < record.fields.size(); ++f) {
            if (!record.fields.at(f).trimmed().isEmpty()) {
                filled.insert(f);
            }
        }
        const QStringList lines = RowLines(columns, record, homeCountry);
        if (lines.isEmpty()) {
            ++list.skipped;
            list.skippedLines.append(record.line);
        } else {
            list.addresses.append(addresslayout::Join(lines));
            list.lines.append(record.line);
        }
    }
    if (!ReadsWholeAddresses(columns)) {
        // The town or the postcode may be in a column of a name not known here: say so.
        const QSet<qsizetype> used = UsedColumns(columns);
        for (qsizetype i = 0; i < header.size(); ++i) {
            if (!used.contains(i) && filled.contains(i) && !header.at(i).trimmed().isEmpty() &&
                !IsContactDetail(Key(header.at(i)))) {
                list.ignoredColumns.append(header.at(i).trimmed());
            }
        }
    }
    return list;
}

} // namespace csvaddresses
