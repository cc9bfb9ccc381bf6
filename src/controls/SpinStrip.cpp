#include "SpinStrip.h"

#include "PixelLines.h"

#include <QPoint>
#include <cmath>

namespace {

// Twips to whole twips, a half to the even one (0.5 to 0, 1.5 to 2), so that the up and
// down buttons, built from the same halves, come out the same size.
double RoundEven(double x) {
    return std::nearbyint(x);
}

} // namespace

SpinStrip::SpinStrip(double w, double h, double editWidth, double px, double py,
                     double twipsPerPixel)
    : w_(w), h_(h), e_(editWidth), px_(px), py_(py), scale_(twipsPerPixel) {}

double SpinStrip::Left() const {
    return RoundEven(e_ + px_);
}
double SpinStrip::Right() const {
    return RoundEven(w_ - px_);
}
double SpinStrip::Half() const {
    return std::floor(RoundEven(h_) / 2);
}
double SpinStrip::LowerBottom() const {
    return RoundEven(h_ - py_);
}

void SpinStrip::Line(QPainter& painter, double x1, double y1, double x2, double y2,
                     const QColor& color) const {
    const auto px = [this](double t) { return int(std::lround(t / scale_)); };
    PixelLines::Line(painter, QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)), color);
}

void SpinStrip::DrawButton(QPainter& painter, double a, double b, bool upArrow) const {
    const double L = Left();
    const double R = Right();
    const double px = px_;
    const double py = py_;
    Line(painter, L + px, a + py, R, a + py, colors_.White);
    Line(painter, L + px, a + py, L + px, b, colors_.White);
    Line(painter, L, b, R + px, b, colors_.Black);
    Line(painter, R, a, R, b, colors_.Black);
    Line(painter, L + px, b - py, R, b - py, colors_.Shadow);
    Line(painter, R - px, a + py, R - px, b - py, colors_.Shadow);

    const double cx = RoundEven(L + (R - L) / 2);
    const double cy = RoundEven(a + (b - a) / 2 - py);
    if (upArrow) {
        Line(painter, cx, cy, cx + px, cy, colors_.Black);
        Line(painter, cx - px, cy + py, cx + 2 * px, cy + py, colors_.Black);
    } else {
        Line(painter, cx - px, cy, cx + 2 * px, cy, colors_.Black);
        Line(painter, cx, cy + py, cx + px, cy + py, colors_.Black);
    }
}

void SpinStrip::DrawButtonPressed(QPainter& painter, double a, double b) const {
    const double L = Left();
    const double R = Right();
    const double px = px_;
    const double py = py_;
    Line(painter, L + px, b - py, R, b - py, colors_.Face);
    Line(painter, R - px, a + py, R - px, b - py, colors_.Face);
    Line(painter, L + px, a + py, R, a + py, colors_.Black);
    Line(painter, L + px, a + py, L + px, b, colors_.Black);
    Line(painter, L, b, R + px, b, colors_.White);
    Line(painter, R, a, R, b, colors_.White);
}
