#include "PdfFileSink.h"

#include "print/PrintError.h"

#include <QFile>
#include <QSaveFile>

PdfFileSink::PdfFileSink(QString path, bool replaceExisting)
    : path_(std::move(path)), replaceExisting_(replaceExisting) {}

void PdfFileSink::Deliver(const PdfJob& job) {
    if (!replaceExisting_ && QFile::exists(path_)) {
        throw PrintError(QStringLiteral("%1: the file exists and is not replaced").arg(path_));
    }
    // Written beside the target and moved over it when complete: a failed write leaves no
    // cut PDF and an existing file whole.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        throw PrintError(
            QStringLiteral("%1: cannot be written: %2").arg(path_, file.errorString()));
    }
    file.write(job.pdf);
    if (!file.commit()) {
        throw PrintError(
            QStringLiteral("%1: cannot be written: %2").arg(path_, file.errorString()));
    }
}
