#include "CupsTestServer.h"

#include "print/cups/CupsConnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QUuid>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace CupsTestServer {

namespace {

constexpr int kOutputTimeoutMs = 60000;
constexpr int kPollMs = 50;

QString Env(const char* name, const char* fallback = "") {
    return qEnvironmentVariable(name, QString::fromLatin1(fallback));
}

// The state of one job, 0 when the server does not know it.
int JobState(int jobId) {
    CupsConnection connection;
    if (!connection.IsOpen()) {
        return 0;
    }
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(connection.Http(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int state = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == jobId) {
            state = jobs[i].state;
        }
    }
    cupsFreeJobs(count, jobs);
    return state;
}

} // namespace

QString Socket() {
    return Env("CUPS_SERVER");
}

QString Queue() {
    return Env("PLIMBO_CUPS_QUEUE", "PlimboTest");
}

QString A4Queue() {
    return Env("PLIMBO_CUPS_A4_QUEUE", "PlimboA4");
}

QString OutputFolder() {
    return Env("PLIMBO_CUPS_OUTPUT");
}

const char* SkipReason() {
    return "CUPS_SERVER is not set: no private CUPS server to print to. Start one with "
           "eval \"$(scripts/cups-test-server.sh start)\" (scripts/test.sh always does).";
}

bool HasJobTitled(const QString& title) {
    CupsConnection connection;
    if (!connection.IsOpen()) {
        ADD_FAILURE() << "the private CUPS server does not answer";
        return false;
    }
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(connection.Http(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || QString::fromUtf8(jobs[i].title) == title;
    }
    cupsFreeJobs(count, jobs);
    return found;
}

QString UniqueTitle(const QString& stem) {
    return stem + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QString WaitForOutput(int jobId) {
    const QDeadlineTimer deadline(kOutputTimeoutMs);
    const QString suffix = QStringLiteral("-job_%1.pdf").arg(jobId);
    while (!deadline.hasExpired()) {
        const int state = JobState(jobId);
        if (state >= IPP_JSTATE_STOPPED && state != IPP_JSTATE_COMPLETED) {
            ADD_FAILURE() << "job " << jobId << " ended in state " << state;
            return {};
        }
        if (state == IPP_JSTATE_COMPLETED) {
            for (const QFileInfo& file : QDir(OutputFolder()).entryInfoList(QDir::Files)) {
                if (file.fileName().endsWith(suffix)) {
                    return file.filePath();
                }
            }
        }
        QThread::msleep(kPollMs);
    }
    ADD_FAILURE() << "no output of job " << jobId << " in " << OutputFolder().toStdString();
    return {};
}

} // namespace CupsTestServer
