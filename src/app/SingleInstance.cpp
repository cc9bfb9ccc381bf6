#include "SingleInstance.h"

#include "LocalSocket.h"
#include "core/DataFileLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <sys/socket.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 3000;
// A connection that has not sent the request by then is dropped.
constexpr int kRequestMs = 2000;
// Connections served at once; more are ended at once, so a flood holds no more descriptors.
constexpr int kMostServed = 16;
// After accept fails for want of descriptors, the listener rests this long.
constexpr int kAcceptRestMs = 200;

const QByteArray& Request() {
    static const QByteArray request(SingleInstance::kRequest);
    return request;
}

// One accepted connection: reads at most the request, answers it and ends.
class Connection : public QObject {
public:
    Connection(localsocket::Fd socket, std::function<void()> raise, std::function<void()> ended,
               QObject* parent)
        : QObject(parent), socket_(std::move(socket)),
          notifier_(socket_.Get(), QSocketNotifier::Read), raise_(std::move(raise)),
          ended_(std::move(ended)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        QTimer::singleShot(kRequestMs, this, [this] { End(); });
    }

private:
    void Read() {
        // One byte more than the rest of the request, so a request with more after it shows.
        char bytes[sizeof(SingleInstance::kRequest)];
        const qsizetype want = Request().size() - got_.size() + 1;
        ssize_t n = -1;
        do {
            n = ::recv(socket_.Get(), bytes, size_t(want), MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (n <= 0) {
            End(); // the peer ended, or the connection failed
            return;
        }
        got_.append(bytes, n);
        if (!Request().startsWith(got_)) {
            End();
            return;
        }
        if (got_ == Request()) {
            localsocket::SendAll(socket_.Get(), SingleInstance::kAnswer, QDeadlineTimer(0));
            End();
            raise_();
        }
    }

    void End() {
        if (!socket_.Valid()) {
            return;
        }
        notifier_.setEnabled(false);
        socket_.Close();
        ended_();
        deleteLater();
    }

    localsocket::Fd socket_;
    QSocketNotifier notifier_;
    std::function<void()> raise_;
    std::function<void()> ended_;
    QByteArray got_;
};

} // namespace

// The listening socket and the connections it serves; on the way out the socket file goes,
// if it is still this one's, before the socket closes, so no later start finds it refusing.
class SingleInstance::Server : public QObject {
public:
    Server(QByteArray path, localsocket::Listener listener, std::function<void()> raise)
        : path_(std::move(path)), listener_(std::move(listener)),
          notifier_(listener_.socket.Get(), QSocketNotifier::Read), raise_(std::move(raise)) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
    }
    ~Server() override {
        notifier_.setEnabled(false);
        localsocket::RemoveIfSame(path_, listener_.file);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

private:
    void Accept() {
        for (;;) {
            const int fd =
                ::accept4(listener_.socket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // Out of descriptors, say: the pending connection would wake this at
                    // once again, so the listener rests a moment.
                    notifier_.setEnabled(false);
                    QTimer::singleShot(kAcceptRestMs, this, [this] { notifier_.setEnabled(true); });
                }
                return;
            }
            localsocket::Fd socket(fd);
            // Another user's process never gets an answer (the file's mode keeps others
            // out already; this holds whatever the mode became).
            if (served_ >= kMostServed || !localsocket::PeerIsThisUser(fd)) {
                continue;
            }
            ++served_;
            new Connection(
                std::move(socket), raise_, [this] { --served_; }, this);
        }
    }

    QByteArray path_;
    localsocket::Listener listener_;
    QSocketNotifier notifier_;
    std::function<void()> raise_;
    int served_ = 0;
};

QString SingleInstance::SocketPathFor(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/plimbo-") + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), path_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::ClaimFolder() {
    if (server_) {
        return Claim::Listening;
    }
    const QByteArray path = QFile::encodeName(path_);
    if (!localsocket::Fits(path)) {
        return Claim::Unavailable;
    }
    // Two starts at the same moment must not both find no window and both listen (the
    // second would take the first one's socket away): the choice is made under a lock.
    const DataFileLock lock(path_);
    if (!lock.Locked()) {
        return Claim::Unavailable;
    }
    localsocket::Fd other;
    switch (localsocket::Connect(path, QDeadlineTimer(kConnectMs), other)) {
    case localsocket::Connected::Yes: {
        // Only this user's own window is asked, and believed.
        if (!localsocket::PeerIsThisUser(other.Get())) {
            return Claim::Unavailable;
        }
        const QDeadlineTimer deadline(kAnswerMs);
        const QByteArray answer(kAnswer);
        return localsocket::SendAll(other.Get(), kRequest, deadline) &&
                       localsocket::Receive(other.Get(), answer.size(), deadline) == answer
                   ? Claim::RaisedOther
                   : Claim::OtherSilent;
    }
    case localsocket::Connected::Busy:
        return Claim::OtherSilent;
    case localsocket::Connected::Refused:
        // Nobody listens: a socket file left by a window that was killed is removed.
        if (!localsocket::RemoveSocketFile(path)) {
            return Claim::Unavailable;
        }
        break;
    case localsocket::Connected::Missing:
        break;
    case localsocket::Connected::Failed:
        return Claim::Unavailable;
    }
    localsocket::Listener listener = localsocket::Listen(path);
    if (!listener.socket.Valid()) {
        return Claim::Unavailable;
    }
    server_ =
        std::make_unique<Server>(path, std::move(listener), [this] { Q_EMIT RaiseRequested(); });
    return Claim::Listening;
}
