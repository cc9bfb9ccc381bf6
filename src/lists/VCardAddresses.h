#pragma once

#include "AddressList.h"
#include "ListText.h"

#include <QByteArray>

// Addresses from vCard files, versions 2.1, 3.0 and 4.0: the name (FN, else N), the company
// (ORG) and the postal address (ADR: PO box; extended; street; city; region; postal code;
// country). The name keeps N's prefix and suffix. Folded lines are unfolded; 2.1 values are
// decoded in their CHARSET, any that the system's iconv knows. Of several ADR the one marked
// preferred (TYPE=pref, a bare PREF, or the lowest PREF=n) is taken, else the first. A card
// nested in a 2.1 AGENT property is skipped.
namespace vcardaddresses {

// True when the text's first line that is not blank is BEGIN:VCARD.
bool LooksLikeVCard(const QString& text);

// text: the file decoded as a whole, as encoding says. Quoted-printable values are decoded
// in their own CHARSET; so are 8-bit values of a file read one character a byte (the
// bytes come back exactly). Throws ListParseError for a card that never ends, a property
// outside a card, or a CHARSET unknown to iconv.
AddressList Read(const QString& text, listtext::Encoding encoding = listtext::Encoding::Windows1252,
                 const QString& homeCountry = QStringLiteral("US"));

} // namespace vcardaddresses
