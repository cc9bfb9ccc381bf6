#pragma once

#include <QString>
#include <chrono>

// The advisory lock that every Plimbo process takes beside a data file while it reads what
// is on disk, merges and writes, so two writers never interleave. The lock is the file
// "<data file>.lock", created readable by the user only and left in place; the system
// releases the lock when its holder ends, also on a kill. Readers that only load need no
// lock: a save replaces the whole file at once.
class DataFileLock {
public:
    // Waits at most wait (DefaultWait() when not given) for the lock; Locked() tells whether
    // it was taken.
    explicit DataFileLock(const QString& dataFile);
    DataFileLock(const QString& dataFile, std::chrono::milliseconds wait);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    bool Locked() const { return fd_ >= 0; }
    // Why the lock was not taken, for the save-error message.
    const QString& Error() const { return error_; }

    static QString LockPathOf(const QString& dataFile);

    // Ten seconds: far longer than any save takes, short enough that a holder that hangs
    // ends in a save-error message rather than a hung window.
    static std::chrono::milliseconds DefaultWait();
    // Shortens the default wait while it lives, so a test of a held lock ends quickly.
    class WaitForTest {
    public:
        explicit WaitForTest(std::chrono::milliseconds wait);
        ~WaitForTest();
        WaitForTest(const WaitForTest&) = delete;
        WaitForTest& operator=(const WaitForTest&) = delete;

    private:
        std::chrono::milliseconds before_;
    };

private:
    int fd_ = -1;
    QString error_;
};
