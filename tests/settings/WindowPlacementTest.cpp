#include "settings/WindowPlacement.h"

#include "FakePlacedWindow.h"
#include "SettingsFixture.h"

#include <optional>

using namespace basINI;

namespace {

struct RestoreCase {
    const char* what;
    const char* lines; // stored keys
    int state;
    std::optional<QPointF> move; // none: the position is not applied
};

class RestoreWindowPositionTest : public SettingsFixture,
                                  public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreWindowPositionTest, AppliesStateThenAPositionOnScreen) {
    WriteRaw(QByteArray("[Plimbo]\r\n") + GetParam().lines);
    FakePlacedWindow window;
    window.left = 777;
    window.top = 888;
    RestoreWindowPosition(window);
    EXPECT_EQ(window.statesSet, QList<int>{GetParam().state}) << GetParam().what;
    if (GetParam().move) {
        EXPECT_EQ(window.moves, QList<QPointF>{*GetParam().move}) << GetParam().what;
    } else {
        EXPECT_TRUE(window.moves.isEmpty()) << GetParam().what;
    }
}

// The fake screen is 28800 x 16200 twips.
INSTANTIATE_TEST_SUITE_P(
    Files, RestoreWindowPositionTest,
    ::testing::Values(
        RestoreCase{"left off screen",
                    "frmMain.Left=-30\r\nfrmMain.Top=200\r\n"
                    "frmMain.WindowState=0\r\n",
                    0, QPointF(0, 200)},
        RestoreCase{"minimized",
                    "frmMain.Left=1500\r\nfrmMain.Top=200\r\n"
                    "frmMain.WindowState=1\r\n",
                    1, std::nullopt},
        RestoreCase{"maximized",
                    "frmMain.Left=1500\r\nfrmMain.Top=200\r\n"
                    "frmMain.WindowState=2\r\n",
                    2, std::nullopt},
        RestoreCase{"past the width, top on the edge",
                    "frmMain.Left=28801\r\nfrmMain.Top=16200\r\n", 0, QPointF(0, 16200)},
        RestoreCase{"top off screen", "frmMain.Left=28800\r\nfrmMain.Top=-1\r\n", 0,
                    QPointF(28800, 0)},
        RestoreCase{"fraction kept", "frmMain.Left=1500.5\r\nfrmMain.Top=3000\r\n", 0,
                    QPointF(1500.5, 3000)},
        RestoreCase{"nothing saved", "", 0, QPointF(0, 0)},
        RestoreCase{"garbage takes each key's default",
                    "frmMain.Left=wide\r\nfrmMain.Top=1e999\r\nfrmMain.WindowState=max\r\n", 0,
                    QPointF(0, 0)},
        RestoreCase{"state out of range is normal, position still read",
                    "frmMain.Left=1500\r\nfrmMain.Top=300\r\nfrmMain.WindowState=3\r\n", 0,
                    QPointF(1500, 300)},
        RestoreCase{"negative state is normal", "frmMain.WindowState=-1\r\nfrmMain.Top=45\r\n", 0,
                    QPointF(0, 45)},
        RestoreCase{"keys in any case", "FRMMAIN.LEFT=150\r\nfrmmain.top=60\r\n", 0,
                    QPointF(150, 60)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

TEST_F(SettingsFixture, SaveWritesStateThenLeftAndTopOfANormalWindow) {
    FakePlacedWindow window;
    window.left = 1500;
    window.top = 2250;
    SaveWindowPosition(window);
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\n"
                                    "frmMain.WindowState=0\r\n"
                                    "frmMain.Left=1500\r\n"
                                    "frmMain.Top=2250\r\n"));
    FakePlacedWindow restored;
    RestoreWindowPosition(restored);
    EXPECT_EQ(restored.moves, QList<QPointF>{QPointF(1500, 2250)});
}

TEST_F(SettingsFixture, MinimizedMaximizedOrUnplacedWindowWritesOnlyItsState) {
    struct Case {
        int state;
        bool positionKnown; // false: the system reports a made-up corner, as on Wayland
    };
    for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        WriteRaw("[Plimbo]\r\nfrmMain.WindowState=1\r\nfrmMain.Left=300\r\nfrmMain.Top=450\r\n");
        FakePlacedWindow window;
        window.state = c.state;
        window.positionKnown = c.positionKnown;
        window.left = -45;
        window.top = -450;
        SaveWindowPosition(window);
        EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\nfrmMain.WindowState=") +
                                 QByteArray::number(c.state) +
                                 "\r\nfrmMain.Left=300\r\nfrmMain.Top=450\r\n")
            << "state " << c.state << ", position known " << c.positionKnown;
    }
}
