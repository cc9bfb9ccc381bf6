#include "ComboBoxList.h"

#include <QComboBox>
#include <QSignalBlocker>

void ComboBoxList::Clear() {
    const QSignalBlocker blocker(box_);
    box_->clear();
}

void ComboBoxList::AddItem(const QString& text, int itemData) {
    const QSignalBlocker blocker(box_);
    const int selected = box_->currentIndex();
    int position = box_->count();
    if (sorted_) {
        // A sorted list ignores letter case; equal texts keep the order they came in.
        position = 0;
        while (position < box_->count() &&
               QString::compare(box_->itemText(position), text, Qt::CaseInsensitive) <= 0) {
            ++position;
        }
    }
    box_->insertItem(position, text, itemData);
    if (selected < 0) {
        box_->setCurrentIndex(-1);
    }
}

int ComboBoxList::Count() const {
    return box_->count();
}

QString ComboBoxList::ItemText(int index) const {
    return box_->itemText(index);
}

int ComboBoxList::ItemData(int index) const {
    return box_->itemData(index).toInt();
}

int ComboBoxList::ListIndex() const {
    return box_->currentIndex();
}

void ComboBoxList::SetListIndex(int index) {
    // QComboBox signals currentIndexChanged only when the index changes.
    box_->setCurrentIndex(index);
}

void ComboBoxList::SetItemText(int index, const QString& text) {
    const QSignalBlocker blocker(box_);
    box_->setItemText(index, text);
}

void ComboBoxList::SetItemData(int index, int itemData) {
    box_->setItemData(index, itemData);
}
