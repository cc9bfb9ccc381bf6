#pragma once

#include "core/UserPrompts.h"

#include <QStringList>

// Prompts with nobody to answer them: every message is kept, and every question is
// answered No (a data file that cannot be read wholly is not read on, and not written).
class CollectingPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& message) override { messages.append(message); }
    int AskYesNo(const QString& message) override {
        messages.append(message);
        return kNo;
    }
    QStringList messages;
};
