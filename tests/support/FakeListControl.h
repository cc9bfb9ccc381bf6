#pragma once

#include "core/ListControl.h"

#include <QList>
#include <QPair>
#include <functional>

// A list that counts its click handler runs, as a real list runs them: only when the
// selected index actually changes.
class FakeListControl : public ListControl {
public:
    void Clear() override {
        items.clear();
        index = -1;
    }
    void AddItem(const QString& text, int itemData = 0) override { items.append({text, itemData}); }
    int Count() const override { return int(items.size()); }
    QString ItemText(int i) const override { return items.at(i).first; }
    int ItemData(int i) const override { return items.at(i).second; }
    int ListIndex() const override { return index; }
    void SetListIndex(int i) override {
        if (i == index) {
            return;
        }
        index = i;
        ++clicks;
        if (onClick) {
            onClick();
        }
    }
    QStringList Texts() const {
        QStringList texts;
        for (const auto& item : items) {
            texts.append(item.first);
        }
        return texts;
    }

    QList<QPair<QString, int>> items;
    int index = -1;
    int clicks = 0;
    std::function<void()> onClick;
};
