#pragma once

#include "print/MainWindowState.h"
#include "print/PrintHost.h"
#include "print/PrintJobs.h"
#include "print/PrinterCollection.h"
#include "print/pdf/PdfJob.h"
#include "print/pdf/PdfPagePrinter.h"
#include "support/FakeUserPrompts.h"
#include "support/QuietPrintHost.h"

#include <QList>
#include <gtest/gtest.h>

// Keeps each finished document in memory.
class MemorySink : public PdfJobSink {
public:
    void Deliver(const PdfJob& job) override { jobs.append(job); }
    QList<PdfJob> jobs;
};

// One real page printer, "Paper Printer", whose documents stay in memory.
class MemoryPrinterCollection : public PrinterCollection {
public:
    explicit MemoryPrinterCollection(const QPageSize& paper) : paper_(paper) {}

    int Count() const override { return 1; }
    PrinterInfo Entry(int /*index*/) const override {
        return {QStringLiteral("Paper Printer"), QStringLiteral("memory:"), 0};
    }
    QString DefaultPrinterName() const override { return QStringLiteral("Paper Printer"); }
    QList<PaperBinInfo> Bins(const QString&, const QString&) const override { return {}; }
    QSize PaperTwips(int /*index*/) const override { return PdfPagePrinter::PortraitTwips(paper_); }
    std::optional<QRectF> PrintableTwips(int /*index*/) const override { return printable; }
    Printer& Current() override { return printer; }

    MemorySink sink;
    PdfPagePrinter printer{&sink};
    std::optional<QRectF> printable; // none: prints to the paper's edges

protected:
    void SelectEntry(int /*index*/) override { printer.SetDestination(&sink, paper_); }

private:
    QPageSize paper_;
};

// An envelope and a label job ready to print on the memory printer, on US Letter.
struct PreviewParts {
    static inline const EnvelopeType kSmall{
        1, QStringLiteral("Small"), 3.625f, 6.5f, 2.75f, 1.5f, 0.25f, 0.25f, false};
    static inline const EnvelopeType kNo10{
        2, QStringLiteral("No. 10"), 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f, false};

    PreviewParts() {
        state.ConfirmPrint = true;
        state.ReturnAddress = QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901");
        state.DeliveryAddress =
            QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704-1234");
        state.PrintReturn = true;
        state.PrintBarcode = true;
        state.EnvelopePrinter = QStringLiteral("Paper Printer");
        state.FeedMethod = 4;
        state.ReturnAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
        state.DeliveryAddressFont = {QStringLiteral("Times New Roman"), -1, 1, 14, 0, 0, 0x800000};
        state.CurrentEnvelopeType = kSmall;
        state.CurrTab = tabs::kEnvelopes;

        state.LabelAddress = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL");
        state.LabelNbrPrint = 8;
        state.LabelPrinter = QStringLiteral("Paper Printer");
        state.LabelAddressFont = {QStringLiteral("Arial"), -1, 0, 11, 0, 0, 0};
        state.CurrentLabelType = {3,    QStringLiteral("Address 1 x 2 5/8"),
                                  3,    10,
                                  0.5f, 0.1875f,
                                  1.0f, 2.75f,
                                  1.0f, 9.0f,
                                  false};
    }

    MainWindowState state;
    MemoryPrinterCollection printers{QPageSize(QPageSize::Letter)};
    FakeUserPrompts prompts;
    QuietPrintHost host;
};

class PreviewFixture : public ::testing::Test, public PreviewParts {};
