#pragma once

#include <QString>

// What saving and restoring a window's place needs of the window. Positions and sizes are
// in twips; the state is 0 normal, 1 minimized, 2 maximized.
class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;

    // Starts the window's keys: "frmMain" gives frmMain.Left, frmMain.Top, frmMain.WindowState.
    virtual QString Name() const = 0;
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int state) = 0;
    // False where the windowing system never tells a window where it is (Wayland): the
    // corner it reports there is made up and must not be stored.
    virtual bool PositionKnown() const { return true; }
    // The outer (frame) top-left corner on the screen.
    virtual double LeftTwips() const = 0;
    virtual double TopTwips() const = 0;
    // Moves the outer top-left corner; the size stays.
    virtual void MoveTwips(double left, double top) = 0;
    virtual double ScreenWidthTwips() const = 0;
    virtual double ScreenHeightTwips() const = 0;

protected:
    PlacedWindow() = default;
    PlacedWindow(const PlacedWindow&) = default;
    PlacedWindow& operator=(const PlacedWindow&) = default;
};

namespace basINI {

inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimized = 1;
inline constexpr int kStateMaximized = 2;

} // namespace basINI
