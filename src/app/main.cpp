#include "StartUp.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QByteArray>
#include <cstdio>

namespace {

// Qt aborts with a core dump when no display can be reached; say so plainly instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs("plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "Plimbo needs a graphical desktop.\n",
                   stderr);
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("Plimbo"));
    QApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
    QApplication app(argc, argv);

    const auto window = basGlobal::StartUp();
    if (!window) {
        return 1;
    }
    return app.exec();
}
