#pragma once

#include <QString>
#include <stdexcept>

// Why the desktop could not open a document or web address; its text is the description
// the caller shows unchanged.
class ShellError : public std::runtime_error {
public:
    explicit ShellError(const QString& description)
        : std::runtime_error(description.toStdString()) {}
};

// Hands a document or web address to the desktop.
class Shell {
public:
    virtual ~Shell() = default;
    // Throws ShellError when nothing could be started to open the target, so the user
    // learns why instead of waiting for a browser that never comes.
    virtual void OpenDocument(const QString& target) = 0;
};
