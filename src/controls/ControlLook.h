#pragma once

#include <QColor>
#include <QSize>
#include <QtGlobal>

class QWidget;

// Looks and sizes the controls share: colours as 0x00BBGGRR values, the read-only look,
// sizes given in twips.
namespace ControlLook {

QColor ColorFromBgr(qint32 bgr);
qint32 BgrFromColor(const QColor& color);

// The system colours the controls draw with.
QColor ButtonFace();
QColor ButtonShadow();
QColor ButtonHighlight();
QColor ButtonText();
QColor WindowBackground();

// Read-only look: button-face background and out of the tab order when locked; the window
// background and back in the tab order when not. The read-only state itself is the
// caller's.
void ApplyLockedLook(QWidget* edit, bool locked);

// Twips per screen pixel at the widget's logical dpi, exact and taken to a whole number.
double TwipsPerPixelOf(const QWidget* widget);
qint16 WholeTwipsPerPixelX(const QWidget* widget);
qint16 WholeTwipsPerPixelY(const QWidget* widget);

// A size given in twips, in the widget's pixels.
QSize PixelSizeOfTwips(const QWidget* widget, double widthTwips, double heightTwips);

} // namespace ControlLook
