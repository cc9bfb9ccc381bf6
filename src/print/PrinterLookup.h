#pragma once

#include "PrinterCollection.h"

#include <QString>
#include <optional>

namespace basPrinters {

// The one rule by which a printer is found by name, for the window's jobs and preview, its
// paper-source list and the list commands: the entry of that name, letter case ignored (as
// print queue names are); an entry spelt exactly so comes first. None when no entry has it.
std::optional<int> FindPrinter(const PrinterCollection& printers, const QString& deviceName);

} // namespace basPrinters
