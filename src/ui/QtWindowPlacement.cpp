#include "QtWindowPlacement.h"

#include "core/Units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

QtWindowPlacement::QtWindowPlacement(QWidget& window, QString name)
    : window_(window), name_(std::move(name)) {}

QString QtWindowPlacement::Name() const {
    return name_.isEmpty() ? window_.objectName() : name_;
}

int QtWindowPlacement::WindowState() const {
    const Qt::WindowStates states = window_.windowState();
    if (states & Qt::WindowMinimized) {
        return basINI::kStateMinimized;
    }
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return basINI::kStateMaximized;
    }
    return basINI::kStateNormal;
}

void QtWindowPlacement::SetWindowState(int state) {
    switch (state) {
    case basINI::kStateMinimized:
        window_.setWindowState(Qt::WindowMinimized);
        break;
    case basINI::kStateMaximized:
        window_.setWindowState(Qt::WindowMaximized);
        break;
    default:
        window_.setWindowState(Qt::WindowNoState);
        break;
    }
}

bool QtWindowPlacement::PositionKnown() const {
    // A Wayland compositor never tells a client where its window is; Qt reports a corner
    // of its own there ("wayland", "wayland-egl", ...).
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

double QtWindowPlacement::TwipsPerPixelX() const {
    return units::TwipsPerPixel(window_.logicalDpiX());
}

double QtWindowPlacement::TwipsPerPixelY() const {
    return units::TwipsPerPixel(window_.logicalDpiY());
}

double QtWindowPlacement::LeftTwips() const {
    return window_.frameGeometry().x() * TwipsPerPixelX();
}

double QtWindowPlacement::TopTwips() const {
    return window_.frameGeometry().y() * TwipsPerPixelY();
}

void QtWindowPlacement::MoveTwips(double left, double top) {
    // For a top-level widget, move() places the frame's corner.
    window_.move(int(std::lround(left / TwipsPerPixelX())),
                 int(std::lround(top / TwipsPerPixelY())));
}

double QtWindowPlacement::ScreenWidthTwips() const {
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * TwipsPerPixelX() : 0.0;
}

double QtWindowPlacement::ScreenHeightTwips() const {
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * TwipsPerPixelY() : 0.0;
}
