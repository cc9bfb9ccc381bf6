#pragma once

#include <QString>

// The two message boxes through which the program talks to the user. Both carry the
// application title as caption.
class UserPrompts {
public:
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    virtual ~UserPrompts() = default;
    // Information icon, one OK button.
    virtual void ShowInfo(const QString& message) = 0;
    // Question icon, Yes (the default) and No; returns kYes or kNo.
    virtual int AskYesNo(const QString& message) = 0;
    // False for prompts that answer without anyone reading the message (a merge's silent
    // reading): a caller with many questions may then leave them unworded.
    virtual bool ReadsMessages() const { return true; }
};
