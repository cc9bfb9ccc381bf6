// One window per data folder: the first claim listens on a socket only its user can use, a
// later one asks it to come to the front, and whatever else reaches the socket is ended
// unanswered without holding anything.
#include "SingleInstance.h"

#include "support/ScopedEnv.h"
#include "support/UnprivilegedRerun.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Found by the test framework beside the type, for readable failures.
void PrintTo(SingleInstance::Claim claim, std::ostream* out) {
    static const char* const names[] = {"Listening", "RaisedOther", "OtherSilent", "Unavailable"};
    *out << names[int(claim)];
}

namespace {

const QByteArray kRequest(SingleInstance::kRequest);
const QByteArray kAnswer(SingleInstance::kAnswer);

// Long enough for the window's two-second wait for a request, with room for a slow machine.
constexpr int kEndedWithinMs = 15000;

sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A socket bound at path, listening when asked to; -1 when that fails.
int BoundAt(const QString& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A non-blocking connection to path; -1 when there is none.
int ConnectTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (fd < 0 ||
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends what the socket takes of bytes now.
void SendSome(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0) {
            return;
        }
        sent += n;
    }
}

// What a connection got back before the other end closed it, while the event loop runs.
struct Heard {
    QByteArray bytes;
    bool closed = false;
};
Heard ListenUntilClosed(int fd) {
    Heard heard;
    heard.closed = QTest::qWaitFor(
        [&] {
            char bytes[256];
            const ssize_t n = ::recv(fd, bytes, sizeof(bytes), MSG_DONTWAIT);
            if (n > 0) {
                heard.bytes.append(bytes, n);
                return false;
            }
            return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        },
        kEndedWithinMs);
    return heard;
}

int OpenDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

struct stat StatOf(const QString& path) {
    struct stat file {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0) {
        file.st_mode = 0;
    }
    return file;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    QString Path() const { return runtime.filePath(QStringLiteral("plimbo-test")); }
    QStringList Entries() const {
        return QDir(runtime.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A claim from another thread, as from a second start, while this one's loop runs.
    SingleInstance::Claim ClaimFromElsewhere() {
        auto claim = std::async(std::launch::async, [path = Path()] {
            SingleInstance later(path);
            return later.ClaimFolder();
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return claim.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kEndedWithinMs));
        return claim.get();
    }

    QTemporaryDir runtime;
};

TEST_F(SingleInstanceTest, TheFirstClaimListensOnASocketOnlyItsUserCanUse) {
    SingleInstance first(Path());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    const struct stat file = StatOf(Path());
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    EXPECT_EQ(file.st_uid, ::geteuid());
    EXPECT_EQ(file.st_mode & 0777, S_IRUSR | S_IWUSR);
    // Nothing is left of the making but the socket and its lock.
    EXPECT_EQ(Entries(),
              QStringList({QStringLiteral("plimbo-test"), QStringLiteral("plimbo-test.lock")}));
}

TEST_F(SingleInstanceTest, LaterClaimsRaiseTheFirstAndLeaveItsSocket) {
    SingleInstance first(Path());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    const ino_t inode = StatOf(Path()).st_ino;

    for (int start = 1; start <= 2; ++start) {
        EXPECT_EQ(ClaimFromElsewhere(), SingleInstance::Claim::RaisedOther);
        EXPECT_EQ(raised.count(), start);
        EXPECT_EQ(StatOf(Path()).st_ino, inode) << "the later claim must not touch the socket";
    }
}

TEST_F(SingleInstanceTest, TheRequestMayComeInPieces) {
    SingleInstance first(Path());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    const int fd = ConnectTo(Path());
    ASSERT_GE(fd, 0);
    for (const char& byte : kRequest) {
        SendSome(fd, QByteArray(1, byte));
        QTest::qWait(10);
    }
    const Heard heard = ListenUntilClosed(fd);
    ::close(fd);
    EXPECT_EQ(heard.bytes, kAnswer);
    EXPECT_TRUE(heard.closed);
    EXPECT_EQ(raised.count(), 1);
}

struct Unwanted {
    const char* name;
    std::vector<QByteArray> pieces;
    bool hangUp; // the client closes its end after sending, rather than waiting
};
void PrintTo(const Unwanted& unwanted, std::ostream* out) {
    *out << unwanted.name;
}

class SingleInstanceUnwantedTest : public SingleInstanceTest,
                                   public ::testing::WithParamInterface<Unwanted> {};

TEST_P(SingleInstanceUnwantedTest, AnythingButTheRequestIsEndedUnansweredAndHoldsNothing) {
    SingleInstance first(Path());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    const int before = OpenDescriptors();

    const int fd = ConnectTo(Path());
    ASSERT_GE(fd, 0);
    // This end and the window's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenDescriptors() == before + 2; }, kEndedWithinMs))
        << "the window did not take the connection";
    for (const QByteArray& piece : GetParam().pieces) {
        SendSome(fd, piece);
        QTest::qWait(20);
    }
    if (!GetParam().hangUp) {
        const Heard heard = ListenUntilClosed(fd);
        EXPECT_TRUE(heard.closed) << "the window keeps the connection open";
        EXPECT_TRUE(heard.bytes.isEmpty()) << heard.bytes.toStdString();
    }
    ::close(fd);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenDescriptors() == before; }, kEndedWithinMs))
        << OpenDescriptors() - before << " descriptors still open";
    EXPECT_EQ(raised.count(), 0);

