#pragma once

#include "core/Shell.h"

// Opens documents and web addresses with the desktop's default application.
class QtShell : public Shell {
public:
    void OpenDocument(const QString& target) override;
};
