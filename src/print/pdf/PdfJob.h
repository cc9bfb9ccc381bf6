#pragma once

#include <QByteArray>
#include <QString>

// One finished document, drawn and closed, on its way to where it prints.
struct PdfJob {
    QByteArray pdf;
    QString title; // a short name of what was printed
    int pageCount = 0;
    int orientation = 1;  // as laid out in the PDF: 1 portrait, 2 landscape
    int paperBin = 0;     // the bin the job asked for, 0 for the printer's own
    int printQuality = 0; // as the job set it; Printer::kHighQuality for high
};

// Where finished documents go: a file, a print queue. Throws PrintError when the document
// cannot be delivered.
class PdfJobSink {
public:
    virtual ~PdfJobSink() = default;
    virtual void Deliver(const PdfJob& job) = 0;
};
