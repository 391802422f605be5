#pragma once

#include <string>

namespace vorlApp::core::caching {

// What the response cache needs of a request: the key its answer is stored under. A GET request
// gives its fields as "name=value" joined with "&" (so it starts with "action=..."); every POST
// request gives "", which never matches and is never stored.
class SocketHttpCacheable {
public:
    virtual ~SocketHttpCacheable() = default;
    virtual std::string GetIdentifier() const = 0;
};

} // namespace vorlApp::core::caching
