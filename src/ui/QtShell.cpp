#include "QtShell.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace {

// What the desktop lacked. On Linux the browser is started through xdg-open or the BROWSER
// setting; with neither there is nothing to start it with.
QString Reason() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
        qEnvironmentVariableIsEmpty("BROWSER")) {
        return QStringLiteral("No web browser was found: the program xdg-open is not installed "
                              "and no BROWSER is set.");
    }
    return QStringLiteral("The program that opens it could not be started.");
}

} // namespace

QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void QtShell::OpenDocument(const QString& target) {
    if (!opener_(QUrl::fromUserInput(target))) {
        throw ShellError(QStringLiteral("Unable to open ") + target + QStringLiteral(". ") +
                         Reason());
    }
}
