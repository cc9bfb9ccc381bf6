#pragma once

#include "batch/ListRequest.h"

#include <QStringList>
#include <optional>

// What the command line asks for: the window (no arguments), an answer without a window
// (--version, --help, a usage error), or a list command run without a window.
struct CommandLineOutcome {
    bool startWindow = true;
    int exitCode = 0;
    QString out;                     // for standard output
    QString err;                     // for standard error
    std::optional<ListRequest> list; // a list command to run; startWindow is then false
};

CommandLineOutcome ParseCommandLine(const QStringList& arguments, const QString& version);
