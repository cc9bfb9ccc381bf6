#include "PrinterCollection.h"

#include "Printer.h"
#include "settings/PrinterAdjustment.h"

void PrinterCollection::Select(int index) {
    SelectEntry(index);
    // Read at every job, so one stored meanwhile (the window's dialog) counts at once.
    Current().SetAdjustment(TakesAdjustment(index)
                                ? basINI::ReadPrinterAdjustment(Entry(index).DeviceName)
                                : PrinterAdjustment{});
}
