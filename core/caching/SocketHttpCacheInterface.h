#pragma once

#include <memory>
#include <string_view>

#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "core/caching/SocketHttpCacheable.h"

namespace vorlApp::core::caching {

// The link's view of the response cache. All three operations are for the main thread.
class SocketHttpCacheInterface {
public:
    virtual ~SocketHttpCacheInterface() = default;

    // The entry stored under the request's identifier, or null. The entity is immutable and
    // stays usable after the cache has moved on.
    virtual std::shared_ptr<const SocketHttpCacheEntity> TryGetCacheEntity(const SocketHttpCacheable& cacheable) = 0;

    // Offers an answer (every status but 304) with the text of its "httpResponse" argument exactly
    // as received. Answers that are not cacheable are ignored. An answer with "etag" or "expires"
    // to a request without identifier (a POST) is logged as a warning and not stored: the caller
    // hands it on as usual. Never throws for the answer's content.
    virtual void Store(const SocketHttpCacheable& cacheable, const HttpSocketResponse& response,
        std::string_view serializedResponse) = 0;

    // Forgets the entry under the request's identifier and deletes its file: for an entry whose
    // file could not be read back, so that the request goes to the server and the entry does not
    // return at the next start.
    virtual void Remove(const SocketHttpCacheable& cacheable) = 0;
};

} // namespace vorlApp::core::caching
