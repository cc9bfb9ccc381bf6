#include "CupsJobSink.h"

#include "CupsConnection.h"
#include "CupsLibrary.h"
#include "print/PrintError.h"
#include "print/Printer.h"

#include <QCoreApplication>
#include <memory>

namespace {

// Large enough to keep the number of requests small, small enough to stay responsive.
constexpr qsizetype kChunkBytes = 64 * 1024;

QString ServerReason() {
    return QString::fromUtf8(cupslib::Loaded().cupsLastErrorString());
}

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupslib::Loaded().cupsFreeDests(1, dest); }
};
struct InfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupslib::Loaded().cupsFreeDestInfo(info); }
};
struct Options {
    int count = 0;
    cups_option_t* list = nullptr;
    ~Options() { cupslib::Loaded().cupsFreeOptions(count, list); }
    void Add(const char* name, const QString& value) {
        count = cupslib::Loaded().cupsAddOption(name, value.toUtf8().constData(), count, &list);
    }
};

} // namespace

void CupsJobSink::Deliver(const PdfJob& job) {
    const cupslib::Functions& cups = cupslib::Loaded();
    const QString printer = queue_.name;
    CupsConnection connection;
    if (!connection.IsOpen()) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The print server (%1) cannot be reached.")
                .arg(connection.ServerName()));
    }
    if (!connection.Answers()) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The print server (%1) does not answer.")
                .arg(connection.ServerName()));
    }
    http_t* http = connection.Http();
    const std::unique_ptr<cups_dest_t, DestDeleter> dest(
        cups.cupsGetNamedDest(http, printer.toUtf8().constData(), nullptr));
    if (!dest) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The specified printer (%1) cannot be found.")
                .arg(printer));
    }
    const std::unique_ptr<cups_dinfo_t, InfoDeleter> info(cups.cupsCopyDestInfo(http, dest.get()));

    Options options;
    for (const CupsBin& bin : queue_.bins) {
        if (bin.info.Number == job.paperBin) {
            options.Add("InputSlot", bin.keyword);
        }
    }
    if (job.printQuality == Printer::kHighQuality) {
        options.Add("print-quality", QStringLiteral("5"));
    }

    const QByteArray title = job.title.toUtf8();
    int jobId = 0;
    if (cups.cupsCreateDestJob(http, dest.get(), info.get(), &jobId, title.constData(),
                               options.count, options.list) > IPP_STATUS_OK_CONFLICTING ||
        jobId <= 0) {
        throw PrintError(
            QCoreApplication::translate("PrintError", "The printer (%1) refused the job: %2")
                .arg(printer, ServerReason()));
    }
    // what: a marked text naming the printer as %1 and the server's reason as %2.
    const auto fail = [&](const char* what) {
        const QString reason = ServerReason();
        // Nothing of a document that did not arrive whole may print.
        cups.cupsCancelDestJob(http, dest.get(), jobId);
        throw PrintError(QCoreApplication::translate("PrintError", what).arg(printer, reason));
    };
    if (cups.cupsStartDestDocument(http, dest.get(), info.get(), jobId, title.constData(),
                                   CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        //: %1 is the printer's name, %2 the print server's reason.
        fail(QT_TRANSLATE_NOOP("PrintError",
                               "The document could not be sent to the printer (%1): %2"));
    }
    for (qsizetype offset = 0; offset < job.pdf.size(); offset += kChunkBytes) {
        const qsizetype length = qMin(kChunkBytes, job.pdf.size() - offset);
        if (cups.cupsWriteRequestData(http, job.pdf.constData() + offset, size_t(length)) !=
            HTTP_STATUS_CONTINUE) {
            fail(QT_TRANSLATE_NOOP("PrintError",
                                   "The document could not be sent to the printer (%1): %2"));
        }
    }
    if (cups.cupsFinishDestDocument(http, dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING) {
        //: %1 is the printer's name, %2 the print server's reason.
        fail(QT_TRANSLATE_NOOP("PrintError", "The printer did not accept the document (%1): %2"));
    }
    lastJobId_ = jobId;
}
