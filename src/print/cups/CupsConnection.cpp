#include "CupsConnection.h"

#include <sys/socket.h>

namespace {

constexpr int kConnectTimeoutMs = 3000;
// How long one request may wait for the server's answer. A server that takes connections
// but does not answer (stopped, hung) must not hold the window longer than this.
constexpr double kRequestTimeoutSeconds = 4.0;

// Called when a wait runs out: giving up makes the request fail. With no callback libcups
// would go on waiting, over two minutes for a print job against a hung server.
int GiveUp(http_t*, void*) {
    return 0;
}

} // namespace

CupsConnection::CupsConnection() : server_(QString::fromUtf8(cupsServer())) {
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                         /*blocking=*/1, kConnectTimeoutMs, nullptr);
    if (http_) {
        httpSetTimeout(http_, kRequestTimeoutSeconds, GiveUp, nullptr);
    }
}

CupsConnection::~CupsConnection() {
    if (http_) {
        httpClose(http_);
    }
}

bool CupsConnection::Answers() const {
    if (!http_) {
        return false;
    }
    // Any answer counts, an error status included (a server with no default printer).
    ipp_t* response = cupsDoRequest(http_, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr;
    ippDelete(response);
    return answered;
}
