#include "controls/basTAB95.h"

#include "ControlTestHost.h"
#include "controls/Tab95Surface.h"

#include <QFontMetrics>

namespace {

// The main window's strip: a surface with three pages, pressed as the host passes presses.
class basTAB95Test : public ControlTestHost {
protected:
    void SetUp() override {
        ControlTestHost::SetUp();
        surface = new Tab95Surface(Window());
        surface->setGeometry(0, 0, 300, 200);
        for (int i = 0; i < 3; ++i) {
            pages.append(new QWidget(surface));
        }
        QObject::connect(surface, &Tab95Surface::MouseDown, surface,
                         [this](Qt::MouseButton, int, float x, float y) {
                             qint16 none = 0;
                             tabs.TabMouseDown(*surface, pages, 3, none, captions, x, y, currTab);
                         });
        Show();
    }
    // Tab n's left edge and caption width in pixels, as the strip measures them.
    int CaptionWidth(int n) const {
        return QFontMetrics(surface->font()).horizontalAdvance(captions[n - 1]);
    }
    int Left(int n) const {
        int left = 3;
        for (int k = 1; k < n; ++k) {
            left += CaptionWidth(k) + 16 + 1;
        }
        return left;
    }
    int Right(int n) const { return Left(n) + CaptionWidth(n) + 16; }
    QRgb At(int x, int y) const { return surface->Image().pixel(x, y); }

