#pragma once

#include "core/ListControl.h"

class QComboBox;

// A QComboBox as a ListControl. Qt selects the first entry by itself when one is added to
// an empty box and signals when a box is cleared: neither happens here, so the box's
// currentIndexChanged (the program's click handler) fires only for real selection changes,
// whether made by the user or by SetListIndex.
class ComboBoxList : public ListControl {
public:
    explicit ComboBoxList(QComboBox* box, bool sorted = false) : box_(box), sorted_(sorted) {}

    void Clear() override;
    void AddItem(const QString& text, int itemData = 0) override;
    int Count() const override;
    QString ItemText(int index) const override;
    int ItemData(int index) const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

    // Changes the text of an entry without signalling.
    void SetItemText(int index, const QString& text);
    void SetItemData(int index, int itemData);

private:
    QComboBox* box_;
    bool sorted_;
};
