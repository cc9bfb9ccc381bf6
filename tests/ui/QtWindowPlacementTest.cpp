#include "ui/QtWindowPlacement.h"

#include "core/Units.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPlacement.h"
#include "support/TempAppData.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class QtWindowPlacementTest : public ::testing::Test {
protected:
    QtWindowPlacementTest() : placement(window) {
        window.setObjectName(QStringLiteral("frmMain"));
        window.resize(400, 300);
    }

    double TwipsPerPixel() const { return units::TwipsPerPixel(window.logicalDpiX()); }

    TempAppData appData;
    QWidget window;
    QtWindowPlacement placement;
};

TEST_F(QtWindowPlacementTest, MovesTheFrameCornerInTwips) {
    const double tpp = TwipsPerPixel();
    EXPECT_EQ(placement.Name(), QStringLiteral("frmMain"));
    placement.MoveTwips(100 * tpp, 50 * tpp);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(100, 50));
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(placement.LeftTwips(), 100 * tpp);
    EXPECT_DOUBLE_EQ(placement.TopTwips(), 50 * tpp);
    EXPECT_DOUBLE_EQ(placement.ScreenWidthTwips(), window.screen()->geometry().width() * tpp);
    EXPECT_DOUBLE_EQ(placement.ScreenHeightTwips(), window.screen()->geometry().height() * tpp);
}

TEST_F(QtWindowPlacementTest, StatesMapToZeroOneTwo) {
    for (int state : {2, 1, 0}) {
        placement.SetWindowState(state);
        EXPECT_EQ(placement.WindowState(), state);
    }
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    window.setWindowState(Qt::WindowFullScreen);
    EXPECT_EQ(placement.WindowState(), 2);
}

TEST_F(QtWindowPlacementTest, SavedPlaceComesBackOnTheNextRun) {
    const double tpp = TwipsPerPixel();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    placement.MoveTwips(120 * tpp, 80 * tpp);
    basINI::SaveWindowPosition(placement);

    QWidget next;
    next.setObjectName(QStringLiteral("frmMain"));
    QtWindowPlacement nextPlacement(next);
    basINI::RestoreWindowPosition(nextPlacement);
    EXPECT_EQ(next.windowState(), Qt::WindowNoState);
    EXPECT_EQ(next.frameGeometry().topLeft(), QPoint(120, 80));

    basINI::WriteINI(QStringLiteral("frmMain.WindowState"), qint32(2));
    QWidget maximized;
    QtWindowPlacement maximizedPlacement(maximized, QStringLiteral("frmMain"));
    basINI::RestoreWindowPosition(maximizedPlacement);
    EXPECT_TRUE(maximized.windowState() & Qt::WindowMaximized);
}

} // namespace
