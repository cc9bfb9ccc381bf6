#include "QtShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>

namespace {

// What the desktop lacked. On Linux the browser is started through xdg-open or the BROWSER
// setting; with neither there is nothing to start it with.
QString Reason() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
        qEnvironmentVariableIsEmpty("BROWSER")) {
        //: xdg-open and BROWSER are names: they stay as they are.
        return QCoreApplication::translate("QtShell",
                                           "No web browser was found: the program xdg-open is not "
                                           "installed and no BROWSER is set.");
    }
    return QCoreApplication::translate("QtShell",
                                       "The program that opens it could not be started.");
}

} // namespace

QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void QtShell::OpenDocument(const QString& target) {
    if (!opener_(QUrl::fromUserInput(target))) {
        //: %1 is the web address or file, %2 the reason.
        throw ShellError(
            QCoreApplication::translate("QtShell", "Unable to open %1. %2").arg(target, Reason()));
    }
}
