#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <sys/types.h>

// The few calls on a Unix-domain stream socket that SingleInstance needs, on the C library
// alone: every socket here is non-blocking and closed on exec, and a wait is always bounded.
namespace localsocket {

// A descriptor that is closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Close();

private:
    int fd_ = -1;
};

// Whether a path fits a socket address (sun_path holds 108 bytes with its ending zero).
bool Fits(const QByteArray& path);

enum class Connected {
    Yes,
    Refused, // a socket file without a listener: its owner ended without removing it
    Missing, // no file there
    Busy,    // a listener that takes no connection before the wait ends
    Failed,  // anything else (not allowed, not a socket folder, no descriptors left)
};
Connected Connect(const QByteArray& path, QDeadlineTimer deadline, Fd& socket);

// Whether the other end of a connected socket runs as this process's user.
bool PeerIsThisUser(int fd);

// Sends all of bytes, or fails when the peer goes or the deadline comes.
bool SendAll(int fd, const QByteArray& bytes, QDeadlineTimer deadline);
// Receives up to most bytes: fewer when the peer ends or the deadline comes first.
QByteArray Receive(int fd, qsizetype most, QDeadlineTimer deadline);

// Which file a path names, to tell later whether it is still that file.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

struct Listener {
    Fd socket;
    FileId file;
};
// Listens on path, which must not exist yet. The socket is bound in a new folder of its own
// that only the user can enter, made readable and writable by the user alone, and only then
// linked at path: no other user can reach it at any moment. An invalid socket on failure.
Listener Listen(const QByteArray& path);

// Removes a socket file of this user's at path (nothing there is fine); anything else is
// left alone and false returned.
bool RemoveSocketFile(const QByteArray& path);
// Removes path if it is still the file id names.
void RemoveIfSame(const QByteArray& path, FileId id);

} // namespace localsocket
