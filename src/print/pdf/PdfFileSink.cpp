#include "PdfFileSink.h"

#include "print/PrintError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {

// The PDF holds people's addresses, as the built-in printer's do.
constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

PrintError CannotWrite(const QString& path, const QString& reason) {
    return PrintError(
        QCoreApplication::translate("PrintError", "%1: cannot be written: %2").arg(path, reason));
}

} // namespace

PdfFileSink::PdfFileSink(QString path, bool replaceExisting)
    : path_(std::move(path)), replaceExisting_(replaceExisting) {}

void PdfFileSink::Deliver(const PdfJob& job) {
    if (replaceExisting_) {
        // Written beside the target and moved over it when complete: a failed write leaves
        // no cut PDF and the old file whole.
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) {
            throw CannotWrite(path_, file.errorString());
        }
        // The temporary file took the old file's permissions; the new one is the user's alone.
        file.setPermissions(kUserOnly);
        if (file.write(job.pdf) != job.pdf.size() || !file.commit()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw CannotWrite(path_, reason);
        }
        return;
    }
    // Created only if it does not exist, in the same call (O_EXCL): no file that appears
    // between a check and the write is replaced.
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly)) {
        if (file.exists()) {
            throw PrintError(
                QCoreApplication::translate("PrintError", "%1: the file exists and is not replaced")
                    .arg(path_));
        }
        throw CannotWrite(path_, file.errorString());
    }
    if (file.write(job.pdf) != job.pdf.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        file.remove(); // a partial PDF is worth nothing
        throw CannotWrite(path_, reason);
    }
}
