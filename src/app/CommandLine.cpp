#include "CommandLine.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// The exit code of a command line that cannot be understood.
constexpr int kUsageError = 2;

QString Usage() {
    //: The --help text. Keep the option names, FILE, NAME, OUT.pdf, the column names a CSV
    //: header can use, $APPDATA and the folder names as they are; keep lines under 80 columns.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: plimbo [--version | --help]\n"
        "       plimbo --print-labels FILE [--label-type NAME] [--printer NAME | --pdf OUT.pdf "
        "[--force]]\n"
        "       plimbo --print-envelopes FILE [--envelope-type NAME] [--printer NAME | --pdf "
        "OUT.pdf [--force]]\n"
        "       plimbo --import-favorites FILE\n"
        "Prints addresses on envelopes and sheets of address labels.\n"
        "\n"
        "  --print-labels FILE     one label per address of FILE, from the label type's\n"
        "                          stored start position; the next position is stored\n"
        "  --print-envelopes FILE  one envelope per address of FILE, in one document\n"
        "  --import-favorites FILE add the addresses of FILE to the favorites, skipping\n"
        "                          those already there\n"
        "  --label-type NAME       the label type to use (default: the saved one)\n"
        "  --envelope-type NAME    the envelope type to use (default: the saved one)\n"
        "  --printer NAME          the printer to use (default: the saved one)\n"
        "  --pdf OUT.pdf           write the job to OUT.pdf instead of printing it\n"
        "  --force                 let --pdf replace an existing file\n"
        "  --version               print the version and exit\n"
        "  --help                  print this text and exit\n"
        "\n"
        "FILE is CSV with a header row naming its columns (Name or First Name and Last Name,\n"
        "Company, Street, Address 2, City, State, ZIP, Country, or one Address column), a\n"
        "vCard file (.vcf), or plain text with addresses separated by blank lines; - reads\n"
        "standard input. Everything not given comes from the saved settings, as in the\n"
        "window. Names of types and printers match without regard to case. On success one\n"
        "line says what was done; on an error a message names the file and line, the exit\n"
        "code is 1, and nothing is printed or stored.\n"
        "\n"
        "Data and settings live in $APPDATA/Orvanex/Plimbo when APPDATA is set,\n"
        "else in ~/.local/share/Orvanex/Plimbo and ~/.config/Orvanex/Plimbo.\n");
}

CommandLineOutcome UsageError(const QString& message) {
    CommandLineOutcome outcome;
    outcome.startWindow = false;
    outcome.exitCode = kUsageError;
    outcome.err = QStringLiteral("plimbo: ") + message + u'\n' + Usage();
    return outcome;
}

// Options that take a value, as "--name VALUE" or "--name=VALUE".
const QStringList& ValueOptions() {
    static const QStringList options = {"--print-labels", "--print-envelopes", "--import-favorites",
                                        "--label-type",   "--envelope-type",   "--printer",
                                        "--pdf"};
    return options;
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
        return outcome;
    }
    if (options.size() == 1 && options.first() == QLatin1String("--help")) {
        outcome.out = Usage();
        return outcome;
    }

    QMap<QString, QString> values;
    bool force = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        QString name = options.at(i);
        QString value;
        bool hasValue = false;
        const qsizetype equals = name.indexOf(u'=');
        if (name.startsWith(QLatin1String("--")) && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
            hasValue = true;
        }
        if (name == QLatin1String("--force") && !hasValue) {
            force = true;
            continue;
        }
        if (!ValueOptions().contains(name)) {
            //: %1 is the argument as the user typed it.
            return UsageError(QCoreApplication::translate("CommandLine", "unknown argument '%1'")
                                  .arg(options.at(i)));
        }
        if (!hasValue) {
            if (i + 1 >= options.size()) {
                //: %1 is an option name such as --printer.
                return UsageError(
                    QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
            }
            value = options.at(++i);
        }
        if (values.contains(name)) {
            //: %1 is an option name such as --printer.
            return UsageError(
                QCoreApplication::translate("CommandLine", "%1 is given twice").arg(name));
        }
        if (value.isEmpty()) {
            //: %1 is an option name such as --printer.
            return UsageError(
                QCoreApplication::translate("CommandLine", "%1 needs a value that is not empty")
                    .arg(name));
        }
        values.insert(name, value);
    }

    ListRequest request;
    const QStringList commands = {"--print-labels", "--print-envelopes", "--import-favorites"};
    int commandCount = 0;
    for (const QString& command : commands) {
        commandCount += values.contains(command) ? 1 : 0;
    }
    if (commandCount != 1) {
        return UsageError(commandCount == 0
                              ? QCoreApplication::translate("CommandLine", "no command given")
                              : QCoreApplication::translate("CommandLine",
                                                            "give only one of --print-labels, "
                                                            "--print-envelopes and "
                                                            "--import-favorites"));
    }
    if (values.contains(QStringLiteral("--print-labels"))) {
        request.kind = ListRequest::Kind::Labels;
        request.file = values.value(QStringLiteral("--print-labels"));
        request.typeName = values.value(QStringLiteral("--label-type"));
    } else if (values.contains(QStringLiteral("--print-envelopes"))) {
        request.kind = ListRequest::Kind::Envelopes;
        request.file = values.value(QStringLiteral("--print-envelopes"));
        request.typeName = values.value(QStringLiteral("--envelope-type"));
    } else {
        request.kind = ListRequest::Kind::ImportFavorites;
        request.file = values.value(QStringLiteral("--import-favorites"));
    }
    request.printer = values.value(QStringLiteral("--printer"));
    request.pdf = values.value(QStringLiteral("--pdf"));
    request.force = force;

    const bool labels = request.kind == ListRequest::Kind::Labels;
    const bool envelopes = request.kind == ListRequest::Kind::Envelopes;
    if (values.contains(QStringLiteral("--label-type")) && !labels) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--label-type goes with --print-labels"));
    }
    if (values.contains(QStringLiteral("--envelope-type")) && !envelopes) {
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--envelope-type goes with --print-envelopes"));
    }
    if ((!request.printer.isEmpty() || !request.pdf.isEmpty()) && !labels && !envelopes) {
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--printer and --pdf go with a print command"));
    }
    if (!request.printer.isEmpty() && !request.pdf.isEmpty()) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "give --printer or --pdf, not both"));
    }
    if (force && request.pdf.isEmpty()) {
        return UsageError(QCoreApplication::translate("CommandLine", "--force goes with --pdf"));
    }
    outcome.list = request;
    return outcome;
}
