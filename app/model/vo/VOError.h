#pragma once

#include <QString>

namespace vorlix {

// A message for the info popup: a failure or a success notice.
class VOError {
public:
    const QString& message() const { return _message; }
    void message(const QString& value) { _message = value; }

private:
    QString _message;
};

} // namespace vorlix
