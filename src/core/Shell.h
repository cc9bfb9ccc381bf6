#pragma once

#include <QString>

// Hands a document or web address to the desktop. The result is not examined.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void OpenDocument(const QString& target) = 0;
};
