#pragma once

#include <stdexcept>

namespace engine {

// A value that cannot be decoded (an unknown "$type", a date-time that is no ISO 8601 text).
// Messages name what was wrong, never the content around it, so they are safe to log.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
