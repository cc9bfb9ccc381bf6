#include "CupsConnection.h"

#include <sys/socket.h>

namespace {

constexpr int kConnectTimeoutMs = 3000;
// How long one request waits for the server's answer once libcups starts timing it. A
// server that takes connections but never answers (stopped, hung) fails each request after
// about 5 s in all (libcups first waits a second of its own): a job gives up after one such
// request (Answers), while reading the queue list takes two (about 10 s), which is why the
// window has them read on a worker thread and never waits for them to show.
constexpr double kRequestTimeoutSeconds = 4.0;

// Called when a wait runs out: giving up makes the request fail. With no callback libcups
// would go on waiting, over two minutes for a print job against a hung server.
int GiveUp(http_t*, void*) {
    return 0;
}

} // namespace

CupsConnection::CupsConnection() : cups_(cupslib::Get()) {
    if (!cups_) {
        // Without libcups there is no server to reach; name the one it would have tried.
        server_ = qEnvironmentVariable("CUPS_SERVER", QStringLiteral("localhost"));
        return;
    }
    server_ = QString::fromUtf8(cups_->cupsServer());
    http_ =
        cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr, AF_UNSPEC,
                            cups_->cupsEncryption(), /*blocking=*/1, kConnectTimeoutMs, nullptr);
    if (http_) {
        cups_->httpSetTimeout(http_, kRequestTimeoutSeconds, GiveUp, nullptr);
    }
}

CupsConnection::~CupsConnection() {
    if (http_) {
        cups_->httpClose(http_);
    }
}

bool CupsConnection::Answers() const {
    if (!http_) {
        return false;
    }
    // Any answer counts, an error status included (a server with no default printer).
    ipp_t* response =
        cups_->cupsDoRequest(http_, cups_->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr;
    cups_->ippDelete(response);
    return answered;
}
