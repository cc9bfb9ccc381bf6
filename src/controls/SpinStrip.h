#pragma once

#include <QColor>

class QPainter;

// The spin strip of the single-line input box: its geometry in twips and the line-by-line
// drawing of its raised and pressed buttons.
class SpinStrip {
public:
    // The strip's constant width.
    static constexpr double kWidthTwips = 240;

    // w, h: the control's size; editWidth: the edit field's current width; px, py: one
    // screen pixel in twips (whole numbers); twipsPerPixel: the exact scale for drawing.
    SpinStrip(double w, double h, double editWidth, double px, double py, double twipsPerPixel);

    double Left() const;  // L = round(E + px)
    double Right() const; // R = round(W - px)
    double Half() const;  // round(H) / 2, remainder dropped
    double UpperTop() const { return 0; }
    double UpperBottom() const { return Half() - py_; }
    double LowerTop() const { return Half() + py_; }
    double LowerBottom() const;
    // A press belongs to the upper button above half the height (not rounded).
    bool IsUpper(double y) const { return y < h_ / 2; }

    void DrawButton(QPainter& painter, double a, double b, bool upArrow) const;
    void DrawButtonPressed(QPainter& painter, double a, double b) const;

    struct Colors {
        QColor White = Qt::white;
        QColor Black = Qt::black;
        QColor Shadow;
        QColor Face;
    };
    void SetColors(const Colors& colors) { colors_ = colors; }

private:
    void Line(QPainter& painter, double x1, double y1, double x2, double y2,
              const QColor& color) const;

    double w_, h_, e_, px_, py_, scale_;
    Colors colors_;
};
