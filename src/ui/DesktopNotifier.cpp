#include "DesktopNotifier.h"

#include "core/Shell.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

namespace {

// The action keys: "default" is a click on the notification itself.
const QString kOpenAction = QStringLiteral("open");
const QString kDefaultAction = QStringLiteral("default");

} // namespace

DesktopNotifier::DesktopNotifier(Shell& shell) : shell_(shell) {}

DesktopNotifier::DesktopNotifier(Shell& shell, const QDBusConnection& bus)
    : shell_(shell), bus_(bus) {}

QDBusConnection* DesktopNotifier::Bus() {
    if (!bus_) {
        bus_ = QDBusConnection::sessionBus();
    }
    if (!bus_->isConnected()) {
        return nullptr;
    }
    if (!listening_) {
        // Asked before the first notification goes out on the same connection, so none of
        // its signals is missed.
        listening_ = true;
        const QString service = QString::fromLatin1(kService);
        const QString path = QString::fromLatin1(kPath);
        const QString interface = QString::fromLatin1(kInterface);
        bus_->connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                      SLOT(ActionInvoked(uint, QString)));
        bus_->connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                      SLOT(NotificationClosed(uint, uint)));
    }
    return &*bus_;
}

void DesktopNotifier::FileSaved(const QString& path) {
    QDBusConnection* bus = Bus();
    if (!bus) {
        return;
    }
    const QFileInfo file(path);
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    // Some services read the body as simple markup: the names are escaped.
    //: %1 is the PDF file's name, %2 its folder.
    const QString body = tr("%1\nin %2")
                             .arg(file.fileName().toHtmlEscaped(),
                                  QDir::toNativeSeparators(file.absolutePath()).toHtmlEscaped());
    call << QStringLiteral("Plimbo") << uint(0) << QStringLiteral("application-pdf")
         << tr("Saved as PDF") << body
         << QStringList{kDefaultAction, tr("Open"), kOpenAction, tr("Open")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("plimbo")}} << int(-1);
    // Asynchronous: a slow or missing service never holds up the window. No answer, or an
    // error (no notification service on this desktop), shows nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (!finished->isError()) {
                    Remember(path, finished->reply());
                }
            });
}

void DesktopNotifier::Remember(const QString& path, const QDBusMessage& reply) {
    const QList<QVariant> arguments = reply.arguments();
    if (!arguments.isEmpty()) {
        shown_.insert(arguments.first().toUInt(), path);
    }
}

void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
    const auto shown = shown_.constFind(id);
    if (shown == shown_.cend() || (action != kOpenAction && action != kDefaultAction)) {
        return; // another program's notification, or an action of no meaning here
    }
    try {
        shell_.OpenDocument(*shown);
    } catch (const ShellError&) {
        // Nothing opens it on this desktop; the file is where the notification said.
    }
}

void DesktopNotifier::NotificationClosed(uint id, uint /*reason*/) {
    shown_.remove(id);
}
