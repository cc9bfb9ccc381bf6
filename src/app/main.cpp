#include "CommandLine.h"
#include "FontWarmUp.h"
#include "ListCommandRunner.h"
#include "SessionEnd.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "core/DataPaths.h"
#include "i18n/Translations.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt aborts with a core dump when no display can be reached; say so plainly instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

QStringList RawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

void SetApplicationNames() {
    QCoreApplication::setApplicationName(QStringLiteral("Plimbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIMBO_VERSION));
}

// A list command's stderr is read by scripts for its errors: the toolkit's own notes (a
// missing runtime folder under cron or ssh, say) are noise there. Fatal messages still end
// the run as Qt would.
void DropToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        std::abort();
    }
}

// A list command draws its pages with fonts but shows nothing: it needs no display, whatever
// platform the environment names (an inherited "xcb" with no X server would abort).
int RunWithoutWindow(int argc, char* argv[], const ListRequest& request) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropToolkitMessages);
    SetApplicationNames();
    QGuiApplication app(argc, argv);
    Translations::Install(app);
    const CommandResult result = RunListCommand(request);
    std::fputs(result.out.toLocal8Bit().constData(), stdout);
    std::fputs(result.err.toLocal8Bit().constData(), stderr);
    return result.exitCode;
}

// The PNG renderings of the icon, one a size: the SVG would load the SVG module and render
// every size the desktop asks for while the window shows.
QIcon WindowIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/plimbo/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        // PNG and nothing else: a reader free to guess has every image plugin loaded to ask.
        QImageReader reader(sizes.filePath(size + QStringLiteral("/plimbo.png")), "PNG");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLineOutcome command =
        ParseCommandLine(RawArguments(argc, argv), QStringLiteral(PLIMBO_VERSION));
    if (command.list) {
        return RunWithoutWindow(argc, argv, *command.list);
    }
    if (!command.startWindow) {
        // Read again in the user's language: its texts need an application to translate them.
        SetApplicationNames();
        QCoreApplication app(argc, argv);
        Translations::Install(app);
        const CommandLineOutcome translated =
            ParseCommandLine(RawArguments(argc, argv), QStringLiteral(PLIMBO_VERSION));
        std::fputs(translated.out.toLocal8Bit().constData(), stdout);
        std::fputs(translated.err.toLocal8Bit().constData(), stderr);
        return translated.exitCode;
    }
    if (!DisplayAvailable()) {
        // Said in the user's language, which needs an application to translate it.
        SetApplicationNames();
        QCoreApplication app(argc, argv);
        Translations::Install(app);
        std::fputs(QCoreApplication::translate(
                       "CommandLine",
                       "plimbo: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                       "Plimbo needs a graphical desktop.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    SetApplicationNames();
    const FontWarmUp fonts;
    QApplication app(argc, argv);
    Translations::Install(app);

    // A second window on the same data folder would write over the first one's files.
    SingleInstance instance(SingleInstance::SocketPathFor(
        basGlobal::DataFolderFor(basGlobal::CurrentDataLocationInputs())));
    switch (instance.ClaimFolder()) {
    case SingleInstance::Claim::RaisedOther:
        return 0;
    case SingleInstance::Claim::OtherSilent:
        std::fputs(QCoreApplication::translate("CommandLine",
                                               "plimbo: Plimbo is already running on this data "
                                               "folder, but does not answer.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    case SingleInstance::Claim::Listening:
    case SingleInstance::Claim::Unavailable:
        break;
    }

    // Set up before the window loads: a signal at any moment ends the
    // run through the window's own unload, never by cutting it off.
    std::unique_ptr<basGlobal::Program> program;
    SessionEnd sessionEnd(
        [&program] {
            if (program && program->window) {
                program->window->close();
            }
            // Also leaves any dialog that was open.
            QCoreApplication::quit();
        },
        [&program] {
            if (program && program->window) {
                // No message box may appear while the session ends.
                program->prompts.SetQuiet(true);
                program->window->SaveState();
                program->prompts.SetQuiet(false);
            }
        });
    sessionEnd.Install();
    program = basGlobal::StartUp();
    if (!program) {
        return 1;
    }
    // Read once the window is up: seven PNGs are milliseconds the window need not wait for.
    QTimer::singleShot(0, program->window.get(), [] { QApplication::setWindowIcon(WindowIcon()); });
    QObject::connect(&instance, &SingleInstance::RaiseRequested, program->window.get(),
                     [window = program->window.get()] {
                         window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                         window->show();
                         window->raise();
                         window->activateWindow();
                     });
    if (sessionEnd.Ended()) {
        // Ended while the window was loading: it unloads now, still under the handlers.
        program->window->close();
        return 0;
    }
    return app.exec();
}
