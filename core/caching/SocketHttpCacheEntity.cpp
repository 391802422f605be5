/*
 * Finds an entry's file from its index and turns the file's text back into an answer. An
 * unreadable file and a damaged one log different warnings, but both come back as nothing.
 */
#include "core/caching/SocketHttpCacheEntity.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/platform/Files.h"

namespace vorlApp::core::caching {

SocketHttpCacheEntity::SocketHttpCacheEntity(std::filesystem::path cacheFolder, std::uint64_t cacheIdx,
    engine::DateTime lastAccess, std::string etag, engine::DateTime expires)
    : _cacheFolder(std::move(cacheFolder))
    , _cacheIdx(cacheIdx)
    , _lastAccess(lastAccess)
    , _etag(std::move(etag))
    , _expires(expires)
{
}

std::string SocketHttpCacheEntity::Name() const
{
    // No padding and no prefix: index 255 gives "FF" and 0 gives "0". Changing this format would
    // leave files already on the device unfindable under their index.
    return fmt::format("{:X}", _cacheIdx);
}

std::optional<HttpSocketResponse> SocketHttpCacheEntity::GetResponse() const
{
    auto text = engine::ReadFile(FilePath());
    if (!text) {
        Debug::LogWarning(fmt::format("SocketHttpCache - entry {} cannot be read: {}",
            FilePath().string(), text.Error().message()));
        return std::nullopt;
    }
    auto response = HttpSocketResponse::Parse(*text);
    if (!response) {
        Debug::LogWarning(fmt::format("SocketHttpCache - entry {} is damaged: {}",
            FilePath().string(), response.Error()));
        return std::nullopt;
    }
    // Moves the answer out of the parse result into the optional, which spares a copy of it.
    return std::move(*response);
}

} // namespace vorlApp::core::caching
