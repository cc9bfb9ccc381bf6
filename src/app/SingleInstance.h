#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// One window per data folder, as desktop programs do it: the first window listens on a
// Unix-domain socket in the user's runtime folder, named after the data folder; a later start
// finds it there, asks it to come to the front and ends. What arrives on the socket comes from
// outside: only the one fixed request is acted on, anything else ends the connection. The
// socket is the user's alone, and a connection from another user is ended unanswered.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Listening,   // this process is the first: it listens and gets RaiseRequested
        RaisedOther, // another window runs on the folder and was asked to come to the front
        OtherSilent, // another window holds the socket but did not answer
        Unavailable, // the socket could not be set up: the window opens without it
    };

    // The socket's path for a data folder: the runtime folder (XDG_RUNTIME_DIR) and a hash
    // of the folder's canonical path, so the name is short and holds no path characters.
    static QString SocketPathFor(const QString& dataFolder);

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    Claim ClaimFolder();

    // The request a later start sends, and the answer it waits for.
    static constexpr char kRequest[] = "plimbo raise\n";
    static constexpr char kAnswer[] = "ok\n";

Q_SIGNALS:
    void RaiseRequested();

private:
    class Server;

    QString path_;
    std::unique_ptr<Server> server_;
};
