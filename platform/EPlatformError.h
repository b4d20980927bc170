#pragma once

#include <QString>
#include <stdexcept>

// The one error type the platform raises. It carries the message exactly as
// the error box shows it (before the final full stop is added).
class EPlatformError : public std::runtime_error {
public:
    explicit EPlatformError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}

    QString Message;
};
