#include "CommandLine.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandCase{{"plimbo"}, true, 0, "", ""},
                      CommandCase{{"plimbo", "--version"}, false, 0, "plimbo 2.2.0\n", ""},
                      CommandCase{{"plimbo", "--help"}, false, 0, "Usage: plimbo", ""},
                      CommandCase{{"plimbo", "-x"}, false, 2, "", "unknown argument '-x'"},
                      CommandCase{{"plimbo", "--version", "--help"}, false, 2, "", "Usage"}));
