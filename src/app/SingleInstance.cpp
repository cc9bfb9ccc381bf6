#include "SingleInstance.h"

#include "core/DataFileLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 3000;
// A connection that has not sent the request by then is dropped.
constexpr int kRequestMs = 2000;

} // namespace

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
    // Two starts at the same moment must not both find no window and both listen (the
    // second would take the first one's socket away): the choice is made under a lock.
    const DataFileLock lock(path_);
    if (!lock.Locked()) {
        return Claim::Unavailable;
    }
    QLocalSocket other;
    other.connectToServer(path_);
    if (other.waitForConnected(kConnectMs)) {
        other.write(kRequest);
        const qsizetype length = qsizetype(sizeof(kAnswer)) - 1;
        QByteArray answer;
        if (other.waitForBytesWritten(kAnswerMs)) {
            while (answer.size() < length && other.waitForReadyRead(kAnswerMs)) {
                answer += other.read(length - answer.size());
            }
            answer += other.read(length - answer.size());
        }
        return answer == kAnswer ? Claim::RaisedOther : Claim::OtherSilent;
    }
    // Nobody listens: a socket file left by a window that was killed is removed.
    QLocalServer::removeServer(path_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path_)) {
        delete server_;
        server_ = nullptr;
        return Claim::Unavailable;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return Claim::Listening;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        QTimer::singleShot(kRequestMs, socket, [socket] { socket->abort(); });
        Read(socket);
    }
}

void SingleInstance::Read(QLocalSocket* socket) {
    const QByteArray request(kRequest);
    // Never more than the request is read, and what came so far must be its beginning.
    QByteArray got = socket->property("got").toByteArray();
    got += socket->read(request.size() - got.size());
    if (!request.startsWith(got) ||
        (got.size() == request.size() && socket->bytesAvailable() > 0)) {
        socket->abort();
        return;
    }
    socket->setProperty("got", got);
    if (got == request) {
        socket->write(kAnswer);
        socket->disconnectFromServer();
        Q_EMIT RaiseRequested();
    }
}
