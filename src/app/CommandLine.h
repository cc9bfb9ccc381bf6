#pragma once

#include <QStringList>

// The program takes no arguments but --version and --help; both answer without a window.
struct CommandLineOutcome {
    bool startWindow = true;
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error
};

CommandLineOutcome ParseCommandLine(const QStringList& arguments, const QString& version);
