#include "QtShell.h"

#include <QDesktopServices>
#include <QUrl>

void QtShell::OpenDocument(const QString& target) {
    // A web address or a local file; the result is not examined.
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}
