#pragma once

#include <QString>

// One list command as the command line gives it. Empty texts mean "as saved".
struct ListRequest {
    enum class Kind { Labels, Envelopes, ImportFavorites };
    Kind kind = Kind::Labels;
    QString file;       // the address list; "-" for standard input
    QString typeName;   // --label-type / --envelope-type
    QString printer;    // --printer
    QString pdf;        // --pdf: write the job to this file instead of a printer
    bool force = false; // --force: --pdf may replace an existing file
};
