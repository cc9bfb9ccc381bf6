#pragma once

#include "settings/PlacedWindow.h"

class QWidget;

// A top-level widget as the settings see it: its frame's top-left corner, its state and its
// screen, in twips at the widget's logical dpi.
class QtWindowPlacement : public PlacedWindow {
public:
    // An empty name means the widget's object name.
    explicit QtWindowPlacement(QWidget& window, QString name = {});

    QString Name() const override;
    int WindowState() const override;
    void SetWindowState(int state) override;
    bool PositionKnown() const override;
    double LeftTwips() const override;
    double TopTwips() const override;
    void MoveTwips(double left, double top) override;
    double ScreenWidthTwips() const override;
    double ScreenHeightTwips() const override;

private:
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    QWidget& window_;
    QString name_;
};
