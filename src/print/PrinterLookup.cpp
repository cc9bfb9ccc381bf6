#include "PrinterLookup.h"

namespace basPrinters {

std::optional<int> FindPrinter(const PrinterCollection& printers, const QString& deviceName) {
    if (deviceName.isEmpty()) {
        return std::nullopt;
    }
    std::optional<int> anyCase;
    for (int i = 0; i < printers.Count(); ++i) {
        const QString name = printers.Entry(i).DeviceName;
        if (name == deviceName) {
            return i;
        }
        if (!anyCase && name.compare(deviceName, Qt::CaseInsensitive) == 0) {
            anyCase = i;
        }
    }
    return anyCase;
}

} // namespace basPrinters
