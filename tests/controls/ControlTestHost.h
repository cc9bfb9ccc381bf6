#pragma once

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A shown, active top-level window for the control under test, so that focus and keys
// behave as they do in the program.
class ControlTestHost : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 300);
    }
    void Show() {
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    QWidget* Window() const { return window_.get(); }

private:
    std::unique_ptr<QWidget> window_;
};

// Names of PropertyChanged signals caught by a spy.
inline QStringList SpyNames(const QSignalSpy& spy) {
    QStringList names;
    for (const QList<QVariant>& args : spy) {
        names.append(args.at(0).toString());
    }
    return names;
}
