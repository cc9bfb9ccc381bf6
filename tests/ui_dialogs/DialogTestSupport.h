#pragma once

#include "support/FakeShell.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the dialog modally while step drives it from inside the modal loop; a dialog that
// step leaves open is closed afterwards so a failing test still ends. Returns exec()'s code.
inline int ExecDriven(QDialog& dialog, std::function<void()> step) {
    QTimer::singleShot(0, &dialog, [&dialog, step] {
        step();
        if (dialog.isVisible()) {
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        }
    });
    return dialog.exec();
}

// The label whose caption is text, anywhere inside parent.
inline QLabel* LabelCaptioned(const QWidget& parent, const QString& text) {
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// The window-relative rectangle of a control, whatever frame it sits in.
inline QRect PlaceInWindow(const QWidget* control) {
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Replaces what an edit field holds by text, typed key by key.
template <class Edit> void TypeInto(Edit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The events of a real double click: a click, then a press that the window system reports
// as a double click, then the release. (QTest::mouseDClick leaves out the second press and
// release, which item views need.)
inline void DoubleClick(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, position, widget->mapToGlobal(position),
                            Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &doubleClick);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}
