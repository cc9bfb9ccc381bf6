// The real program, the window and the list commands on one data folder: the open window
// keeps what a list run and an import stored, and a second start of the window brings the
// first one to the front instead of opening another.
#include "support/TempAppData.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SharedDataProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(Folder());
        Write(Folder() + QStringLiteral("/ZEPLabel.dat"),
              "\"2.1\"\r\n\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n");
        Write(Folder() + QStringLiteral("/ZEPFavorites.dat"),
              "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n");
        Write(Folder() + QStringLiteral("/plimbo.INI"),
              "[Plimbo]\r\nLabelName=Three across\r\nLabelPrinter=Save as PDF\r\n");
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("APPDATA"), appData.Path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("no.sock")));
        environment.remove(QStringLiteral("SESSION_MANAGER"));
    }

    QString Folder() const { return appData.ProgramFolder(); }

    // The window, up once it listens for later starts.
    void StartWindow(QProcess& window) {
        window.setProcessEnvironment(environment);
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
        window.start(QStringLiteral(PLIMBO_PROGRAM), {});
        ASSERT_TRUE(window.waitForStarted(10000));
        QDeadlineTimer deadline(20000);
        while (!Listening() && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
        ASSERT_TRUE(Listening());
        // Loaded: the window reads its files before its event loop answers anyone.
        QThread::msleep(500);
    }
    // The first window's socket is in the runtime folder (beside the lock of its choice).
    QString SocketPath() const {
        const QStringList names =
            QDir(runtime.path())
                .entryList({QStringLiteral("plimbo-*")}, QDir::System | QDir::Files);
        for (const QString& name : names) {
            if (!name.endsWith(QLatin1String(".lock"))) {
                return runtime.filePath(name);
            }
        }
        return {};
    }
    bool Listening() const { return !SocketPath().isEmpty(); }
    void EndWindow(QProcess& window) {
        ::kill(pid_t(window.processId()), SIGTERM);
        ASSERT_TRUE(window.waitForFinished(30000));
        EXPECT_EQ(window.exitCode(), 0);
    }

    int Run(const QStringList& arguments, QString* out = nullptr) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PLIMBO_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        if (out) {
            *out = QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        const QByteArray err = process.readAllStandardError();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
        return process.exitCode();
    }

    TempAppData appData;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment environment;
};

TEST_F(SharedDataProgramTest, TheWindowKeepsWhatListCommandsStoredAndStaysTheOnlyOne) {
    QProcess window;
    StartWindow(window);
    ASSERT_EQ(window.state(), QProcess::Running);

    Write(home.filePath(QStringLiteral("four.txt")),
          "Bo Chen\r\n2 Oak Ave\r\n\r\nCy Diaz\r\n3 Pine Rd\r\n\r\nDee Ek\r\n4 Elm St\r\n\r\n"
          "Flo Gu\r\n5 Ash Ct\r\n");
    QString out;
    ASSERT_EQ(Run({QStringLiteral("--print-labels"), home.filePath(QStringLiteral("four.txt")),
                   QStringLiteral("--pdf"), home.filePath(QStringLiteral("out.pdf"))},
                  &out),
              0);
    EXPECT_TRUE(out.contains(QStringLiteral("next label: column 2, row 2"))) << out.toStdString();
    ASSERT_EQ(
        Run({QStringLiteral("--import-favorites"), home.filePath(QStringLiteral("four.txt"))}), 0);

    // Anything but the one request ends the connection unanswered, and the window runs on.
    for (const QByteArray& junk : {QByteArray("plimbo raise now\n"), QByteArray(100000, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(junk);
        socket.waitForBytesWritten(5000);
        QDeadlineTimer deadline(10000);
        while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
            socket.waitForReadyRead(100);
        }
        EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
        EXPECT_TRUE(socket.readAll().isEmpty());
    }
    EXPECT_EQ(window.state(), QProcess::Running);

    // A second start raises the first window and ends at once.
    QElapsedTimer second;
    second.start();
    EXPECT_EQ(Run({}), 0);
    EXPECT_LT(second.elapsed(), 15000);
    EXPECT_EQ(window.state(), QProcess::Running) << "the first window is still the one";

    EndWindow(window);
    EXPECT_EQ(ReadAll(Folder() + QStringLiteral("/ZEPLabel.dat")),
              "\"2.1\"\r\n\"Three across\",3,10,0.5,0.25,1,2.625,2,2\r\n");
    EXPECT_EQ(ReadAll(Folder() + QStringLiteral("/ZEPFavorites.dat")),
              "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n\"Bo Chen\\n2 Oak Ave\"\r\n"
              "\"Cy Diaz\\n3 Pine Rd\"\r\n\"Dee Ek\\n4 Elm St\"\r\n\"Flo Gu\\n5 Ash Ct\"\r\n");

    // Once it is gone, a start opens a window again.
    QProcess again;
    StartWindow(again);
    EXPECT_EQ(again.state(), QProcess::Running);
    EndWindow(again);
    EXPECT_EQ(ReadAll(Folder() + QStringLiteral("/ZEPLabel.dat")),
              "\"2.1\"\r\n\"Three across\",3,10,0.5,0.25,1,2.625,2,2\r\n");
}

} // namespace
