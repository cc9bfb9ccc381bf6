#pragma once

#include "print/PrinterCollection.h"

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <cups/ipp.h>
#include <optional>

class CupsConnection;

// One input slot as a paper bin: its number, name (at most 24 characters) and the
// keyword a job selects it with.
struct CupsBin {
    PaperBinInfo info;
    QString keyword;
};

// One CUPS print queue as the program sees it.
struct CupsQueue {
    QString name;
    QString deviceUri;
    bool isDefault = false;
    QPageSize paper;       // the default media; US Letter when the queue does not say
    QList<CupsBin> bins;   // numbered 1, 2, ... in the driver's order
    qint16 defaultBin = 0; // the default slot's number, 0 when there is none
    // The edges of the paper the printer cannot print on, twips: the PPD's ImageableArea,
    // else the IPP media margins; none when neither says.
    std::optional<QMarginsF> margins;
};

namespace CupsQueues {

// The longest bin name the paper-source list shows.
inline constexpr int kMaxBinNameLength = 24;

// The server's queues (not the lpoptions instances) sorted by name, case ignored first.
// An unreachable server gives an empty list.
QList<CupsQueue> Read(const CupsConnection& connection);

// The paper size named by a PWG media keyword ("na_letter_8.5x11in"); invalid when unknown.
QPageSize PaperForMediaKeyword(const QString& keyword);

// The margins an IPP "media-col" collection gives ("media-left-margin" and so on, hundredths
// of a millimetre), twips; none when it gives none of them.
std::optional<QMarginsF> MediaColMargins(ipp_t* mediaCol);

// The printable area of a queue's paper, twips on the upright sheet; none when the margins
// are unknown or all zero.
std::optional<QRectF> PrintableOf(const CupsQueue& queue);

} // namespace CupsQueues
