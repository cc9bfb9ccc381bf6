#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

// scripts/test.sh starts a private CUPS server and sets PLIMBO_CUPS_SERVER_PROMISED=1. Then a
// test that needs the server and finds none fails instead of skipping, so a run whose server
// went missing cannot pass. Without the promise (a developer's own ctest) it skips.
inline bool CupsServerPromised() {
    return qEnvironmentVariableIntValue("PLIMBO_CUPS_SERVER_PROMISED") == 1;
}

// For a test body or SetUp that needs the private CUPS server.
#define PLIMBO_SKIP_WITHOUT_CUPS_SERVER(reason)                                                    \
    do {                                                                                           \
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {                                          \
            if (CupsServerPromised()) {                                                            \
                FAIL() << "CUPS_SERVER is not set although the test command started a server";     \
            }                                                                                      \
            GTEST_SKIP() << (reason);                                                              \
        }                                                                                          \
    } while (0)
