// The real program ended by the system: it saves its settings as Close would, and ends
// normally instead of dying of the signal.
#include "support/TempAppData.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

struct EndCase {
    const char* name;
    std::vector<int> signals; // sent at once, in this order
};

void PrintTo(const EndCase& end, std::ostream* out) {
    *out << end.name;
}

// The signals the process catches (the SigCgt mask of /proc/<pid>/status).
quint64 CaughtSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
        }
    }
    return 0;
}

quint64 Bit(int signal) {
    return quint64(1) << (signal - 1);
}

class SessionEndProgramTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEndProgramTest, SettingsAreSavedAndTheProgramEndsNormally) {
    TempAppData appData;
    QTemporaryDir home;
    const QString settings = appData.ProgramFolder() + QStringLiteral("/plimbo.INI");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("APPDATA"), appData.Path());
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no.sock")));
    environment.remove(QStringLiteral("SESSION_MANAGER"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The program must see the signals as a desktop session would send them, whatever this
    // test inherited (a background job ignores SIGINT).
    program.setChildProcessModifier([] {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            std::signal(signal, SIG_DFL);
        }
    });
    program.start(QStringLiteral(PLIMBO_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // Up and catching its signals; a program that never catches them gets them anyway.
    const quint64 wanted = Bit(SIGTERM) | Bit(SIGHUP) | Bit(SIGINT);
    QDeadlineTimer deadline(10000);
    while ((CaughtSignals(program.processId()) & wanted) != wanted && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    for (const int signal : GetParam().signals) {
        ::kill(pid_t(program.processId()), signal);
    }

    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QFile saved(settings);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the unload did not save the settings";
    const QByteArray text = saved.readAll();
    for (const char* key : {"FeedMethod=", "LabelNbrPrint=", "EnvelopePrinter="}) {
        EXPECT_TRUE(text.contains(key)) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, SessionEndProgramTest,
    ::testing::Values(EndCase{"Terminate", {SIGTERM}}, EndCase{"HangUp", {SIGHUP}},
                      EndCase{"Interrupt", {SIGINT}},
                      EndCase{"SeveralAtOnce", {SIGTERM, SIGTERM, SIGHUP, SIGINT, SIGTERM}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