    // The window still answers the request afterwards.
    EXPECT_EQ(ClaimFromElsewhere(), SingleInstance::Claim::RaisedOther);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SingleInstanceUnwantedTest,
    ::testing::Values(Unwanted{"LongerRequest", {"plimbo raise now\n"}, false},
                      Unwanted{"OtherCase", {"PLIMBO RAISE\n"}, false},
                      Unwanted{"ZeroByteInside", {QByteArray("plimbo\0raise\n", 13)}, false},
                      Unwanted{"RequestAndMore", {kRequest + "x"}, false},
                      Unwanted{"RequestTwice", {kRequest + kRequest}, false},
                      Unwanted{"Flood", {QByteArray(100000, 'x')}, false},
                      Unwanted{"FloodAfterAPrefix", {"plimbo", QByteArray(100000, ' ')}, false},
                      Unwanted{"Nothing", {}, false},
                      Unwanted{"HalfARequest", {"plimbo ra"}, false},
                      Unwanted{"HalfARequestThenGone", {"plimbo ra"}, true},
                      Unwanted{"NothingThenGone", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Holder {
    const char* name;
    // What the holder of the socket does with one connection; nullptr: never accepts it.
    std::function<void(int connection)> serve;
};
void PrintTo(const Holder& holder, std::ostream* out) {
    *out << holder.name;
}

class SingleInstanceHolderTest : public SingleInstanceTest,
                                 public ::testing::WithParamInterface<Holder> {};

TEST_P(SingleInstanceHolderTest, AHolderThatDoesNotAnswerIsSilentAndKeepsItsSocket) {
    const int listening = BoundAt(Path(), true);
    ASSERT_GE(listening, 0);
    const ino_t inode = StatOf(Path()).st_ino;
    std::thread holder;
    if (GetParam().serve) {
        holder = std::thread([listening, serve = GetParam().serve] {
            const int connection = ::accept(listening, nullptr, nullptr);
            if (connection >= 0) {
                serve(connection);
                ::close(connection);
            }
        });
    }

    SingleInstance later(Path());
    EXPECT_EQ(later.ClaimFolder(), SingleInstance::Claim::OtherSilent);
    EXPECT_EQ(StatOf(Path()).st_ino, inode);
    if (holder.joinable()) {
        holder.join();
    }
    ::close(listening);
}

TEST_F(SingleInstanceTest, AHolderThatTakesNoMoreConnectionsIsSilentAndKeepsItsSocket) {
    const int listening = BoundAt(Path(), true);
    ASSERT_GE(listening, 0);
    // A queue of one, taken: the next connect is refused for now, not for good.
    ASSERT_EQ(::listen(listening, 0), 0);
    const int waiting = ConnectTo(Path());
    ASSERT_GE(waiting, 0);
    const ino_t inode = StatOf(Path()).st_ino;

    SingleInstance later(Path());
    EXPECT_EQ(later.ClaimFolder(), SingleInstance::Claim::OtherSilent);
    EXPECT_EQ(StatOf(Path()).st_ino, inode);
    ::close(waiting);
    ::close(listening);
}

// Reads the request as it comes, so the answer does not meet unread bytes.
void ReadRequest(int connection) {
    char bytes[sizeof(SingleInstance::kRequest)];
    qsizetype got = 0;
    while (got < kRequest.size()) {
        const ssize_t n = ::recv(connection, bytes, size_t(kRequest.size() - got), 0);
        if (n <= 0) {
            return;
        }
        got += n;
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, SingleInstanceHolderTest,
                         ::testing::Values(Holder{"NeverAccepts", nullptr},
                                           Holder{"ClosesAtOnce", [](int) {}},
                                           Holder{"AnswersSomethingElse",
                                                  [](int connection) {
                                                      ReadRequest(connection);
                                                      ::send(connection, "no\n", 3, MSG_NOSIGNAL);
                                                  }},
                                           Holder{"AnswersHalf",
                                                  [](int connection) {
                                                      ReadRequest(connection);
                                                      ::send(connection, "ok", 2, MSG_NOSIGNAL);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Leftover {
    const char* name;
    std::function<bool(const QString& path)> make;
    SingleInstance::Claim claim;
};
void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

class SingleInstanceLeftoverTest : public SingleInstanceTest,
                                   public ::testing::WithParamInterface<Leftover> {};

TEST_P(SingleInstanceLeftoverTest, ASocketLeftByAKilledWindowIsReplacedAnythingElseKept) {
    ASSERT_TRUE(GetParam().make(Path()));
    const struct stat before = StatOf(Path());

    SingleInstance first(Path());
    EXPECT_EQ(first.ClaimFolder(), GetParam().claim);
    if (GetParam().claim == SingleInstance::Claim::Listening) {
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
        EXPECT_EQ(ClaimFromElsewhere(), SingleInstance::Claim::RaisedOther);
        EXPECT_EQ(raised.count(), 1);
    } else {
        const struct stat after = StatOf(Path());
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, SingleInstanceLeftoverTest,
    ::testing::Values(Leftover{"SocketNobodyListensOn",
                               [](const QString& path) {
                                   const int fd = BoundAt(path, true);
                                   ::close(fd);
                                   return fd >= 0;
                               },
                               SingleInstance::Claim::Listening},
                      Leftover{"SocketNeverListenedOn",
                               [](const QString& path) {
                                   const int fd = BoundAt(path, false);
                                   ::close(fd);
                                   return fd >= 0;
                               },
                               SingleInstance::Claim::Listening},
                      Leftover{"RegularFile",
                               [](const QString& path) {
                                   QFile file(path);
                                   return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
                               },
                               SingleInstance::Claim::Unavailable},
                      Leftover{"Folder", [](const QString& path) { return QDir().mkdir(path); },
                               SingleInstance::Claim::Unavailable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, APathTooLongForASocketLeavesTheWindowWithoutOne) {
    for (const int length : {107, 108, 200}) {
        const QString path = runtime.path() + QLatin1Char('/');
        const QString longPath = path + QString(length - path.size(), QLatin1Char('p'));
        SingleInstance first(longPath);
        EXPECT_EQ(first.ClaimFolder(), length < 108 ? SingleInstance::Claim::Listening
                                                    : SingleInstance::Claim::Unavailable)
            << length;
    }
    // The one that fitted removed its socket when it went; the others made nothing.
    EXPECT_EQ(Entries().filter(QStringLiteral(".lock"), Qt::CaseSensitive).size(), 1);
    EXPECT_EQ(Entries().size(), 1);
}

TEST_F(SingleInstanceTest, TheEndRemovesTheSocketFileOnlyWhileItIsItsOwn) {
    {
        SingleInstance first(Path());
        ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    }
    EXPECT_FALSE(QFileInfo::exists(Path()));

    {
        SingleInstance first(Path());
        ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
        // Someone else's socket took its place meanwhile.
        ASSERT_EQ(::unlink(QFile::encodeName(Path()).constData()), 0);
        const int other = BoundAt(Path(), false);
        ASSERT_GE(other, 0);
        ::close(other);
    }
    EXPECT_TRUE(S_ISSOCK(StatOf(Path()).st_mode));
}

TEST_F(SingleInstanceTest, AnotherUsersConnectionIsEndedUnanswered) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to connect as another user";
    }
    SingleInstance first(Path());
    ASSERT_EQ(first.ClaimFolder(), SingleInstance::Claim::Listening);
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    // As if the modes had been opened to everyone: the peer check alone must hold.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0666), 0);

    const sockaddr_un address = AddressOf(Path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only calls that are safe after fork in a threaded program.
        if (::setgroups(0, nullptr) != 0 || ::setgid(unprivileged::kNoGroup) != 0 ||
            ::setuid(unprivileged::kNobody) != 0) {
            ::_exit(10);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 ||
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::_exit(11);
        }
        ::send(fd, SingleInstance::kRequest, sizeof(SingleInstance::kRequest) - 1, MSG_NOSIGNAL);
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, kEndedWithinMs) <= 0) {
            ::_exit(12);
        }
        char byte = 0;
        ::_exit(::recv(fd, &byte, 1, 0) <= 0 ? 0 : 13);
    }
    int status = -1;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; },
                                2 * kEndedWithinMs));
    // 0: ended unanswered; 11: could not connect; 12: left open; 13: answered.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(raised.count(), 0);
}

TEST_F(SingleInstanceTest, TheSocketIsNamedAfterTheDataFolderInTheRuntimeFolder) {
    const ScopedEnv runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("a")));
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("b")));
    const QString a = SingleInstance::SocketPathFor(data.filePath(QStringLiteral("a")));
    EXPECT_TRUE(a.startsWith(runtime.path() + QStringLiteral("/plimbo-"))) << a.toStdString();
    EXPECT_EQ(SingleInstance::SocketPathFor(data.filePath(QStringLiteral("b/../a/"))), a);
    EXPECT_NE(SingleInstance::SocketPathFor(data.filePath(QStringLiteral("b"))), a);
}

} // namespace
