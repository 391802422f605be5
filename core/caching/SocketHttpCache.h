#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "core/caching/SocketHttpCacheInterface.h"
#include "engine/platform/Time.h"

namespace engine {
class ThreadPool;
}

namespace vorlApp::core::caching {

// Answers to GET requests kept on the device, keyed by the request's identifier, with the entity
// tag and expiry the server gave them. The folder "SocketHttpCache" of the persistent data folder
// (the user's alone) holds one entry file per answer, named by its entry index in hexadecimal,
// and the index "SocketCache" (format in SocketHttpCacheIndex.h).
//
// The index is read, cleaned and rewritten once, when the cache is created. Storing takes its
// entry index on the main thread, then writes the entry file and appends the index record on a
// worker; the entity becomes visible only when both are done, and of two stores for one
// identifier the later one (higher index) wins however the workers finish. One lock guards the
// map and the last index; appends to the index are serialized by a lock of their own.
//
// Answers to "getDevices" carry other devices' login tokens and are never stored (nor kept from
// an older index).
class SocketHttpCache final : public SocketHttpCacheInterface {
public:
    static constexpr const char* SOCKET_CACHE_FOLDER = "SocketHttpCache";
    static constexpr const char* CACHE_INDEX = "SocketCache";
    // Any entry stored this long before a start is dropped by it, whatever its expiry.
    static constexpr engine::TimeSpan MAX_ENTRY_AGE = std::chrono::hours(24 * 7);
    // Identifiers starting with one of these are never written to the device.
    static constexpr std::array<std::string_view, 1> NOT_STORED_PREFIXES = {"action=getDevices"};

    // Hands a piece of file work to a worker thread.
    using FileWork = std::function<void(std::function<void()>)>;

    struct Settings {
        // The persistent data folder; the cache's folder is made inside it.
        std::filesystem::path dataFolder;
        // The device's UTC clock; null for App::DeviceClock(). Read on the main thread only.
        std::shared_ptr<const engine::IClock> clock;
        // Empty: a small thread pool of the cache's own, whose queued work finishes when the
        // cache is destroyed. Tests pass an executor that they drain by hand.
        FileWork fileWork;
    };

    // The cache in the device's persistent data folder; when it cannot start, the error is logged
    // and the run gets a SocketHttpCacheDummy.
    static std::unique_ptr<SocketHttpCacheInterface> GetCacheService();

    // Creates the folders, reads and maintains the index and rewrites it, and sends the orphaned
    // files to be deleted. Throws (std::system_error, std::invalid_argument) when the folder or the
    // index cannot be used. A damaged index is no such error: the records before the damage are
    // kept and the rest is dropped.
    explicit SocketHttpCache(Settings settings);
    ~SocketHttpCache() override;
    SocketHttpCache(const SocketHttpCache&) = delete;
    SocketHttpCache& operator=(const SocketHttpCache&) = delete;

    std::shared_ptr<const SocketHttpCacheEntity> TryGetCacheEntity(const SocketHttpCacheable& cacheable) override;
    void Store(const SocketHttpCacheable& cacheable, const HttpSocketResponse& response,
        std::string_view serializedResponse) override;
    void Remove(const SocketHttpCacheable& cacheable) override;

    // A body, a status from 200 to 399 other than 304, and "etag" or "expires".
    static bool IsCacheable(const HttpSocketResponse& response);
    // False for the identifiers of NOT_STORED_PREFIXES and for "".
    static bool MayStore(std::string_view identifier);

    std::uint64_t LastCacheIdx() const;
    const std::filesystem::path& CacheFolder() const;
    // Blocks until the file work handed out so far has run. For shutdown paths and tests; with
    // an executor of the test's own, only after the test has run that work.
    void WaitForFileWork();

private:
    struct Shared;

    void Load();
    void Post(std::function<void()> work);
    engine::DateTime Now() const;

    std::shared_ptr<Shared> _shared;
    std::shared_ptr<const engine::IClock> _clock;
    std::unique_ptr<engine::ThreadPool> _pool;
    FileWork _fileWork;
};

} // namespace vorlApp::core::caching
