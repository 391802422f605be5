#pragma once

#include <stdexcept>
#include <string>

namespace vorlApp {

// The typed errors through which the client reports misuse, each carrying the client's exact
// message. Callback boundaries catch them as std::exception, log them and go on.

// An argument that is not acceptable; the message says which and why.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A required argument that is missing; the message is the argument's name.
class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// An argument outside the values allowed: the message, then the argument's name and its value
// ("[0, 1] (at = 1.5)").
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& actualValue, const std::string& message)
        : ArgumentException(message + " (" + paramName + " = " + actualValue + ")")
    {
    }
};

// An operation that the object's state does not allow now.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A lookup of a key that is not there.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A scene object that something needs and that was never set up (a missing instance).
class UnassignedReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace vorlApp
