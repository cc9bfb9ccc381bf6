#pragma once

#include "ListControl.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace basFuncLib {

// Empties the list, then adds every printer's device name in the collection's order.
void FillPrinterList(ListControl& list, const QStringList& printerDeviceNames);

// Selects the first entry equal to text without regard to case; no match (or an empty
// text) leaves no selection.
void SelectListItem(ListControl& list, const QString& text);

// Stops are given in quarter units and stored times four, as 32-bit values.
void SetListTabStops(TabbedListControl& list, const QList<int>& stops);

// The width arrives in 16 bits (callers pass a product that may wrap): w is at most 8191.
void SetListHorizontalExtent(TabbedListControl& list, qint16 width);

} // namespace basFuncLib
