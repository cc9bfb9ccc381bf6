#pragma once

#include <QString>

// A second private CUPS server of one test's own, started with scripts/cups-test-server.sh,
// so the test can stop it or change its queues without touching the shared one. While it
// lives, libcups in this process talks to it; afterwards to the shared server again.
class PrivateCupsServer {
public:
    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    bool IsRunning() const { return !folder_.isEmpty(); }
    // What the start script said when it failed.
    QString StartError() const { return startError_; }
    QString Queue() const { return queue_; }
    QString Socket() const { return socket_; }

    // Stops the server (its socket goes away).
    void Stop();
    // Freezes the server (SIGSTOP): its socket still takes connections, nothing answers.
    bool Freeze();
    // Runs a CUPS command-line tool against this server; true when it succeeded.
    bool Run(const QString& program, const QStringList& arguments) const;

private:
    QString folder_;
    QString socket_;
    QString queue_;
    QString startError_;
    QByteArray sharedServer_;
    bool frozen_ = false;
};
