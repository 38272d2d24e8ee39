#pragma once
// The two kinds of failure that the program's own handlers catch: a needed
// object that is missing, and a failed read or write of a file. Anything else
// that escapes a handler goes to the unhandled-exception report of guard().
#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

class MissingObjectError : public Error {
public:
    using Error::Error;
};

class IOError : public Error {
public:
    using Error::Error;
};

} // namespace platform
