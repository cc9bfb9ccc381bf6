#pragma once

#include "PrinterCollection.h"

#include <QString>
#include <optional>

namespace basPrinters {

// The one rule by which a printer is found by name, for the window's jobs and preview, its
// paper-source list and the list commands: the entry of that name, letter case ignored (as
// print queue names are); an entry spelt exactly so comes first. None when no entry has it.
// A name in either form below is found.
std::optional<int> FindPrinter(const PrinterCollection& printers, const QString& deviceName);

// The built-in printer that saves PDF files. Its English name is what the settings keep and
// what --printer takes, whatever the language; the lists show it translated.
inline constexpr char kPdfPrinterName[] = QT_TRANSLATE_NOOP("PrinterLookup", "Save as PDF");

// The name a list shows for a printer name as stored (the PDF printer's translated), and the
// name stored for one a list shows. Any other name is the same in both.
QString ShownPrinterName(const QString& stored);
QString StoredPrinterName(const QString& shown);

} // namespace basPrinters
