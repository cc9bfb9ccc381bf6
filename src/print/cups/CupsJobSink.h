#pragma once

#include "CupsQueues.h"
#include "print/pdf/PdfJob.h"

// Sends finished documents to one CUPS queue as PDF, with the input slot of the job's bin
// and high quality when asked. The orientation is laid out in the PDF itself: asking CUPS
// to turn a page that is already landscape turns it upside down.
class CupsJobSink : public PdfJobSink {
public:
    void SetQueue(const CupsQueue& queue) { queue_ = queue; }
    const CupsQueue& Queue() const { return queue_; }
    // The id CUPS gave the last document sent; 0 before the first.
    int LastJobId() const { return lastJobId_; }

    // Throws PrintError with the server's reason when the document cannot be sent.
    void Deliver(const PdfJob& job) override;

private:
    CupsQueue queue_;
    int lastJobId_ = 0;
};
