#include "DialogLayout.h"

#include "controls/AccessibleName.h"
#include "controls/ZEPTextBox.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Button and input box sizes, in twips.
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 330;
constexpr double kBoxHeight = 315;
constexpr double kIconSide = 480;

} // namespace

namespace DialogParts {

QFont DesignFont() {
    // The first face installed wins; Liberation Sans has Arial's widths.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPointSizeF(8.25);
    return font;
}

void MakeFixedDialog(QDialog& dialog, const DialogLayout& twips, double width, double height) {
    dialog.setFont(DesignFont());
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(twips.Size(width, height));
}

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy, const DialogLayout& twips,
                double left, double top) {
    auto* label = new QLabel(text, parent);
    // The input boxes take focus through their inner edit field, which the access key needs.
    if (buddy) {
        label->setBuddy(buddy->focusProxy() ? buddy->focusProxy() : buddy);
        SetAccessibleName(buddy, NameOfCaption(text));
    }
    label->adjustSize();
    label->move(twips.X(left), twips.Y(top));
    return label;
}

QGroupBox* Frame(QWidget* parent, const QString& title, const DialogLayout& twips, double left,
                 double top, double width, double height) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(twips.Rect(left, top, width, height));
    return frame;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const DialogLayout& twips, double left, double top) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips.Rect(left, top, kButtonWidth, kButtonHeight));
    return button;
}

ZEPTextBox* NumberBox(QWidget* parent, const char* name, const DialogLayout& twips, double left,
                      double top, double width) {
    auto* box = new ZEPTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetStyle(ZEPTextBox::StyleText);
    box->SetSelectOnFocus(true);
    box->SetWordDelete(true);
    box->SetSpin(true);
    box->SetSpinIncrement(1);
    box->SetSpinShow(false);
    box->SetNumbersOnly(false);
    box->SetUppercaseOnly(false);
    box->SetFormatString(QString());
    box->SetMinValue(0);
    box->SetMaxValue(0);
    box->SetMaxLength(0);
    box->SetBlankWhenZero(false);
    box->SetLocked(false);
    box->SetText(QString());
    box->setGeometry(twips.Rect(left, top, width, kBoxHeight));
    return box;
}

QLabel* IconPicture(QDialog& dialog, const DialogLayout& twips, double left, double top) {
    auto* picture = new QLabel(&dialog);
    picture->setObjectName(QStringLiteral("imgIcon"));
    picture->setGeometry(twips.Rect(left, top, kIconSide, kIconSide));
    picture->setAlignment(Qt::AlignCenter);
    const QWidget* owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    const QIcon icon = owner != nullptr && !owner->windowIcon().isNull()
                           ? owner->windowIcon()
                           : QApplication::windowIcon();
    picture->setPixmap(icon.pixmap(picture->size()));
    return picture;
}

} // namespace DialogParts
