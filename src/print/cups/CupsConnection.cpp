#include "CupsConnection.h"

#include <sys/socket.h>

namespace {

constexpr int kConnectTimeoutMs = 3000;
// How long one request may wait for the server's answer.
constexpr double kRequestTimeoutSeconds = 15.0;

} // namespace

CupsConnection::CupsConnection() : server_(QString::fromUtf8(cupsServer())) {
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                         /*blocking=*/1, kConnectTimeoutMs, nullptr);
    if (http_) {
        // With no callback a request that waits longer simply fails.
        httpSetTimeout(http_, kRequestTimeoutSeconds, nullptr, nullptr);
    }
}

CupsConnection::~CupsConnection() {
    if (http_) {
        httpClose(http_);
    }
}