    Tab95Surface* surface = nullptr;
    QList<QWidget*> pages;
    const QStringList captions{"Envelopes", "Labels", "Options"};
    basTAB95 tabs;
    qint16 currTab = 0;
};

TEST_F(basTAB95Test, FirstTabIsDrawnInFrontOpeningIntoItsPage) {
    tabs.InitTabs(*surface, pages, 3, currTab, captions);
    ASSERT_EQ(currTab, 1);
    ASSERT_EQ(tabs.P(), 15);
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb shadow = QApplication::palette().color(QPalette::Dark).rgb();
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    ASSERT_NE(light, face);

    // Selected tab 1: left line at x 0 from y 21 up to 2, top line at y 1, outer right edge
    // 3 pixels right of the normal one.
    const int r1 = Right(1) + 3;
    for (int y = 2; y <= 21; ++y) {
        EXPECT_EQ(At(0, y), light) << y;
    }
    EXPECT_EQ(At(0, 1), face);
    EXPECT_EQ(At(1, 1), light);
    EXPECT_EQ(At(r1 - 2, 1), light);
    EXPECT_EQ(At(r1 - 1, 1), face); // the corners are cut off
    EXPECT_EQ(At(r1 - 1, 2), shadow);
    EXPECT_EQ(At(r1 - 1, 21), shadow);
    EXPECT_EQ(At(r1, 2), face); // the outer right edge stops a pixel lower
    EXPECT_EQ(At(r1, 3), shadow);
    EXPECT_EQ(At(r1, 20), shadow);
    EXPECT_EQ(At(r1, 21), light); // the frame line resumes
    // The frame's top line is missing under the tab and present beyond it.
    EXPECT_EQ(At(5, 21), face);
    EXPECT_EQ(At(r1 - 2, 21), face);
    EXPECT_EQ(At(Left(2) + 10, 21), light);

    // Tab 3, not selected: left line at L + 1, top line 2 pixels lower, at y 3.
    const int l3 = Left(3);
    EXPECT_EQ(At(l3, 10), face); // the blank column between tabs
    EXPECT_EQ(At(l3 + 1, 3), face);
    EXPECT_EQ(At(l3 + 1, 4), light);
    EXPECT_EQ(At(l3 + 1, 21), light);
    EXPECT_EQ(At(l3 + 2, 3), light);
    EXPECT_EQ(At(l3 + 2, 1), face);
    EXPECT_EQ(At(Right(3) - 2, 3), light);
    EXPECT_EQ(At(Right(3) - 1, 3), face);
    EXPECT_EQ(At(Right(3) - 1, 4), shadow);
    EXPECT_EQ(At(Right(3), 4), face);
    EXPECT_EQ(At(Right(3), 5), shadow);
    // Tab 2's left edge lies under the selected tab's wider outline.
    EXPECT_EQ(At(Left(2) + 1, 10), shadow);

    // Page frame: right and bottom shadows, two lines each.
    EXPECT_EQ(At(299, 100), shadow);
    EXPECT_EQ(At(298, 100), shadow);
    EXPECT_EQ(At(150, 199), shadow);
    EXPECT_EQ(At(150, 198), shadow);
    EXPECT_EQ(At(0, 150), light);

    // Pages: all on the same place, the first in front and enabled.
    for (QWidget* page : pages) {
        EXPECT_EQ(page->geometry(), QRect(2, 22, 296, 176));
    }
    EXPECT_EQ(surface->children().last(), pages[0]);
    EXPECT_TRUE(pages[0]->isEnabled());
    EXPECT_FALSE(pages[1]->isEnabled());
    EXPECT_FALSE(pages[2]->isEnabled());
}

// Each press starts on a tab other than the one it should pick, so a press that does
// nothing cannot pass for a hit; a miss starts where a near hit would have moved away from.
TEST_F(basTAB95Test, PressesHitTabsWithinTheirEdges) {
    tabs.InitTabs(*surface, pages, 3, currTab, captions);
    const struct {
        int x, y;
        Qt::MouseButton button;
        qint16 start;
        qint16 tab; // 0: nothing changes
    } cases[] = {
        {Left(2) + 5, 2, Qt::LeftButton, 3, 0},
        {Left(2) + 5, 22, Qt::LeftButton, 3, 0},
        {Left(2) + 5, 3, Qt::LeftButton, 1, 2},
        {Left(3) + 5, 21, Qt::LeftButton, 1, 3},
        {1, 10, Qt::LeftButton, 3, 1},
        {Right(1), 10, Qt::LeftButton, 2, 1},
        {Right(1) + 1, 10, Qt::LeftButton, 1, 2},
        {Right(3), 10, Qt::RightButton, 1, 3},
        {Right(3) + 1, 10, Qt::LeftButton, 1, 0},
        {Left(2) + 5, 10, Qt::RightButton, 3, 2},
    };
    for (const auto& c : cases) {
        currTab = c.start;
        tabs.ShowTab(*surface, pages, 3, currTab, captions);
        const QImage before = surface->Image();
        QTest::mouseClick(surface, c.button, {}, QPoint(c.x, c.y));
        const qint16 expected = c.tab == 0 ? c.start : c.tab;
        EXPECT_EQ(currTab, expected) << c.x << "," << c.y;
        EXPECT_TRUE(pages[expected - 1]->isEnabled()) << c.x << "," << c.y;
        if (c.tab == 0) {
            EXPECT_EQ(surface->Image(), before) << c.x << "," << c.y;
        } else {
            EXPECT_NE(surface->Image(), before) << c.x << "," << c.y;
        }
    }
}

TEST_F(basTAB95Test, InitWithACurrentTabKeepsItAndOutOfRangeDrawsNoPage) {
    currTab = 2;
    tabs.InitTabs(*surface, pages, 3, currTab, captions);
    EXPECT_EQ(currTab, 2);
    EXPECT_TRUE(pages[1]->isEnabled());
    EXPECT_FALSE(pages[0]->isEnabled());
    EXPECT_EQ(surface->children().last(), pages[1]);

    tabs.ShowTab(*surface, pages, 3, 7, captions);
    for (QWidget* page : pages) {
        EXPECT_FALSE(page->isEnabled());
    }
    // Every tab unselected: the first one's left line stands at x 4.
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    EXPECT_EQ(At(4, 10), light);
    EXPECT_NE(At(0, 10), light);
}

} // namespace
