#include "PaperSources.h"

#include "PrinterLookup.h"
#include "core/ListUtil.h"

namespace basPaperSources {

namespace {

const QString kDefaultSuffix = QStringLiteral(" (Default)");

// A bin name is at most 24 characters and ends at its first NUL, so a driver's long or
// padded name fits the Source list and compares equal to the saved one.
QString SlotName(const QString& name) {
    const QString slot = name.left(kBinNameLength);
    const qsizetype nul = slot.indexOf(QChar(u'\0'));
    return nul < 0 ? slot : slot.left(nul);
}

} // namespace

PaperSourceList PaperSourceEntries(qint16 defaultBin, const QList<PaperBinInfo>& bins) {
    PaperSourceList list;
    // A printer without bins gets no entries at all rather than a lone blank default.
    if (bins.isEmpty()) {
        return list;
    }
    if (defaultBin != 0) {
        list.Entries.append({QString(), 0});
    }
    for (const PaperBinInfo& bin : bins) {
        const QString name = SlotName(bin.Name);
        if (defaultBin != 0 && bin.Number == defaultBin) {
            list.Entries[0] = {name + kDefaultSuffix, bin.Number};
            list.DefaultEntryText = name + kDefaultSuffix;
        } else {
            list.Entries.append({name, bin.Number});
        }
    }
    if (defaultBin != 0 && list.DefaultEntryText.isEmpty()) {
        // The current bin is not among the bins: the blank entry 0 stays, and nothing
        // matches the default's text.
        list.DefaultEntryText = kDefaultSuffix;
    }
    return list;
}

std::optional<PaperSourceEntry> ChosenSource(const PaperSourceList& list, qint16 defaultBin,
                                             const QString& ManualSource) {
    if (list.Entries.isEmpty()) {
        return std::nullopt;
    }
    const QString wanted = !ManualSource.isEmpty() ? ManualSource
                           : defaultBin != 0       ? list.DefaultEntryText
                                                   : list.Entries.first().Text;
    // Matched as a list selects its entries by text.
    const QString upper = wanted.toUpper();
    for (const PaperSourceEntry& entry : list.Entries) {
        if (entry.Text.toUpper() == upper) {
            return entry;
        }
    }
    return std::nullopt;
}

PaperSourceList PrinterSources(const PrinterCollection& printers, const QString& deviceName,
                               qint16* defaultBin) {
    const std::optional<int> index = basPrinters::FindPrinter(printers, deviceName);
    if (defaultBin) {
        *defaultBin = 0;
    }
    if (!index) {
        return {};
    }
    const PrinterInfo printer = printers.Entry(*index);
    if (defaultBin) {
        *defaultBin = printer.PaperBin;
    }
    return PaperSourceEntries(printer.PaperBin, printers.Bins(printer.DeviceName, printer.Port));
}

void FillPrinterSources(ListControl& cboPrinterSource, const QString& envelopePrinterText,
                        const PrinterCollection& printers, QString& ManualSource, bool pickStands) {
    cboPrinterSource.Clear();
    qint16 defaultBin = 0;
    const PaperSourceList list = PrinterSources(printers, envelopePrinterText, &defaultBin);
    for (const PaperSourceEntry& entry : list.Entries) {
        cboPrinterSource.AddItem(entry.Text, entry.Bin);
    }
    // Taken as a copy: selecting runs the list's click, which writes ManualSource.
    const bool picked = !ManualSource.isEmpty();
    const std::optional<PaperSourceEntry> chosen = ChosenSource(list, defaultBin, ManualSource);
    basFuncLib::SelectListItem(cboPrinterSource, chosen ? chosen->Text : QString());

    // The selection's click has written the entry's own text when the pick was found.
    if (!(pickStands && picked && cboPrinterSource.ListIndex() >= 0)) {
        ManualSource.clear();
    }
}

void PrinterSourceClick(const ListControl& cboPrinterSource, QString& ManualSource) {
    const int index = cboPrinterSource.ListIndex();
    ManualSource = index < 0 ? QString() : cboPrinterSource.ItemText(index);
}

} // namespace basPaperSources
