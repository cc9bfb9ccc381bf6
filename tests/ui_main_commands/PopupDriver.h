#pragma once

#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// One entry of a pop-up menu as it was drawn: its caption, or "-" for a separator line. An
// entry counts only where the menu gave it room: a visible separator that the menu
// collapses takes none and is not drawn.
inline QStringList VisibleEntries(const QMenu& menu) {
    QStringList entries;
    for (QAction* action : menu.actions()) {
        const QRect drawn = menu.actionGeometry(action);
        if (action->isVisible() && drawn.height() > 0 && drawn.width() > 0) {
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    return entries;
}

// Answers the window's pop-up menus while they are on screen: records what each showed and
// where, then picks the entry captioned as asked (with the keyboard, as a user could) or
// closes the menu without a choice.
class PopupDriver : public QObject {
public:
    explicit PopupDriver(frmMain& window) {
        connect(&window, &frmMain::PopupAboutToShow, this, &PopupDriver::AboutToShow);
    }

    // The entry to choose at the next menu; empty closes it without a choice.
    void Pick(const QString& caption) { pick_ = caption; }

    int shown = 0;
    QStringList entries; // of the last menu shown
    QPoint topLeft;      // of the last menu shown, in screen coordinates
    bool picked = false; // the last menu's pick was found

private:
    void AboutToShow(QMenu* menu) {
        QPointer<QMenu> guard(menu);
        QTimer::singleShot(0, this, [this, guard] {
            if (!guard) {
                return;
            }
            ++shown;
            entries = VisibleEntries(*guard);
            topLeft = guard->geometry().topLeft();
            picked = false;
            for (QAction* action : guard->actions()) {
                if (!pick_.isEmpty() && action->text() == pick_) {
                    picked = true;
                    guard->setActiveAction(action);
                    QTest::keyClick(guard, Qt::Key_Return);
                    return;
                }
            }
            QTest::keyClick(guard, Qt::Key_Escape);
        });
    }

    QString pick_;
};

// Runs step on the first modal dialog of type Dialog that opens while the test goes on, then
// closes that dialog if step left it open, so a failing test still ends. found tells
// whether such a dialog opened.
template <class Dialog> class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<void(Dialog&)> step) : step_(std::move(step)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
        timer_.start();
    }

    bool found = false;
    QString title;
    QWidget* owner = nullptr;

private:
    void Poll() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        timer_.stop();
        found = true;
        title = dialog->windowTitle();
        owner = dialog->parentWidget();
        step_(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    }

    std::function<void(Dialog&)> step_;
    QTimer timer_;
};

// The modal window, if any, that opened while action ran; it is closed at once.
inline QString ModalOpenedBy(const std::function<void()>& action) {
    QString opened;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    watcher.start();
    action();
    QTest::qWait(30); // a dialog that was only queued would open now
    return opened;
}
