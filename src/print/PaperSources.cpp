#include "PaperSources.h"

#include "PrinterLookup.h"
#include "core/ListUtil.h"

#include <QCoreApplication>

namespace basPaperSources {

namespace {

// The default bin's entry. The list shows it translated; ManualSource keeps it in English,
// so that a pick saved under one language is found again under another.
//: An entry of the paper-source list: %1 is the name of the printer's current tray.
constexpr char kDefaultEntry[] = QT_TRANSLATE_NOOP("PaperSources", "%1 (Default)");

QString ShownDefault(const QString& name) {
    return QCoreApplication::translate("PaperSources", kDefaultEntry).arg(name);
}

// An entry's text as ManualSource keeps it: a default entry in its English form.
QString StoredText(const QString& text) {
    const QString shown = QCoreApplication::translate("PaperSources", kDefaultEntry);
    const qsizetype place = shown.indexOf(QLatin1String("%1"));
    if (shown == QLatin1String(kDefaultEntry) || place < 0) {
        return text;
    }
    const QString before = shown.left(place);
    const QString after = shown.mid(place + 2);
    // Letter case ignored, as ChosenSource matches.
    if (text.size() < before.size() + after.size() ||
        !text.startsWith(before, Qt::CaseInsensitive) ||
        !text.endsWith(after, Qt::CaseInsensitive)) {
        return text;
    }
    const QString name = text.mid(before.size(), text.size() - before.size() - after.size());
    return QString::fromLatin1(kDefaultEntry).arg(name);
}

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
            list.Entries[0] = {ShownDefault(name), bin.Number};
            list.DefaultEntryText = ShownDefault(name);
        } else {
            list.Entries.append({name, bin.Number});
        }
    }
    if (defaultBin != 0 && list.DefaultEntryText.isEmpty()) {
        // The current bin is not among the bins: the blank entry 0 stays, and nothing
        // matches the default's text.
        list.DefaultEntryText = ShownDefault(QString());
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
    // Matched as a list selects its entries by text, a default entry in either language.
    const QString upper = StoredText(wanted).toUpper();
    for (const PaperSourceEntry& entry : list.Entries) {
        if (StoredText(entry.Text).toUpper() == upper) {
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
    ManualSource = index < 0 ? QString() : StoredText(cboPrinterSource.ItemText(index));
}

} // namespace basPaperSources
