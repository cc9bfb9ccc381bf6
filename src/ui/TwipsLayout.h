#pragma once

#include "core/Units.h"

#include <QWidget>

// Places widgets given in twips (1440 to the inch) on a screen of the widget's logical dpi.
class TwipsLayout {
public:
    explicit TwipsLayout(const QWidget& reference)
        : twipsPerPixel_(units::TwipsPerPixel(reference.logicalDpiX())) {}

    int Px(double twips) const { return int(twips / twipsPerPixel_ + 0.5); }
    double Twips(int pixels) const { return pixels * twipsPerPixel_; }
    double TwipsPerPixel() const { return twipsPerPixel_; }

    // Left, top, width and height in twips, relative to the parent.
    void Place(QWidget* widget, double left, double top, double width, double height) const {
        widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
    }
    // A widget that keeps its own height (a drop-down list) or its own size (a label).
    void PlaceWidth(QWidget* widget, double left, double top, double width) const {
        widget->setGeometry(Px(left), Px(top), Px(width), widget->sizeHint().height());
    }
    void PlaceAt(QWidget* widget, double left, double top) const {
        widget->adjustSize();
        widget->move(Px(left), Px(top));
    }

    // The same for a widget with another one after it on its line, at nextLeft: it ends
    // before that one even where its own text would want more room.
    void PlaceBefore(QWidget* widget, double left, double top, double nextLeft) const {
        PlaceAt(widget, left, top);
        widget->resize(qMin(widget->width(), Px(nextLeft) - Px(left)), widget->height());
    }

private:
    double twipsPerPixel_;
};
