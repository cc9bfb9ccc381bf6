#pragma once

#include "PrinterCollection.h"
#include "core/ListControl.h"

#include <QList>
#include <QString>

// The paper-source list of the envelope printer: its bins, the printer's current bin first
// as "<name> (Default)", each entry carrying its bin number as item data.
namespace basPaperSources {

inline constexpr int kBinNameLength = 24;

struct PaperSourceEntry {
    QString Text;
    int Bin = 0;

    friend bool operator==(const PaperSourceEntry&, const PaperSourceEntry&) = default;
};

// The entries for a printer whose current bin is defaultBin (0: none), and the text the
// default entry shows (empty when the default bin is not among the bins). A printer that
// reports no bins gets no entries.
struct PaperSourceList {
    QList<PaperSourceEntry> Entries;
    QString DefaultEntryText;
};
PaperSourceList PaperSourceEntries(qint16 defaultBin, const QList<PaperBinInfo>& bins);

// Rebuilds the list for the printer named envelopePrinterText (matched exactly), selects
// ManualSource when set, else the default entry, else the first entry, and then empties
// ManualSource. A printer that is not installed leaves the list empty.
void FillPrinterSources(ListControl& cboPrinterSource, const QString& envelopePrinterText,
                        const PrinterCollection& printers, QString& ManualSource);

// The list's click: ManualSource becomes the selected entry's text (empty with none).
void PrinterSourceClick(const ListControl& cboPrinterSource, QString& ManualSource);

} // namespace basPaperSources
