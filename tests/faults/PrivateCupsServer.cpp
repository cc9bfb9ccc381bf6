#include "PrivateCupsServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <cups/cups.h>

namespace {

constexpr int kScriptTimeoutMs = 60000;

QString ExportedValue(const QString& output, const QString& name) {
    const QRegularExpression line(QStringLiteral("^export %1='([^']*)'$").arg(name),
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1);
}

} // namespace

PrivateCupsServer::PrivateCupsServer() : sharedServer_(qgetenv("CUPS_SERVER")) {
    QProcess script;
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(PLIMBO_CUPS_SCRIPT), QStringLiteral("start")});
    if (!script.waitForFinished(kScriptTimeoutMs) || script.exitCode() != 0) {
        startError_ = QString::fromLocal8Bit(script.readAllStandardError());
        return;
    }
    const QString output = QString::fromLocal8Bit(script.readAllStandardOutput());
    folder_ = ExportedValue(output, QStringLiteral("PLIMBO_CUPS_DIR"));
    socket_ = ExportedValue(output, QStringLiteral("CUPS_SERVER"));
    queue_ = ExportedValue(output, QStringLiteral("PLIMBO_CUPS_QUEUE"));
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    cupsSetServer(socket_.toLocal8Bit().constData());
}

PrivateCupsServer::~PrivateCupsServer() {
    Stop();
    qputenv("CUPS_SERVER", sharedServer_);
    cupsSetServer(sharedServer_.isEmpty() ? nullptr : sharedServer_.constData());
}

bool PrivateCupsServer::Freeze() {
    frozen_ = QProcess::execute(
                  QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("kill -STOP \"$(cat '%1/cupsd.pid')\"").arg(folder_)}) == 0;
    return frozen_;
}

void PrivateCupsServer::Stop() {
    if (folder_.isEmpty()) {
        return;
    }
    if (frozen_) {
        QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("kill -CONT \"$(cat '%1/cupsd.pid')\"").arg(folder_)});
        frozen_ = false;
    }
    QProcess::execute(QStringLiteral("bash"),
                      {QStringLiteral(PLIMBO_CUPS_SCRIPT), QStringLiteral("stop"), folder_});
    folder_.clear();
}

bool PrivateCupsServer::Run(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket_);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    return tool.waitForFinished(kScriptTimeoutMs) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}
