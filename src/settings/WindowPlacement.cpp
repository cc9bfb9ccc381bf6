#include "WindowPlacement.h"

#include "IniFile.h"
#include "SettingsFile.h"
#include "ValueForms.h"

#include <QStringBuilder>
#include <cmath>
#include <limits>

namespace basINI {

namespace {

QString KeyOf(const PlacedWindow& window, const char* suffix) {
    return window.Name() % QLatin1String(suffix);
}

// An edge in twips, held in single precision as the file's readers always held it; 0 when
// the value is not a number that fits.
double EdgeOf(const QString& text) {
    bool ok = false;
    const double value = NumberOfText(text, &ok);
    if (!ok || std::fabs(value) > double(std::numeric_limits<float>::max())) {
        return 0.0;
    }
    return double(float(value));
}

int StateOf(const QString& text) {
    bool ok = false;
    const int state = NumberOf(text, &ok);
    return ok && state >= kStateNormal && state <= kStateMaximized ? state : kStateNormal;
}

double OnScreen(double edge, double screenExtent) {
    return edge < 0.0 || edge > screenExtent ? 0.0 : edge;
}

} // namespace

void RestoreWindowPosition(PlacedWindow& window) {
    RestoreWindowPosition(IniFile::Load(SettingsFile()), window);
}

void RestoreWindowPosition(const IniFile& ini, PlacedWindow& window) {
    const QString zero = QStringLiteral("0");
    const double left = EdgeOf(ReadValue(ini, KeyOf(window, ".Left"), zero));
    const double top = EdgeOf(ReadValue(ini, KeyOf(window, ".Top"), zero));
    const int state = StateOf(ReadValue(ini, KeyOf(window, ".WindowState"), zero));
    window.SetWindowState(state);
    const double screenWidth = window.ScreenWidthTwips();
    const double screenHeight = window.ScreenHeightTwips();
    if (window.WindowState() != kStateNormal) {
        return;
    }
    window.MoveTwips(OnScreen(left, screenWidth), OnScreen(top, screenHeight));
}

void SaveWindowPosition(const PlacedWindow& window) {
    EditINI([&](IniFile& ini) {
        SaveWindowPosition(ini, window);
        return true;
    });
}

void SaveWindowPosition(IniFile& ini, const PlacedWindow& window) {
    const int state = window.WindowState();
    SetValue(ini, KeyOf(window, ".WindowState"), qint32(state));
    if (state != kStateNormal || !window.PositionKnown()) {
        return;
    }
    SetValue(ini, KeyOf(window, ".Left"), window.LeftTwips());
    SetValue(ini, KeyOf(window, ".Top"), window.TopTwips());
}

} // namespace basINI
