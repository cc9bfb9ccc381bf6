#include "CommandLine.h"

namespace {

QString Usage() {
    return QStringLiteral("Usage: plimbo [--version | --help]\n"
                          "Prints addresses on envelopes and sheets of address labels.\n"
                          "\n"
                          "  --version  print the version and exit\n"
                          "  --help     print this text and exit\n"
                          "\n"
                          "Data and settings live in $APPDATA/Orvanex/Plimbo when APPDATA is set,\n"
                          "else in ~/.local/share/Orvanex/Plimbo and ~/.config/Orvanex/Plimbo.\n");
}

} // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments, const QString& version) {
    CommandLineOutcome outcome;
    const QStringList options = arguments.mid(1);
    if (options.isEmpty()) {
        return outcome;
    }
    outcome.startWindow = false;
    if (options.size() == 1 && options.first() == QLatin1String("--version")) {
        outcome.out = QStringLiteral("plimbo %1\n").arg(version);
    } else if (options.size() == 1 && options.first() == QLatin1String("--help")) {
        outcome.out = Usage();
    } else {
        outcome.exitCode = 2;
        outcome.err =
            QStringLiteral("plimbo: unknown argument '%1'\n").arg(options.first()) + Usage();
    }
    return outcome;
}
