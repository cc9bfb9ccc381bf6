#pragma once

#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: Qt's application object (the settings ask it for the
// application name), a prompt with a fixed answer, and a check that turns a broken property
// into a crash libFuzzer keeps. The targets read from memory: no files.
namespace fuzz {

inline void StartQt() {
    static int argc = 1;
    static char name[] = "plimbo_fuzz";
    static char* argv[] = {name, nullptr};
    QCoreApplication::setApplicationName(QStringLiteral("Plimbo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanex"));
    // Kept for the whole run and reachable, so the leak checker does not count it.
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz property broken at %s:%d: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::fuzz::Fail(#condition, __FILE__, __LINE__);                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// Answers every question the same way and counts them. The first questions are read: each
// must say something, and wording them keeps the message code under the fuzzer. Later ones
// are answered unread, as a silent reading's are, so that a damaged input answered Yes,
// which asks at nearly every item, does not spend its run on texts nothing checks.
class FixedPrompts : public UserPrompts {
public:
    static constexpr int kQuestionsRead = 4;

    explicit FixedPrompts(int answer) : answer_(answer) {}
    void ShowInfo(const QString& message) override {
        FUZZ_CHECK(!message.isEmpty());
        ++infos;
    }
    int AskYesNo(const QString& message) override {
        FUZZ_CHECK(!ReadsMessages() || !message.isEmpty());
        ++questions;
        return answer_;
    }
    bool ReadsMessages() const override { return questions < kQuestionsRead; }
    int infos = 0;
    int questions = 0;

private:
    int answer_;
};

} // namespace fuzz
