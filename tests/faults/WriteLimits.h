#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// Ways to make writes fail for real, for the tests of failed saves.
namespace faults {

// Limits every file this process writes to limit bytes (RLIMIT_FSIZE) until destroyed. The
// signal such a write raises is ignored, so the write itself fails with EFBIG, as it does
// for a program whose shell set the limit with SIGXFSZ ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit reduced = old_;
        reduced.rlim_cur = limit;
        active_ = setrlimit(RLIMIT_FSIZE, &reduced) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// A small tmpfs of its own, mounted on a temporary folder and unmounted when destroyed.
// Mounting needs the right to mount (root, or CAP_SYS_ADMIN); Mounted() says if it worked.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const char* size) {
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        mounted_ = dir_.isValid() && mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                           "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) {
            umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path() const { return dir_.path(); }

    // Writes a filler file until the filesystem has no byte left; true when it is full.
    bool Fill() const {
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        // The last page may have taken part of a block; one byte more must fail too.
        return filler.write("x", 1) != 1;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace faults
