// The session end in the program's own process: each signal runs the end routine once,
// from the event loop; nothing can run it twice or cut it short.
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Lets the event loop see a signal's wake-up.
bool WaitFor(const SessionEnd& ending) {
    return QTest::qWaitFor([&ending] { return ending.Ended(); }, 5000);
}

class SessionEndSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(SessionEndSignalTest, SignalRunsTheEndOnceEvenWhenSignalsComeDuringIt) {
    int calls = 0;
    bool finished = false;
    SessionEnd ending([&] {
        ++calls;
        // Every signal again, as a second logout or an impatient Ctrl+C would send.
        for (const int again : SessionEnd::kSignals) {
            raise(again);
        }
        QTest::qWait(50);
        finished = true;
    });
    ASSERT_TRUE(ending.Install());

    raise(GetParam());
    ASSERT_TRUE(WaitFor(ending));
    QTest::qWait(50);

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(finished);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, SessionEndSignalTest,
                         ::testing::ValuesIn(SessionEnd::kSignals),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(SessionEndTest, ASignalIgnoredAtStartStaysIgnored) {
    const auto old = std::signal(SIGHUP, SIG_IGN);
    int calls = 0;
    {
        SessionEnd ending([&] { ++calls; });
        ASSERT_TRUE(ending.Install());
        raise(SIGHUP);
        QTest::qWait(100);
        EXPECT_FALSE(ending.Ended());
    }
    std::signal(SIGHUP, old);
    EXPECT_EQ(calls, 0);
}

TEST(SessionEndTest, TheOldHandlingComesBackAfterwards) {
    static int handled = 0;
    const auto old = std::signal(SIGTERM, [](int) { ++handled; });
    {
        SessionEnd ending([] {});
        ASSERT_TRUE(ending.Install());
    }
    raise(SIGTERM);
    std::signal(SIGTERM, old);
    EXPECT_EQ(handled, 1);
}

// The session manager's request saves and leaves the program running: the logout may still be
// cancelled. A signal afterwards ends it as usual, and a request after the end saves nothing.
TEST(SessionEndTest, TheDesktopSessionsSaveRequestSavesWithoutEnding) {
    // The application's own session manager, made at start-up as its child.
    auto* manager = qGuiApp->findChild<QSessionManager*>();
    if (!manager) {
        GTEST_SKIP() << "this Qt was built without session management";
    }
    int ends = 0;
    int saves = 0;
    SessionEnd ending([&] { ++ends; }, [&] { ++saves; });
    ASSERT_TRUE(ending.Install());

    Q_EMIT qGuiApp->commitDataRequest(*manager);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ending.Ended());
    Q_EMIT qGuiApp->commitDataRequest(*manager);
    EXPECT_EQ(saves, 2);

    raise(SIGTERM);
    ASSERT_TRUE(WaitFor(ending));
    EXPECT_EQ(ends, 1);
    Q_EMIT qGuiApp->commitDataRequest(*manager);
    EXPECT_EQ(saves, 2);
}

// An end routine that hangs: a SIGINT or SIGTERM once it has run kHungMs ends the program
// with the signal's default action; one before that is ignored.
class HungEndTest : public ::testing::TestWithParam<int> {};

TEST_P(HungEndTest, ASecondSignalEndsTheProgramOnceTheEndHangs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            SessionEnd ending([signal] {
                raise(signal); // too early: ignored
                QThread::msleep(SessionEnd::kHungMs + 200);
                raise(signal);
                std::_Exit(0); // not reached when the signal ended the program
            });
            ending.Install();
            ending.End();
            std::_Exit(1);
        },
        ::testing::KilledBySignal(signal), "");
}

INSTANTIATE_TEST_SUITE_P(IntAndTerm, HungEndTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
