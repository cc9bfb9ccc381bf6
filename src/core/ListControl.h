#pragma once

#include <QString>

// A drop-down or list box as the program's logic sees it. Filling never selects an entry
// by itself; changing the selected index from code runs the list's click handler exactly
// when the index actually changes, as a user's pick does.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& text, int itemData = 0) = 0;
    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int ItemData(int index) const = 0;
    // The selected index, -1 for none.
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
};

// A list box that draws tab-separated columns and scrolls sideways.
class TabbedListControl {
public:
    virtual ~TabbedListControl() = default;
    // Stops in dialog units (4 to an average character width).
    virtual void SetTabStops(const QList<int>& dialogUnitStops) = 0;
    virtual void SetHorizontalExtent(int pixels) = 0;
};
