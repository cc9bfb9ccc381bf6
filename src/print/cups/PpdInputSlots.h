#pragma once

#include <QList>
#include <QString>
#include <cups/cups.h>

// One choice of a printer's "InputSlot" option: its keyword for the job and its name.
struct InputSlotChoice {
    QString keyword;
    QString text;
};

struct InputSlotList {
    QList<InputSlotChoice> choices; // in the order the driver lists them
    QString defaultKeyword;         // empty when the printer has no default slot
};

// Reads the input slots from the destination's PPD: only the PPD carries the slots' human
// names and the default (IPP "media-source" has bare keywords). The user's own defaults
// (lpoptions) override the driver's. A printer without a PPD or without slots gives an
// empty list.
InputSlotList ReadPpdInputSlots(http_t* http, cups_dest_t* dest);
