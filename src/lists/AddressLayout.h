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

// The printed lines: name, company, street, address 2, "City, ST ZIP", and the country
// unless it is the United States. Parts are trimmed; empty parts leave no line.
QStringList Lines(const AddressParts& parts);

// True when the parts hold something a letter can be sent to: a street, a second address
// line, a city or a ZIP. A name or a country alone is no address.
bool HasPostalPart(const AddressParts& parts);

// A whole address typed as text (one field, one block): its lines trimmed, empty lines
// dropped. Line breaks may be CR LF, LF or CR.
QStringList TextLines(const QString& text);

// True for the ways exports write the United States ("US", "USA", "U.S.A.",
// "United States", "United States of America"), case ignored.
bool IsUnitedStates(const QString& country);

// Lines joined by CR LF.
QString Join(const QStringList& lines);

} // namespace addresslayout
