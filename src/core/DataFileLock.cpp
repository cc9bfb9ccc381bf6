#include "DataFileLock.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

QString SystemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

std::chrono::milliseconds defaultWait = std::chrono::seconds(10);

} // namespace

std::chrono::milliseconds DataFileLock::DefaultWait() {
    return defaultWait;
}

DataFileLock::WaitForTest::WaitForTest(std::chrono::milliseconds wait) : before_(defaultWait) {
    defaultWait = wait;
}

DataFileLock::WaitForTest::~WaitForTest() {
    defaultWait = before_;
}

DataFileLock::DataFileLock(const QString& dataFile) : DataFileLock(dataFile, DefaultWait()) {}

QString DataFileLock::LockPathOf(const QString& dataFile) {
    return dataFile + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& dataFile, std::chrono::milliseconds wait) {
    const QByteArray path = QFile::encodeName(LockPathOf(dataFile));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        //: %1 is the lock file's path, %2 the system's reason.
        error_ =
            QCoreApplication::translate("DataFileLock", "the lock file %1 cannot be opened (%2)")
                .arg(LockPathOf(dataFile), SystemError(errno));
        return;
    }
    // Polled rather than blocking, so a holder that hangs cannot hang this process too.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        const int code = errno;
        if (code == EINTR) {
            continue;
        }
        if (code != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            error_ = code == EWOULDBLOCK
                         //: "it" is the data file; %1 is the lock file's path.
                         ? QCoreApplication::translate(
                               "DataFileLock", "another Plimbo is still writing it (%1 is locked)")
                               .arg(LockPathOf(dataFile))
                         //: %1 is the lock file's path, %2 the system's reason.
                         : QCoreApplication::translate("DataFileLock",
                                                       "the lock file %1 cannot be locked (%2)")
                               .arg(LockPathOf(dataFile), SystemError(code));
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

DataFileLock::~DataFileLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases the lock
    }
}
