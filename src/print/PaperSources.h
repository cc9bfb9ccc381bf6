#pragma once

#include "PrinterCollection.h"
#include "core/ListControl.h"

#include <QList>
#include <QString>
#include <optional>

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

// The one rule for the tray a job feeds from: the entry picked by hand (ManualSource, letter
// case ignored) when set, else the default entry when the printer has a default bin, else
// the first entry. None when the printer reports no trays or the hand-picked one is gone.
std::optional<PaperSourceEntry> ChosenSource(const PaperSourceList& list, qint16 defaultBin,
                                             const QString& ManualSource);

// The entries of the printer named deviceName (found by basPrinters::FindPrinter) and its
// default bin; no entries when it is not installed.
PaperSourceList PrinterSources(const PrinterCollection& printers, const QString& deviceName,
                               qint16* defaultBin = nullptr);

// Rebuilds the list for the printer named envelopePrinterText and selects ChosenSource's
// entry. A printer that is not installed leaves the list empty.
//
// pickStands tells that ManualSource was picked by hand for this very printer (the same
// printer selected again, or the saved pick at start-up): a pick the list holds then stays
// in ManualSource as the selected entry's text, so it survives the next refill and the next
// save. For another printer, ManualSource is emptied after the selection.
void FillPrinterSources(ListControl& cboPrinterSource, const QString& envelopePrinterText,
                        const PrinterCollection& printers, QString& ManualSource,
                        bool pickStands = false);

// The list's click: ManualSource becomes the selected entry's text (empty with none), the
// default entry's mark in English whatever the language shown.
void PrinterSourceClick(const ListControl& cboPrinterSource, QString& ManualSource);

} // namespace basPaperSources
