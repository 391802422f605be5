#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/HttpSocketResponse.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::caching {

// One stored answer: its entry file, when it was stored, and the entity tag and expiry the server
// gave it. Fixed at creation; the entry file is read on every GetResponse, never kept in memory.
// The entity knows its folder rather than its cache, so it stays valid whichever outlives the other.
class SocketHttpCacheEntity {
public:
    SocketHttpCacheEntity(std::filesystem::path cacheFolder, std::uint64_t cacheIdx, engine::DateTime lastAccess,
        std::string etag, engine::DateTime expires);

    std::uint64_t cacheIdx() const { return _cacheIdx; }
    // When the answer was stored (UTC); later reads do not change it.
    engine::DateTime lastAccess() const { return _lastAccess; }
    // "" when the answer had none.
    const std::string& etag() const { return _etag; }
    // SocketHttpCacheIndex::MAX_DATE_TIME when the answer gave no usable expiry.
    engine::DateTime expires() const { return _expires; }

    // The entry file's name: the entry index in upper-case hexadecimal ("1A").
    std::string Name() const;
    std::filesystem::path FilePath() const { return _cacheFolder / Name(); }

    // Reads and decodes the entry file, a new object on every call. Nothing, with a log line,
    // when the file is missing, unreadable or damaged; the caller then drops the entry (Remove).
    std::optional<HttpSocketResponse> GetResponse() const;

private:
    std::filesystem::path _cacheFolder;
    std::uint64_t _cacheIdx;
    engine::DateTime _lastAccess;
    std::string _etag;
    engine::DateTime _expires;
};

} // namespace vorlApp::core::caching
