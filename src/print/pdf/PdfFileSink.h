#pragma once

#include "PdfJob.h"

#include <QString>

// A document written to one named file (the command line's --pdf). An existing file is
// replaced only when asked to; the file is written whole or not at all.
class PdfFileSink : public PdfJobSink {
public:
    PdfFileSink(QString path, bool replaceExisting);

    void Deliver(const PdfJob& job) override;

private:
    QString path_;
    bool replaceExisting_ = false;
};
