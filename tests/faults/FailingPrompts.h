#pragma once

#include "core/UserPrompts.h"

#include <cstdio>
#include <cstdlib>

// For the writer programs of the fault tests. Nobody answers: any question or notice means a
// file was not as a writer left it, and the writer ends with status 3.
class FailingPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& message) override { Fail(message); }
    int AskYesNo(const QString& message) override {
        Fail(message);
        return kNo;
    }

private:
    [[noreturn]] static void Fail(const QString& message) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message));
        std::exit(3);
    }
};
