#include "PdfFolderSink.h"

#include "core/DataPaths.h"
#include "print/PrintError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// A title made safe as a file name on every common file system.
QString FileNameStem(const QString& title) {
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString stem;
    for (const QChar c : title.simplified()) {
        stem.append(c.isPrint() && !kForbidden.contains(c) ? c : QChar(u'_'));
    }
    while (stem.startsWith(u'.')) {
        stem.remove(0, 1);
    }
    return stem.isEmpty() ? QStringLiteral("Plimbo") : stem.left(80);
}

} // namespace

PdfFolderSink::PdfFolderSink(const QString& folder) : folder_(folder) {}

QString PdfFolderSink::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Plimbo");
}

void PdfFolderSink::Deliver(const PdfJob& job) {
    // The PDFs hold people's addresses: a folder made here and every file are the user's alone.
    if (!basGlobal::EnsurePrivateFolder(folder_)) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The folder %1 could not be created.")
                .arg(folder_));
    }
    const QString base =
        FileNameStem(job.title) + u' ' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QFile file;
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        file.setFileName(QDir(folder_).filePath(name + QStringLiteral(".pdf")));
        // NewOnly fails on an existing file, so an earlier document is never replaced.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            break;
        }
        if (!file.exists()) {
            throw PrintError(QCoreApplication::translate("PrintError",
                                                         "The PDF file %1 could not be created: %2")
                                 .arg(file.fileName(), file.errorString()));
        }
    }
    if (file.write(job.pdf) != job.pdf.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        file.remove(); // a partial PDF is worth nothing
        throw PrintError(
            QCoreApplication::translate("PrintError", "The PDF file %1 could not be written: %2")
                .arg(file.fileName(), reason));
    }
    file.close();
    lastSavedPath_ = file.fileName();
    if (notifier_ != nullptr) {
        notifier_->FileSaved(lastSavedPath_);
    }
}
