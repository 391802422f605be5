#pragma once

#include "core/caching/SocketHttpCacheInterface.h"

namespace vorlApp::core::caching {

// The cache of a run whose real cache could not start: it finds nothing and stores nothing, so
// every request goes to the server.
class SocketHttpCacheDummy final : public SocketHttpCacheInterface {
public:
    std::shared_ptr<const SocketHttpCacheEntity> TryGetCacheEntity(const SocketHttpCacheable&) override
    {
        return nullptr;
    }
    void Store(const SocketHttpCacheable&, const HttpSocketResponse&, std::string_view) override {}
    void Remove(const SocketHttpCacheable&) override {}
};

} // namespace vorlApp::core::caching
