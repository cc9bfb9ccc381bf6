#include "Tab95Surface.h"

#include "ControlLook.h"
#include "EditKeyEvents.h"
#include "Tab95Accessible.h"

#include <QChildEvent>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

Tab95Surface::Tab95Surface(QWidget* parent)
    : QWidget(parent), backColor_(ControlLook::ButtonFace()),
      foreColor_(ControlLook::ButtonText()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Tab95Accessible::Install();
}

void Tab95Surface::Cls() {
    // A surface not yet shown has had no resize event: size the image here.
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
    }
    image_.fill(backColor_);
    update();
}

void Tab95Surface::SetBackColor(const QColor& color) {
    backColor_ = color;
}

void Tab95Surface::SetForecolor(const QColor& color) {
    foreColor_ = color;
}

double Tab95Surface::TwipsPerPixel() const {
    return ControlLook::TwipsPerPixelOf(this);
}

void Tab95Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void Tab95Surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The image follows the surface's size and keeps what was drawn.
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(backColor_);
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void Tab95Surface::mousePressEvent(QMouseEvent* event) {
    const double scale = TwipsPerPixel();
    Q_EMIT MouseDown(event->button(), EditKeyEvents::ShiftState(event->modifiers()),
                     float(event->position().x() * scale), float(event->position().y() * scale));
}

void Tab95Surface::SetTabs(const QList<Tab>& tabs, int current) {
    const int before = currentTab_;
    tabs_ = tabs;
    currentTab_ = current >= 1 && current <= tabs.size() ? current : 0;
    if (currentTab_ != before) {
        Tab95Accessible::NotifyCurrentTabChanged(this, before, currentTab_);
    }
}

void Tab95Surface::PressTab(int n) {
    if (n < 1 || n > tabs_.size()) {
        return;
    }
    const QPointF middle = QRectF(tabs_[n - 1].rect).center();
    const double scale = TwipsPerPixel();
    Q_EMIT MouseDown(Qt::LeftButton, 0, float(middle.x() * scale), float(middle.y() * scale));
}

void Tab95Surface::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && !placed_.contains(event->child())) {
        placed_.append(event->child());
    } else if (event->removed()) {
        placed_.removeAll(event->child());
    }
}

QList<QWidget*> Tab95Surface::PlacedWidgets() const {
    QList<QWidget*> widgets;
    for (QObject* child : placed_) {
        if (child->isWidgetType() && child->parent() == this) {
            widgets.append(static_cast<QWidget*>(child));
        }
    }
    return widgets;
}
