#include "ListUtil.h"

namespace basFuncLib {

void FillPrinterList(ListControl& list, const QStringList& printerDeviceNames) {
    list.Clear();
    for (const QString& name : printerDeviceNames) {
        list.AddItem(name);
    }
}

void SelectListItem(ListControl& list, const QString& text) {
    list.SetListIndex(-1);
    if (text.isEmpty()) {
        return;
    }
    const QString wanted = text.toUpper();
    for (int i = 0; i < list.Count(); ++i) {
        if (list.ItemText(i).toUpper() == wanted) {
            list.SetListIndex(i);
            return;
        }
    }
}

void SetListTabStops(TabbedListControl& list, const QList<int>& stops) {
    QList<int> scaled;
    scaled.reserve(stops.size());
    for (int stop : stops) {
        scaled.append(stop * 4);
    }
    list.SetTabStops(scaled);
}

void SetListHorizontalExtent(TabbedListControl& list, qint16 width) {
    const qint16 pixels = static_cast<qint16>(width * 4);
    list.SetHorizontalExtent(pixels);
}

} // namespace basFuncLib
