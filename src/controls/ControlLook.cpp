#include "ControlLook.h"

#include "core/Units.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace ControlLook {

QColor ColorFromBgr(qint32 bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

qint32 BgrFromColor(const QColor& color) {
    return qint32(color.red()) | (qint32(color.green()) << 8) | (qint32(color.blue()) << 16);
}

QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor ButtonShadow() {
    return QApplication::palette().color(QPalette::Dark);
}
QColor ButtonHighlight() {
    return QApplication::palette().color(QPalette::Light);
}
QColor ButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}
QColor WindowBackground() {
    return QApplication::palette().color(QPalette::Base);
}

void ApplyLockedLook(QWidget* edit, bool locked) {
    edit->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, locked ? ButtonFace() : WindowBackground());
    edit->setPalette(palette);
}

double TwipsPerPixelOf(const QWidget* widget) {
    return units::TwipsPerPixel(widget->logicalDpiX());
}

qint16 WholeTwipsPerPixelX(const QWidget* widget) {
    return qint16(std::lround(units::TwipsPerPixel(widget->logicalDpiX())));
}

qint16 WholeTwipsPerPixelY(const QWidget* widget) {
    return qint16(std::lround(units::TwipsPerPixel(widget->logicalDpiY())));
}

QSize PixelSizeOfTwips(const QWidget* widget, double widthTwips, double heightTwips) {
    const double tx = units::TwipsPerPixel(widget->logicalDpiX());
    const double ty = units::TwipsPerPixel(widget->logicalDpiY());
    return QSize(int(std::lround(widthTwips / tx)), int(std::lround(heightTwips / ty)));
}

} // namespace ControlLook
