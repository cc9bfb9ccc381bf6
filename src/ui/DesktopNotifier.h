#pragma once

#include "print/SavedFileNotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

class QDBusError;
class QDBusMessage;
class Shell;

// Says where "Save as PDF" put a document with a desktop notification (the freedesktop
// Notifications service on the session bus): the file's name, and an "Open" action that
// opens it with the desktop's handler through the Shell. Without a session bus or a
// notification service it stays silent: the document is saved all the same.
class DesktopNotifier : public QObject, public SavedFileNotifier {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kInterface = "org.freedesktop.Notifications";

    // On the session bus, asked for at the first notification: the window never waits for
    // the bus to show.
    explicit DesktopNotifier(Shell& shell);
    DesktopNotifier(Shell& shell, const QDBusConnection& bus);

    void FileSaved(const QString& path) override;

    // The notifications shown and not yet closed, by the id the service gave them.
    const QHash<uint, QString>& Shown() const { return shown_; }

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    // Keeps the id the service answered with, for its actions.
    void Remember(const QString& path, const QDBusMessage& reply);

    // The bus, listening for the service's signals from the first call on; null when it is
    // not connected.
    QDBusConnection* Bus();

    Shell& shell_;
    std::optional<QDBusConnection> bus_;
    bool listening_ = false;
    QHash<uint, QString> shown_;
};
