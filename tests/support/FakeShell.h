#pragma once

#include "core/Shell.h"

#include <QStringList>

// Records what it was asked to open; fails as the desktop does (ShellError with the given
// description) when failure is set.
class FakeShell : public Shell {
public:
    void OpenDocument(const QString& target) override {
        opened.append(target);
        if (!failure.isEmpty()) {
            throw ShellError(failure);
        }
    }
    QStringList opened;
    QString failure;
};
