#include "frmMain.h"

#include "core/AppInfo.h"
#include "core/Units.h"

#include <QScreen>

namespace {

constexpr double kWindowWidthTwips = 6570;
constexpr double kWindowHeightTwips = 5400;

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(basGlobal::AppTitle());
    const double twipsPerPixel = units::TwipsPerPixel(logicalDpiX());
    setFixedSize(int(kWindowWidthTwips / twipsPerPixel + 0.5),
                 int(kWindowHeightTwips / twipsPerPixel + 0.5));
}
