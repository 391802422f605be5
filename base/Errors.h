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

} // namespace vorlApp
