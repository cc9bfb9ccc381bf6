/*
 * Checks ParseCommandLine against fixed argument lists, with the version always "2.2.0". One suite
 * covers a plain start, --version, --help and an unknown argument, comparing startWindow, the exit
 * code and a substring of each output stream. Another checks the ListRequest fields read for each
 * list command, with values given both as a separate argument and after '='. A misuse suite
 * expects exit code 2, no request and the usage after the message. The last test checks that the
 * help names every list option.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>
#include <ostream>

// outContains and errContains are searched for as substrings, so "" accepts any output on that
// stream.
struct CommandCase {
    QStringList arguments;
    bool startWindow;
    int exitCode;
    const char* outContains;
    const char* errContains;
};

class CommandLineTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, AnswersOnlyVersionAndHelp) {
    const CommandCase& c = GetParam();
    const CommandLineOutcome outcome = ParseCommandLine(c.arguments, QStringLiteral("2.2.0"));
    EXPECT_EQ(outcome.startWindow, c.startWindow);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_TRUE(outcome.out.contains(QString::fromUtf8(c.outContains)))
        << outcome.out.toStdString();
    EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.errContains)))
        << outcome.err.toStdString();
}

// The last case shows that --version and --help together are refused with exit code 2 and the
// usage on stderr rather than either answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandCase{{"plimbo"}, true, 0, "", ""},
                      CommandCase{{"plimbo", "--version"}, false, 0, "plimbo 2.2.0\n", ""},
                      CommandCase{{"plimbo", "--help"}, false, 0, "Usage: plimbo", ""},
                      CommandCase{{"plimbo", "-x"}, false, 2, "", "unknown argument '-x'"},
                      CommandCase{{"plimbo", "--version", "--help"}, false, 2, "", "Usage"}));

// The ListRequest expected for one argument list; "" is expected for each field the arguments do
// not set.
struct ListCase {
    QStringList arguments;
    ListRequest::Kind kind;
    const char* file;
    const char* typeName;
    const char* printer;
    const char* pdf;
    bool force;
};

// Makes gtest name a failing case by its arguments joined with spaces rather than by a byte dump
// of the struct.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.arguments.join(u' ').toStdString();
}

class ListCommandLineTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListCommandLineTest, ReadsTheListCommand) {
    const ListCase& c = GetParam();
    const CommandLineOutcome outcome = ParseCommandLine(c.arguments, QStringLiteral("2.2.0"));
    EXPECT_FALSE(outcome.startWindow);
    // ASSERT ends the test when no request was read, so the dereferences below never touch an
    // empty optional; the parser's error text is printed to show why.
    ASSERT_TRUE(outcome.list.has_value()) << outcome.err.toStdString();
    EXPECT_EQ(outcome.list->kind, c.kind);
    EXPECT_EQ(outcome.list->file, QString::fromUtf8(c.file));
    EXPECT_EQ(outcome.list->typeName, QString::fromUtf8(c.typeName));
    EXPECT_EQ(outcome.list->printer, QString::fromUtf8(c.printer));
    EXPECT_EQ(outcome.list->pdf, QString::fromUtf8(c.pdf));
    EXPECT_EQ(outcome.list->force, c.force);
}

// The second case puts --pdf before the command and gives a file name with a space after '=', so
// it shows that option order does not matter and the value is taken whole.
INSTANTIATE_TEST_SUITE_P(
    Commands, ListCommandLineTest,
    ::testing::Values(ListCase{{"plimbo", "--print-labels", "a.csv"},
                               ListRequest::Kind::Labels,
                               "a.csv",
                               "",
                               "",
                               "",
                               false},
                      ListCase{{"plimbo", "--pdf", "o.pdf", "--print-labels=a b.csv",
                                "--label-type", "WL875", "--force"},
                               ListRequest::Kind::Labels,
                               "a b.csv",
                               "WL875",
                               "",
                               "o.pdf",
                               true},
                      ListCase{{"plimbo", "--print-envelopes", "-", "--envelope-type=Size 10",
                                "--printer", "Laser"},
                               ListRequest::Kind::Envelopes,
                               "-",
                               "Size 10",
                               "Laser",
                               "",
                               false},
                      ListCase{{"plimbo", "--import-favorites", "cards.vcf"},
                               ListRequest::Kind::ImportFavorites,
                               "cards.vcf",
                               "",
                               "",
                               "",
                               false}));

// Reuses CommandCase but reads only arguments and errContains; exit code 2 and the usage text are
// checked for every case directly.
class ListCommandLineErrorTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ListCommandLineErrorTest, RefusesWithUsage) {
    const CommandCase& c = GetParam();
    const CommandLineOutcome outcome = ParseCommandLine(c.arguments, QStringLiteral("2.2.0"));
    EXPECT_FALSE(outcome.startWindow);
    EXPECT_FALSE(outcome.list.has_value());
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.errContains)))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("Usage: plimbo")));
}

// Each case breaks one rule: a missing value, two commands, an option of the other command, a
// printer and a PDF together, --force without --pdf, a print option with the import, options with
// no command, and a repeated option.
INSTANTIATE_TEST_SUITE_P(
    Misuse, ListCommandLineErrorTest,
    ::testing::Values(
        CommandCase{{"plimbo", "--print-labels"}, false, 2, "", "--print-labels needs a value"},
        CommandCase{{"plimbo", "--print-labels", "a", "--print-envelopes", "b"},
                    false,
                    2,
                    "",
                    "give only one of"},
        CommandCase{{"plimbo", "--print-envelopes", "b", "--label-type", "X"},
                    false,
                    2,
                    "",
                    "--label-type goes with --print-labels"},
        CommandCase{{"plimbo", "--print-labels", "a", "--printer", "P", "--pdf", "o"},
                    false,
                    2,
                    "",
                    "not both"},
        CommandCase{
            {"plimbo", "--print-labels", "a", "--force"}, false, 2, "", "--force goes with --pdf"},
        CommandCase{{"plimbo", "--import-favorites", "f", "--pdf", "o"},
                    false,
                    2,
                    "",
                    "go with a print command"},
        CommandCase{{"plimbo", "--pdf", "o"}, false, 2, "", "no command given"},
        CommandCase{{"plimbo", "--print-labels", "a", "--printer", "P", "--printer", "Q"},
                    false,
                    2,
                    "",
                    "--printer is given twice"}));

// The help must mention each list command and option by name; a failure reports which option is
// missing.
TEST(CommandLineHelp, DescribesEveryListOption) {
    const QString help = ParseCommandLine({"plimbo", "--help"}, QStringLiteral("2.2.0")).out;
    for (const char* option :
         {"--print-labels", "--print-envelopes", "--import-favorites", "--label-type",
          "--envelope-type", "--printer", "--pdf", "--force"}) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
    }
}
