#pragma once

#include <QString>
#include <stdexcept>

// A failure of the printer or its back end. Jobs end and show Description() unchanged.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& Description() const { return description_; }

private:
    QString description_;
};
