#pragma once

#include "engine/platform/Expected.h"

#include <string>
#include <string_view>

namespace engine {

// An address a picture or a file is fetched from: https anywhere, plain http only from this
// machine, as the server link allows. User information, other schemes, fragments and characters
// that would change the request line are refused.
struct WebAddress {
    bool secure = false;
    // IPv6 literals without brackets.
    std::string host;
    std::string port;
    // The path and the query, "/" at least.
    std::string target;

    static Expected<WebAddress> Parse(std::string_view url);

    // The Host header: the port only when it is not the scheme's own, IPv6 literals in brackets.
    std::string HostHeader() const;
};

} // namespace engine
