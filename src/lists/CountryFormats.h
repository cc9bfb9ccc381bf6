#pragma once

#include <QLocale>
#include <QString>

// How the countries that most mail goes to write the town, region and postcode of an
// address, and the names a country goes by. The table is written from the countries'
// published postal address formats.
namespace countryformats {

struct Country {
    const char* code;    // ISO 3166-1 alpha-2
    const char* name;    // in English, in capitals: the country line of mail from abroad
    const char* pattern; // the lines after the street; see Lay
    bool upperTown;      // the town (and region) in capitals, as the post asks
};

// The country a text names: its ISO code (two or three letters) or its name in English
// or its own language, case, accents, spaces and punctuation ignored. Null when none.
const Country* Find(const QString& text);

// The ISO code of the sender's country: the return address's last line when it names a
// country, else the territory of locale, else "US".
QString HomeCountry(const QString& returnAddress, const QLocale& locale);

// The town lines of country's pattern: C the town, S the region, Z the postcode, "|" a
// line break, other characters as written. A part left empty takes the separator before
// it along ("Town, ST 12345" without a region is "Town 12345"); an empty line is dropped.
QStringList Lay(const Country& country, const QString& town, const QString& region,
                const QString& postcode);

} // namespace countryformats
