// The notification after "Save as PDF", against a notification service of our own on a
// private session bus (a dbus-daemon started for the test and stopped after it).
#include "ui/DesktopNotifier.h"

#include "support/FakeShell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the event loop until done() or five seconds passed.
bool Eventually(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The desktop's notification service, as far as the program uses it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app, icon, summary, body;
        QStringList actions;
        int timeout = 0;
    };
    QList<Call> calls;

public Q_SLOTS:
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& /*hints*/,
                int timeout) {
        calls.append({app, icon, summary, body, actions, timeout});
        return 40 + uint(calls.size());
    }
};

class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(5000));
        ASSERT_TRUE(Eventually([this] { return daemon_.canReadLine(); }));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        ASSERT_FALSE(address_.isEmpty());
    }
    void TearDown() override {
        for (const QString& name : connections_) {
            QDBusConnection::disconnectFromBus(name);
        }
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.kill(); // the daemon this test started, by its own process
            daemon_.waitForFinished(5000);
        }
    }

    QDBusConnection Connect(const QString& name) {
        connections_.append(name);
        return QDBusConnection::connectToBus(address_, name);
    }
    // The notification service on the private bus.
    QDBusConnection StartService() {
        QDBusConnection bus = Connect(QStringLiteral("service"));
        EXPECT_TRUE(bus.isConnected());
        EXPECT_TRUE(bus.registerObject(QString::fromLatin1(DesktopNotifier::kPath), &service,
                                       QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(QString::fromLatin1(DesktopNotifier::kService)));
        return bus;
    }
    static void Emit(QDBusConnection& bus, const char* signal, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(
            QString::fromLatin1(DesktopNotifier::kPath),
            QString::fromLatin1(DesktopNotifier::kInterface), QString::fromLatin1(signal));
        message.setArguments(arguments);
        ASSERT_TRUE(bus.send(message));
    }

    FakeShell shell;
    FakeNotifications service;
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

const QString kSaved = QStringLiteral("/home/ann/Documents/Plimbo/Envelope <1> 2026-12-13.pdf");

TEST_F(DesktopNotifierTest, NamesTheFileAndItsOpenActionOpensIt) {
    QDBusConnection serviceBus = StartService();
    DesktopNotifier notifier(shell, Connect(QStringLiteral("program")));
    notifier.FileSaved(kSaved);
    ASSERT_TRUE(Eventually([&] { return notifier.Shown().size() == 1; }));
    ASSERT_EQ(service.calls.size(), 1);
    const FakeNotifications::Call& call = service.calls.first();
    EXPECT_EQ(call.app, QStringLiteral("Plimbo"));
    EXPECT_EQ(call.summary, QStringLiteral("Saved as PDF"));
    // The file's name and folder, escaped for services that read markup.
    EXPECT_EQ(call.body,
              QStringLiteral("Envelope &lt;1&gt; 2026-12-13.pdf\nin /home/ann/Documents/Plimbo"));
    EXPECT_EQ(call.actions, (QStringList{"default", "Open", "open", "Open"}));
    EXPECT_EQ(call.timeout, -1);
    EXPECT_EQ(notifier.Shown().value(41), kSaved);

    // Another program's notification is not ours to open.
    Emit(serviceBus, "ActionInvoked", {uint(7), QStringLiteral("open")});
    Emit(serviceBus, "ActionInvoked", {uint(41), QStringLiteral("open")});
    ASSERT_TRUE(Eventually([&] { return !shell.opened.isEmpty(); }));
    EXPECT_EQ(shell.opened, QStringList{kSaved});

    // Once closed, it is forgotten.
    Emit(serviceBus, "NotificationClosed", {uint(41), uint(2)});
    ASSERT_TRUE(Eventually([&] { return notifier.Shown().isEmpty(); }));
}

TEST_F(DesktopNotifierTest, AFileNothingCanOpenIsLeftWhereItIs) {
    QDBusConnection serviceBus = StartService();
    shell.failure = QStringLiteral("No program opens PDF files.");
    DesktopNotifier notifier(shell, Connect(QStringLiteral("program")));
    notifier.FileSaved(kSaved);
    ASSERT_TRUE(Eventually([&] { return notifier.Shown().size() == 1; }));
    Emit(serviceBus, "ActionInvoked", {uint(41), QStringLiteral("default")});
    ASSERT_TRUE(Eventually([&] { return !shell.opened.isEmpty(); }));
    EXPECT_EQ(shell.opened, QStringList{kSaved}); // tried, and the failure stayed inside
}

TEST_F(DesktopNotifierTest, WithoutANotificationServiceNothingIsShownOrAsked) {
    QDBusConnection bus = Connect(QStringLiteral("program"));
    const QDBusReply<QStringList> activatable =
        bus.interface()->call(QStringLiteral("ListActivatableNames"));
    if (activatable.value().contains(QString::fromLatin1(DesktopNotifier::kService))) {
        GTEST_SKIP() << "a notification daemon installed here would start on demand";
    }
    DesktopNotifier notifier(shell, bus);
    notifier.FileSaved(kSaved);
    // The bus answers that no one has the name; the notifier stays silent.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(notifier.Shown().isEmpty());
    EXPECT_TRUE(service.calls.isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());

    // Nor without a session bus at all.
    DesktopNotifier unconnected(shell, QDBusConnection(QStringLiteral("no such bus")));
    unconnected.FileSaved(kSaved);
    EXPECT_TRUE(unconnected.Shown().isEmpty());
}

} // namespace

#include "DesktopNotifierTest.moc"
