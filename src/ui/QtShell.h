#pragma once

#include "core/Shell.h"

#include <QUrl>
#include <functional>

// Opens documents and web addresses with the desktop's default application.
class QtShell : public Shell {
public:
    // Hands a URL to the desktop; false when nothing could be started for it.
    using Opener = std::function<bool(const QUrl&)>;

    QtShell();
    explicit QtShell(Opener opener) : opener_(std::move(opener)) {}

    void OpenDocument(const QString& target) override;

private:
    Opener opener_;
};
