#pragma once

#include "CupsLibrary.h"

#include <QString>

// One connection to the CUPS server this session uses (CUPS_SERVER, client.conf, else
// the local socket), opened with short timeouts (3 s to connect, about 5 s a request to a
// silent server) so that a missing or silent server never holds the program up for long.
// cupsConnectDest is not used: it ignores a server on a socket path.
class CupsConnection {
public:
    CupsConnection();
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    bool IsOpen() const { return http_ != nullptr; }
    http_t* Http() const { return http_; }
    // Whether the server answers a small request within the request timeout. Asked before
    // calls such as cupsGetNamedDest, whose fallbacks open connections of their own with
    // libcups' one-minute waits.
    bool Answers() const;
    // The server as named by the environment, for messages.
    QString ServerName() const { return server_; }

private:
    const cupslib::Functions* cups_;
    http_t* http_ = nullptr;
    QString server_;
};
