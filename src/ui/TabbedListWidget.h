#pragma once

#include "core/ListControl.h"

#include <QListWidget>

// A list box whose entries show tab-separated columns at fixed stops and that scrolls
// sideways over a set width, as the favorites list needs.
class TabbedListWidget : public QListWidget, public TabbedListControl {
    Q_OBJECT
public:
    explicit TabbedListWidget(QWidget* parent = nullptr);

    void SetTabStops(const QList<int>& dialogUnitStops) override;
    void SetHorizontalExtent(int pixels) override;

    // The stops in pixels for the current font (a dialog unit is a quarter of the average
    // character width).
    QList<int> TabStopPixels() const;
    int HorizontalExtent() const { return horizontalExtent_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The view recomputes its scroll ranges from its items; ours comes from the extent.
    void updateGeometries() override;

private:
    void UpdateScrollRange();

    QList<int> dialogUnitStops_;
    int horizontalExtent_ = 0;
};
