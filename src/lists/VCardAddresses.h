#pragma once

#include "AddressList.h"

#include <QByteArray>

// Addresses from vCard files, versions 2.1, 3.0 and 4.0: the name (FN, else N), the company
// (ORG) and the postal address (ADR: PO box; extended; street; city; region; postal code;
// country). Folded lines are unfolded; 2.1 values in QUOTED-PRINTABLE are decoded in their
// CHARSET (UTF-8, ISO-8859-1 or Windows-1252). Of several ADR the one marked preferred
// (TYPE=pref, a bare PREF, or the lowest PREF=n) is taken, else the first.
namespace vcardaddresses {

// True when the text's first line that is not blank is BEGIN:VCARD.
bool LooksLikeVCard(const QString& text);

// text: the file decoded as a whole (quoted-printable values are ASCII and decoded again in
// their own CHARSET). Throws ListParseError for a card that
// never ends, or a property outside a card.
AddressList Read(const QString& text);

} // namespace vcardaddresses
