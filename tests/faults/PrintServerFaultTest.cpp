// Printing when the print server goes away, the chosen queue is deleted, or the queue refuses
// jobs, through the real CUPS backend on a private server of the test's own: a clear message,
// no long wait, and a label sheet's start position left where it was.
#include "PrivateCupsServer.h"
#include "print/PrintJobs.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/CupsServerPromise.h"
#include "support/FakeUserPrompts.h"
#include "support/QuietPrintHost.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A few seconds: the request timeout of the CUPS connection and some slack.
constexpr qint64 kLongestWaitMs = 6000;

enum class Fault { ServerStopped, ServerFrozen, PrinterDeleted, QueueRejects };

struct FaultCase {
    const char* name;
    Fault fault;
};

class PrintServerFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        PLIMBO_SKIP_WITHOUT_CUPS_SERVER("CUPS_SERVER is not set: no private CUPS server to print "
                                        "to (scripts/test.sh starts one)");
        server = std::make_unique<PrivateCupsServer>();
        ASSERT_TRUE(server->IsRunning()) << server->StartError().toStdString();
        printers = std::make_unique<CupsPrinterCollection>(pdfDir.path());
        jobs = std::make_unique<PrintJobs>(state, *printers, prompts, host, [this] { ++sounds; });
        state.ConfirmPrint = false;
        state.LabelPrinter = server->Queue();
        state.EnvelopePrinter = server->Queue();
        state.LabelNbrPrint = 2;
        state.LabelAddress = QStringLiteral("Ann Lee\r\n1 Elm St\r\nDover, DE 19901");
        state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
        state.CurrentLabelType = {
            1, QStringLiteral("Address 30"), 3, 10, 0.5f, 0.1875f, 1.0f, 2.625f, 1.0f, 1.0f, false};
        state.DeliveryAddress = QStringLiteral("Bob Ray\r\n2 Oak Rd\r\nSpringfield, IL 62704");
        state.DeliveryAddressFont = {QStringLiteral("Arial"), 0, 0, 12, 0, 0, 0};
        state.CurrentEnvelopeType = {
            1, QStringLiteral("#10"), 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f, false};
    }
    void TearDown() override {
        jobs.reset();
        printers.reset();
        server.reset();
    }

    void Apply(Fault fault) {
        switch (fault) {
        case Fault::ServerStopped:
            server->Stop();
            break;
        case Fault::ServerFrozen:
            ASSERT_TRUE(server->Freeze());
            break;
        case Fault::PrinterDeleted:
            ASSERT_TRUE(
                server->Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), server->Queue()}));
            break;
        case Fault::QueueRejects:
            ASSERT_TRUE(server->Run(
                QStringLiteral("cupsreject"),
                {QStringLiteral("-r"), QStringLiteral("out of paper"), server->Queue()}));
            break;
        }
    }
    void ExpectClearMessage(const QString& message) const {
        switch (GetParam().fault) {
        case Fault::ServerStopped:
            EXPECT_EQ(
                message,
                QStringLiteral("The print server (%1) cannot be reached.").arg(server->Socket()));
            break;
        case Fault::ServerFrozen:
            EXPECT_EQ(
                message,
                QStringLiteral("The print server (%1) does not answer.").arg(server->Socket()));
            break;
        case Fault::PrinterDeleted:
            EXPECT_EQ(
                message,
                QStringLiteral("The specified printer (%1) cannot be found.").arg(server->Queue()));
            break;
        case Fault::QueueRejects:
            EXPECT_TRUE(message.startsWith(
                QStringLiteral("The printer (%1) refused the job: ").arg(server->Queue())))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("out of paper")) ||
                        message.contains(QStringLiteral("not accepting"), Qt::CaseInsensitive))
                << message.toStdString();
            break;
        }
    }

    QTemporaryDir pdfDir;
    std::unique_ptr<PrivateCupsServer> server;
    std::unique_ptr<CupsPrinterCollection> printers;
    MainWindowState state;
    FakeUserPrompts prompts;
    QuietPrintHost host;
    int sounds = 0;
    std::unique_ptr<PrintJobs> jobs;
};

TEST_P(PrintServerFault, SecondLabelRunReportsAndKeepsTheStartPosition) {
    state.CurrTab = tabs::kLabels;
    jobs->PrintClick();
    ASSERT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    ASSERT_EQ(host.stored.size(), 1);
    const LabelType afterFirst = state.CurrentLabelType;
    EXPECT_EQ(afterFirst.StartColumn, 3.0f); // two labels printed from column 1

    Apply(GetParam().fault);
    QElapsedTimer timer;
    timer.start();
    jobs->PrintClick();
    EXPECT_LT(timer.elapsed(), kLongestWaitMs);

    ASSERT_EQ(prompts.infos.size(), 1)
        << prompts.all.join(u'\n').toStdString() << "; sounds " << sounds << ", stored "
        << host.stored.size() << ", job " << printers->LastCupsJobId();
    ExpectClearMessage(prompts.infos[0]);
    EXPECT_EQ(state.CurrentLabelType, afterFirst);
    EXPECT_EQ(host.stored.size(), 1); // nothing stored for the failed run
    EXPECT_EQ(sounds, 1);
}

TEST_P(PrintServerFault, EnvelopeAfterTheFaultReportsWithoutSound) {
    Apply(GetParam().fault);
    QElapsedTimer timer;
    timer.start();
    jobs->EnvelopePrint();
    EXPECT_LT(timer.elapsed(), kLongestWaitMs);
    ASSERT_EQ(prompts.infos.size(), 1) << prompts.all.join(u'\n').toStdString();
    ExpectClearMessage(prompts.infos[0]);
    EXPECT_EQ(sounds, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, PrintServerFault,
                         ::testing::Values(FaultCase{"ServerStopped", Fault::ServerStopped},
                                           FaultCase{"ServerFrozen", Fault::ServerFrozen},
                                           FaultCase{"PrinterDeleted", Fault::PrinterDeleted},
                                           FaultCase{"QueueRejects", Fault::QueueRejects}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
