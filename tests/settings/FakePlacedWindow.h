#pragma once

#include "settings/PlacedWindow.h"

#include <QList>
#include <QPointF>

// A window on a 1920 x 1080 pixel screen at 15 twips per pixel that records what it is told.
class FakePlacedWindow : public PlacedWindow {
public:
    QString Name() const override { return QStringLiteral("frmMain"); }
    int WindowState() const override { return state; }
    void SetWindowState(int s) override {
        state = s;
        statesSet.append(s);
    }
    bool PositionKnown() const override { return positionKnown; }
    double LeftTwips() const override { return left; }
    double TopTwips() const override { return top; }
    void MoveTwips(double l, double t) override {
        left = l;
        top = t;
        moves.append(QPointF(l, t));
    }
    double ScreenWidthTwips() const override { return 1920 * 15.0; }
    double ScreenHeightTwips() const override { return 1080 * 15.0; }

    int state = 0;
    bool positionKnown = true;
    double left = 0;
    double top = 0;
    QList<int> statesSet;
    QList<QPointF> moves;
};
