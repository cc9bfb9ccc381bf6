#include "PrinterLookup.h"

#include <QCoreApplication>

namespace basPrinters {

std::optional<int> FindPrinter(const PrinterCollection& printers, const QString& deviceName) {
    if (deviceName.isEmpty()) {
        return std::nullopt;
    }
    const QString wanted = ShownPrinterName(deviceName);
    std::optional<int> anyCase;
    for (int i = 0; i < printers.Count(); ++i) {
        const QString name = printers.Entry(i).DeviceName;
        if (name == wanted) {
            return i;
        }
        if (!anyCase && name.compare(wanted, Qt::CaseInsensitive) == 0) {
            anyCase = i;
        }
    }
    return anyCase;
}

QString ShownPrinterName(const QString& stored) {
    // Letter case ignored, as FindPrinter does (--printer "save as pdf").
    return stored.compare(QLatin1String(kPdfPrinterName), Qt::CaseInsensitive) == 0
               ? QCoreApplication::translate("PrinterLookup", kPdfPrinterName)
               : stored;
}

QString StoredPrinterName(const QString& shown) {
    return shown == QCoreApplication::translate("PrinterLookup", kPdfPrinterName)
               ? QString::fromLatin1(kPdfPrinterName)
               : shown;
}

} // namespace basPrinters
