#pragma once

#include "core/Units.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class ZEPTextBox;

// The dialogs are laid out in twips (1440 to the inch) so that they keep their proportions at
// any resolution; this turns twips into pixels of the screen the dialog is on.
class DialogLayout {
public:
    explicit DialogLayout(const QWidget& reference)
        : perPixelX_(units::TwipsPerPixel(reference.logicalDpiX())),
          perPixelY_(units::TwipsPerPixel(reference.logicalDpiY())) {}

    int X(double twips) const { return qRound(twips / perPixelX_); }
    int Y(double twips) const { return qRound(twips / perPixelY_); }
    QSize Size(double width, double height) const { return QSize(X(width), Y(height)); }
    QRect Rect(double left, double top, double width, double height) const {
        return QRect(X(left), Y(top), X(width), Y(height));
    }
    double TwipsX(int pixels) const { return pixels * perPixelX_; }
    double TwipsY(int pixels) const { return pixels * perPixelY_; }

private:
    double perPixelX_;
    double perPixelY_;
};

// The pieces the three dialogs are built from, placed in twips.
namespace DialogParts {

// The small sans-serif face the dialogs are laid out for, so that every caption fits in
// front of its box whatever the desktop's own font is.
QFont DesignFont();

// A fixed border with a title and a close box only, the inner area sized in twips, and the
// dialogs' font (DesignFont). Call before adding controls.
void MakeFixedDialog(QDialog& dialog, const DialogLayout& twips, double width, double height);

// A label that sizes itself to its caption; its access key moves the focus to buddy.
QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy, const DialogLayout& twips,
                double left, double top);

// A titled frame that groups boxes; the boxes inside are placed relative to it.
QGroupBox* Frame(QWidget* parent, const QString& title, const DialogLayout& twips, double left,
                 double top, double width, double height);

QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const DialogLayout& twips, double left, double top);

// An input box as the type dialogs want it: plain text style, select on focus, word delete,
// spinning by the arrow keys with step 1 and no spin buttons shown, empty.
ZEPTextBox* NumberBox(QWidget* parent, const char* name, const DialogLayout& twips, double left,
                      double top, double width);

// The owner window's icon (else the application's) as a 32 x 32 picture.
QLabel* IconPicture(QDialog& dialog, const DialogLayout& twips, double left, double top);

} // namespace DialogParts
