#pragma once

#include <QString>
#include <QStringList>

// The parts of one postal address, as the columns of a contact export name them.
struct AddressParts {
    QString Name;
    QString Company;
    QString Street;   // may hold line breaks (a street over two lines)
    QString Address2; // suite, building, PO box
    QString City;
    QString State;
    QString Zip;
    QString Country;
};

namespace addresslayout {

// The printed lines: name, company, street, address 2, then the town, region and postcode
// in the destination country's order (CountryFormats.h; the United States' order for a
// country not known there), and the country in capitals unless it is homeCountry (an ISO
// code; an empty Country is home). Parts are trimmed; empty parts leave no line; a company
// that is the name again (a company's own card) is printed once.
QStringList Lines(const AddressParts& parts, const QString& homeCountry = QStringLiteral("US"));

// True when text names the country whose ISO code is homeCountry.
bool IsHomeCountry(const QString& text, const QString& homeCountry);

// A name with its prefix ("Dr.") before and its suffix ("Jr.") after, each unless the name
// already holds it there.
QString WithPrefixAndSuffix(const QString& name, const QString& prefix, const QString& suffix);

// True when the parts hold something a letter can be sent to: a street, a second address
// line, a city or a ZIP. A name or a country alone is no address.
bool HasPostalPart(const AddressParts& parts);

// The text's pieces between line breaks (CR LF, LF or CR), as they are, empty ones kept:
// what splitting at the pattern "\r\n|\n|\r" gives.
QStringList SplitAtBreaks(const QString& text);

// A whole address typed as text (one field, one block): its lines trimmed, empty lines
// dropped. Line breaks may be CR LF, LF or CR.
QStringList TextLines(const QString& text);

// True for the ways exports write the United States ("US", "USA", "U.S.A.",
// "United States", "United States of America"), case ignored.
bool IsUnitedStates(const QString& country);

// Lines joined by CR LF.
QString Join(const QStringList& lines);

} // namespace addresslayout
