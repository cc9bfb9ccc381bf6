#pragma once

#include <QString>

// The private CUPS server that scripts/cups-test-server.sh starts, as its environment
// describes it.
namespace CupsTestServer {

// Empty when no private server is set up (CUPS_SERVER unset).
QString Socket();
QString Queue();        // US Letter, three input slots, the default printer
QString A4Queue();      // A4, no input slots
QString OutputFolder(); // where cups-pdf writes
// Why a test that needs the server skips.
const char* SkipReason();

// Whether the server knows a job of that title, finished ones included. Tests run side by
// side, so they recognise their own jobs by a title of their own.
bool HasJobTitled(const QString& title);
// A title no other test uses.
QString UniqueTitle(const QString& stem);
// Waits until the job has ended and cups-pdf has written it; returns its PDF, or an empty
// path (and a test failure) when it does not appear in time.
QString WaitForOutput(int jobId);

} // namespace CupsTestServer
