#pragma once

#include "store/EnvelopeType.h"

#include <QList>
#include <QString>

// A ready-made envelope size. Entry starts with the name people know the size by ("#10",
// "DL", "C5"), so typing those characters in a drop-down selects it.
struct EnvelopeSize {
    QString Entry;     // in English, as a type made from it is named; ShownEntry for a list
    double Height = 0; // inches, the short side
    double Width = 0;  // inches, the long side
};

namespace EnvelopeSizes {

// Where the return address starts, from the top left corner, in inches.
inline constexpr double kReturnOffset = 0.25;

// The common US and ISO envelope sizes, US first.
const QList<EnvelopeSize>& Standard();

// The entry as a list shows it, translated.
QString ShownEntry(const EnvelopeSize& size);

// An envelope type of that size, named by its (English) entry, with the address places of the rule:
// - return address a quarter inch from the top and the left edge;
// - delivery address from half an inch left of the centre line (rounded down to an eighth
//   of an inch), and from the middle of the height or 2 3/4 in above the bottom edge,
//   whichever is lower (rounded up to an eighth): so the block sits in the lower half and
//   inside the postal read area, with room above the 5/8 in barcode clear zone at the
//   bottom for a barcode and four lines of 12 point text even on the smallest size.
EnvelopeType TypeFromSize(const EnvelopeSize& size);

} // namespace EnvelopeSizes
