#pragma once

#include "core/UserPrompts.h"

#include <QQueue>
#include <QStringList>

// Records every message and answers questions from a queue (Yes when the queue is empty,
// so a test that forgets an answer still ends).
class FakeUserPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& message) override {
        infos.append(message);
        all.append(message);
    }
    int AskYesNo(const QString& message) override {
        questions.append(message);
        all.append(message);
        return answers.isEmpty() ? kYes : answers.dequeue();
    }
    void Answer(std::initializer_list<int> codes) {
        for (int code : codes) {
            answers.enqueue(code);
        }
    }

    QStringList infos;
    QStringList questions;
    QStringList all; // both, in the order shown
    QQueue<int> answers;
};
