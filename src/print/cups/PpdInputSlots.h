#pragma once

#include <QList>
#include <QMarginsF>
#include <QString>
#include <cups/cups.h>
#include <optional>

// One choice of a printer's "InputSlot" option: its keyword for the job and its name.
struct InputSlotChoice {
    QString keyword;
    QString text;
};

struct InputSlotList {
    QList<InputSlotChoice> choices; // in the order the driver lists them
    QString defaultKeyword;         // empty when the printer has no default slot
};

// What the program reads from a printer's PPD.
struct PpdFacts {
    InputSlotList slots;
    // The unprintable edges of the default page size, twips; none without a PPD.
    std::optional<QMarginsF> margins;
};

// The input slots and the default page size's margins from the destination's PPD, with the
// user's own defaults (lpoptions) over the driver's.
PpdFacts ReadPpd(http_t* http, cups_dest_t* dest);

// The margins a PPD file's ImageableArea leaves around its default PageSize (or the one
// options choose), twips; none when the file does not open or names no page size.
std::optional<QMarginsF> PpdFileMargins(const QString& path, int numOptions = 0,
                                        cups_option_t* options = nullptr);
