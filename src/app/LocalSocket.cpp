#include "LocalSocket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace localsocket {

namespace {

constexpr int kBacklog = 8;
// How often a connect is tried again while the listener's queue is full.
constexpr int kBusyRetryMs = 10;

sockaddr_un AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

Fd NewSocket() {
    return Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// Waits for events on fd until the deadline; false when it came first or poll failed.
bool Wait(int fd, short events, QDeadlineTimer deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// Removes what Listen made beside the socket's place.
void RemoveMaking(const QByteArray& folder, const QByteArray& bound) {
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
}

} // namespace

Fd::~Fd() {
    Close();
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void Fd::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool Fits(const QByteArray& path) {
    return !path.isEmpty() && !path.contains('\0') &&
           size_t(path.size()) < sizeof(sockaddr_un::sun_path);
}

Connected Connect(const QByteArray& path, QDeadlineTimer deadline, Fd& socket) {
    if (!Fits(path)) {
        return Connected::Failed;
    }
    socket = NewSocket();
    if (!socket.Valid()) {
        return Connected::Failed;
    }
    const sockaddr_un address = AddressOf(path);
    for (;;) {
        if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) ==
            0) {
            return Connected::Yes;
        }
        switch (errno) {
        case EINTR:
            continue;
        case EAGAIN:
            // A non-blocking local connect says so when the listener's queue is full.
            if (deadline.hasExpired()) {
                socket.Close();
                return Connected::Busy;
            }
            ::usleep(kBusyRetryMs * 1000);
            continue;
        case ECONNREFUSED:
            socket.Close();
            return Connected::Refused;
        case ENOENT:
            socket.Close();
            return Connected::Missing;
        default:
            socket.Close();
            return Connected::Failed;
        }
    }
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           length == sizeof(peer) && peer.uid == ::geteuid();
}

bool SendAll(int fd, const QByteArray& bytes, QDeadlineTimer deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait(fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

QByteArray Receive(int fd, qsizetype most, QDeadlineTimer deadline) {
    QByteArray got(most, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < most) {
        const ssize_t n = ::recv(fd, got.data() + size, size_t(most - size), MSG_DONTWAIT);
        if (n > 0) {
            size += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait(fd, POLLIN, deadline)) {
                break;
            }
        } else {
            break; // the peer ended, or the connection failed
        }
    }
    got.truncate(size);
    return got;
}

Listener Listen(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || !Fits(path)) {
        return {};
    }
    // mkdtemp makes the folder 0700.
    QByteArray folder = path.left(slash) + "/.plimbo-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        return {};
    }
    const QByteArray bound = folder + "/s";
    Listener listener{NewSocket(), {}};
    struct stat file {};
    const sockaddr_un address = AddressOf(bound);
    if (!Fits(bound) || !listener.socket.Valid() ||
        ::bind(listener.socket.Get(), reinterpret_cast<const sockaddr*>(&address),
               sizeof(address)) != 0 ||
        ::chmod(bound.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(listener.socket.Get(), kBacklog) != 0 || ::lstat(bound.constData(), &file) != 0 ||
        // A link fails where a file already is, where a rename would replace it.
        ::link(bound.constData(), path.constData()) != 0) {
        RemoveMaking(folder, bound);
        return {};
    }
    RemoveMaking(folder, bound);
    listener.file = {file.st_dev, file.st_ino};
    return listener;
}

bool RemoveSocketFile(const QByteArray& path) {
    struct stat file {};
    if (::lstat(path.constData(), &file) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISSOCK(file.st_mode) || file.st_uid != ::geteuid()) {
        return false;
    }
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

void RemoveIfSame(const QByteArray& path, FileId id) {
    struct stat file {};
    if (::lstat(path.constData(), &file) == 0 && file.st_dev == id.device &&
        file.st_ino == id.inode) {
        ::unlink(path.constData());
    }
}

} // namespace localsocket
