/*
 * Keeps HTTP answers as one file per entry, an index file with a record for each, and a map in
 * memory from identifier to entity. The constructor loads the index, drops what is stale and
 * rewrites it. Store takes the next index on the caller's thread and posts the writing; only when
 * file and record are both written does the worker put the entity into the map, where
 * TryGetCacheEntity finds it. Posted jobs hold the shared state rather than the cache object, and
 * each lock in it covers its own part.
 */
#include "core/caching/SocketHttpCache.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/caching/SocketHttpCacheDummy.h"
#include "core/caching/SocketHttpCacheIndex.h"
#include "engine/codec/HttpDate.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/ThreadPool.h"

namespace vorlApp::core::caching {
namespace {

// Owner-only access: the folder and its files are closed to group and others.
constexpr mode_t FOLDER_MODE = 0700;
constexpr mode_t FILE_MODE = 0600;
constexpr std::size_t WORKER_THREADS = 2;

using Entity = std::shared_ptr<const SocketHttpCacheEntity>;

// The entry index a file name stands for, when it is one of ours (upper-case hexadecimal
// without leading zeros).
std::optional<std::uint64_t> EntryIndexOf(std::string_view name)
{
    // Sixteen hexadecimal digits fill exactly 64 bits, so the parse below cannot overflow. "1F"
    // gives 31, while "01F", "1f" and "0" are refused; Store never hands out 0, as it counts up
    // before use.
    if (name.empty() || name.size() > 16 || name[0] == '0')
        return std::nullopt;
    for (char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return std::nullopt;
    }
    std::uint64_t value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value, 16);
    return value;
}

// The inverse of EntryIndexOf: 31 gives "1F". Load matches records to files by this name, so the
// two must change together.
std::string HexName(std::uint64_t idx)
{
    return fmt::format("{:X}", idx);
}

std::system_error FolderError(std::error_code error, std::string_view what, const std::filesystem::path& path)
{
    return std::system_error(error, fmt::format("{} {}", what, path.string()));
}

} // namespace

// What the workers share with the cache: it outlives the cache while work is queued.
struct SocketHttpCache::Shared {
    std::filesystem::path cacheFolder;
    std::filesystem::path indexPath;

    std::mutex cacheLock; // guards `cache` and `lastCacheIdx`
    std::unordered_map<std::string, Entity> cache;
    // Grows with each store, so of two entries for one identifier the higher index is the later
    // one.
    std::uint64_t lastCacheIdx = 0;

    // Kept apart from cacheLock so that lookups need not wait for a disk write.
    std::mutex appendLock; // one index append at a time

    std::mutex workLock;
    std::condition_variable workDone;
    // Jobs posted and not yet finished, guarded by `workLock`.
    std::size_t pendingWork = 0;

    void WriteEntry(const std::string& identifier, const Entity& entity, const std::string& text);
    void DeleteFiles(const std::vector<std::string>& names);
};

// Runs as a posted job. The order is file, index record, map: a crash after the first step leaves
// a file without a record, which Load deletes, and a lookup never meets an entry whose file is
// still being written.
void SocketHttpCache::Shared::WriteEntry(const std::string& identifier, const Entity& entity, const std::string& text)
{
    const auto file = entity->FilePath();
    if (auto error = engine::WriteNewFile(file, text, FILE_MODE)) {
        Debug::LogWarning(fmt::format("SocketHttpCache - entry {} not stored: {}", entity->Name(), error.message()));
        return;
    }
    const std::string record = SocketHttpCacheIndex::Encode(
        {identifier, entity->cacheIdx(), entity->lastAccess(), entity->etag(), entity->expires()});
    std::error_code error;
    {
        std::lock_guard lock(appendLock);
        error = engine::AppendToFile(indexPath, record, FILE_MODE);
    }
    if (error) {
        Debug::LogWarning(fmt::format("SocketHttpCache - entry {} not indexed: {}", entity->Name(), error.message()));
        // No record names this file now, so it goes too; if that also fails, the next Load treats
        // it as an orphan.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return;
    }
    std::lock_guard lock(cacheLock);
    // A new identifier gets an empty slot here. With two workers, store 8 may finish before store
    // 7 of the same identifier; 7 then finds 8 in the slot and leaves it.
    auto& slot = cache[identifier];
    // A later store of the same identifier may have finished first; it holds the newer answer.
    if (!slot || slot->cacheIdx() < entity->cacheIdx())
        slot = entity;
}

void SocketHttpCache::Shared::DeleteFiles(const std::vector<std::string>& names)
{
    // One failure does not stop the rest; a file left over is met again at the next start.
    for (const auto& name : names) {
        std::error_code error;
        // A file that is already gone is no error here, so it brings no warning.
        std::filesystem::remove(cacheFolder / name, error);
        if (error)
            Debug::LogWarning(fmt::format("SocketHttpCache - cannot delete {}: {}", name, error.message()));
    }
}

// The caller gets a cache object even when the folder or the index cannot be used: a
// std::exception thrown while starting leads to the dummy.
std::unique_ptr<SocketHttpCacheInterface> SocketHttpCache::GetCacheService()
{
    try {
        const auto dataFolder = engine::DeviceServices::Instance().PersistentDataPath();
        return std::make_unique<SocketHttpCache>(Settings{.dataFolder = dataFolder});
    } catch (const std::exception& e) {
        Debug::LogException("SocketHttpCache - cannot start, answers are not cached in this run", e);
        return std::make_unique<SocketHttpCacheDummy>();
    }
}

SocketHttpCache::SocketHttpCache(Settings settings)
    : _shared(std::make_shared<Shared>())
    , _clock(std::move(settings.clock))
    , _fileWork(std::move(settings.fileWork))
{
    if (settings.dataFolder.empty())
        throw std::invalid_argument("SocketHttpCache: no persistent data folder");
    _shared->cacheFolder = settings.dataFolder / SOCKET_CACHE_FOLDER;
    _shared->indexPath = _shared->cacheFolder / CACHE_INDEX;
    if (auto error = engine::EnsureDirectory(settings.dataFolder, FOLDER_MODE))
        throw FolderError(error, "cannot create", settings.dataFolder);
    if (auto error = engine::EnsureDirectory(_shared->cacheFolder, FOLDER_MODE, engine::ExistingFolder::Tighten))
        throw FolderError(error, "cannot create", _shared->cacheFolder);
    // Must be set before Load, which may already post the deletion of orphans. A runner given in
    // the settings replaces the pool.
    if (!_fileWork) {
        _pool = std::make_unique<engine::ThreadPool>(WORKER_THREADS);
        _fileWork = [pool = _pool.get()](std::function<void()> work) { pool->Post(std::move(work)); };
    }
    Load();
}

SocketHttpCache::~SocketHttpCache() = default;

// Brings folder, index and map into agreement: records that are too old, expired or without a file
// are dropped, the index is rewritten from the rest, and files that no kept record names are
// deleted.
void SocketHttpCache::Load()
{
    Shared& shared = *_shared;

    // Starts with the names found in the folder; the kept records take theirs out below, and what
    // remains are the orphans.
    std::set<std::string> files;
    std::uint64_t highestFileIdx = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shared.cacheFolder)) {
        // Looks at a link itself, so a link to a folder is listed like a file and not skipped.
        if (entry.symlink_status().type() == std::filesystem::file_type::directory)
            continue;
        std::string name = entry.path().filename().string();
        if (name == CACHE_INDEX)
            continue;
        // A foreign name counts as 0 and raises nothing. With "1F" as the highest file and no
        // higher index record, the next store gets 32 and the file "20".
        highestFileIdx = std::max(highestFileIdx, EntryIndexOf(name).value_or(0));
        files.insert(std::move(name));
    }

    // Read once, so that age and expiry are judged at the same moment.
    const engine::DateTime now = Now();
    const engine::DateTime cutOff = now - MAX_ENTRY_AGE;

    // A missing index is normal at the first start and counts as empty. Any other read error must
    // throw: taken as empty, it would get the index overwritten and the entry files deleted as
    // orphans.
    auto bytes = engine::ReadFile(shared.indexPath);
    if (!bytes && bytes.Error() != std::errc::no_such_file_or_directory)
        throw FolderError(bytes.Error(), "cannot read", shared.indexPath);
    const std::string content = bytes ? std::move(*bytes) : std::string();
    auto index = SocketHttpCacheIndex::Read(content);
    if (index.damagedAt) {
        Debug::LogWarning(fmt::format("SocketHttpCache - the index {} is damaged at byte {} of {}; the {} records before "
                                      "it are kept and the index is rebuilt from them",
            shared.indexPath.string(), *index.damagedAt, content.size(), index.records.size()));
    }

    std::unordered_map<std::string, SocketHttpCacheRecord> kept;
    for (auto& record : index.records) {
        // An expired answer stays only if it has an etag, with which the server can still confirm
        // it. MayStore is asked again, so a prefix added to the list later also removes entries
        // stored before.
        const bool keep = record.lastAccess >= cutOff
            && (record.expires >= now || record.expires == SocketHttpCacheIndex::MAX_DATE_TIME || !record.etag.empty())
            && MayStore(record.identifier) && files.count(HexName(record.cacheIdx)) != 0;
        if (!keep)
            continue;
        // The record is passed as a copy, so it is still whole for the assignment below. Of
        // records 7 and 8 for one identifier, 8 stays whichever comes first; file 7 then becomes
        // an orphan.
        auto [it, inserted] = kept.try_emplace(record.identifier, record);
        if (!inserted && it->second.cacheIdx < record.cacheIdx)
            it->second = std::move(record);
    }

    std::vector<SocketHttpCacheRecord> survivors;
    survivors.reserve(kept.size());
    for (auto& [identifier, record] : kept)
        survivors.push_back(std::move(record));
    // The hash map has no order of its own; this puts the records back in the order of their
    // stores.
    std::sort(survivors.begin(), survivors.end(),
        [](const auto& a, const auto& b) { return a.cacheIdx < b.cacheIdx; });

    // The map is filled without cacheLock because the constructor is still running and no job has
    // been posted.
    std::string rewritten;
    for (const auto& record : survivors) {
        SocketHttpCacheIndex::AppendRecord(rewritten, record);
        files.erase(HexName(record.cacheIdx));
        shared.cache.emplace(record.identifier,
            std::make_shared<const SocketHttpCacheEntity>(
                shared.cacheFolder, record.cacheIdx, record.lastAccess, record.etag, record.expires));
    }
    // Written before any orphan is deleted: a stop in between leaves only surplus files, which the
    // next start finds again.
    if (auto error = engine::WriteFileAtomic(shared.indexPath, rewritten, FILE_MODE))
        throw FolderError(error, "cannot write", shared.indexPath);

    // A file of ours that no record names (written before a crash, or behind a damaged index)
    // still holds its name until the worker deletes it: new entries start above it.
    shared.lastCacheIdx = std::max(index.highestIdx, highestFileIdx);

    if (!files.empty()) {
        std::vector<std::string> orphans(files.begin(), files.end());
        Post([shared = _shared, orphans = std::move(orphans)] { shared->DeleteFiles(orphans); });
    }
}

// Null also while a store of this identifier is still being written. Age and expiry are not tested
// here. The entity stays valid for the caller after Remove or a newer Store, but its file may be
// gone.
std::shared_ptr<const SocketHttpCacheEntity> SocketHttpCache::TryGetCacheEntity(const SocketHttpCacheable& cacheable)
{
    const std::string identifier = cacheable.GetIdentifier();
    if (identifier.empty())
        return nullptr;
    std::lock_guard lock(_shared->cacheLock);
    auto it = _shared->cache.find(identifier);
    return it == _shared->cache.end() ? nullptr : it->second;
}

// Checks and numbering happen on the caller's thread; the disk work is posted.
void SocketHttpCache::Store(
    const SocketHttpCacheable& cacheable, const HttpSocketResponse& response, std::string_view serializedResponse)
{
    if (!IsCacheable(response))
        return;
    std::string identifier = cacheable.GetIdentifier();
    if (identifier.empty()) {
        // Only answers to GET requests should carry these headers; the answer is still handed on.
        Debug::LogWarning("SocketHttpCache.Store - identifier is empty: an answer with \"etag\" or \"expires\" to a "
                          "request without identifier is not stored");
        return;
    }
    if (!MayStore(identifier)) {
        VORL_DEBUG_LOG("SocketHttpCache.Store - this answer is never stored");
        return;
    }

    std::string etag;
    if (auto it = response.headers.find("etag"); it != response.headers.end())
        etag = it->second;
    // A missing or unreadable date becomes MAX_DATE_TIME, which Load takes as not expired.
    engine::DateTime expires = SocketHttpCacheIndex::MAX_DATE_TIME;
    if (auto it = response.headers.find("expires"); it != response.headers.end())
        expires = engine::ParseHttpDate(it->second).value_or(SocketHttpCacheIndex::MAX_DATE_TIME);

    std::uint64_t idx = 0;
    {
        std::lock_guard lock(_shared->cacheLock);
        // The old answer leaves the map at once, so until the new one is written a lookup finds
        // nothing instead of outdated content. The index is taken under the same lock, so a later
        // store always has the higher one, as WriteEntry's comparison requires.
        _shared->cache.erase(identifier);
        idx = ++_shared->lastCacheIdx;
    }
    auto entity =
        std::make_shared<const SocketHttpCacheEntity>(_shared->cacheFolder, idx, Now(), std::move(etag), expires);
    // Posted outside cacheLock: a runner that works at once would enter WriteEntry, which locks
    // the same mutex again. The text is copied because the caller's view may end before the job
    // runs.
    Post([shared = _shared, identifier = std::move(identifier), entity = std::move(entity),
             text = std::string(serializedResponse)] { shared->WriteEntry(identifier, entity, text); });
}

void SocketHttpCache::Remove(const SocketHttpCacheable& cacheable)
{
    const std::string identifier = cacheable.GetIdentifier();
    if (identifier.empty())
        return;
    // Holds the entity beyond the locked block, as its name is needed for the job.
    Entity removed;
    {
        std::lock_guard lock(_shared->cacheLock);
        auto it = _shared->cache.find(identifier);
        if (it == _shared->cache.end())
            return;
        removed = std::move(it->second);
        _shared->cache.erase(it);
    }
    // Without its file the record is dropped at the next start.
    Post([shared = _shared, name = removed->Name()] { shared->DeleteFiles({name}); });
}

// A 304 has no body of its own and only confirms an answer already held, so it is left out. A 200
// with a body and just "expires" passes; a 404 with an etag does not.
bool SocketHttpCache::IsCacheable(const HttpSocketResponse& response)
{
    return !response.response.empty() && response.statusCode >= 200 && response.statusCode <= 399
        && response.statusCode != 304
        && (response.headers.count("etag") != 0 || response.headers.count("expires") != 0);
}

// Asked by both Store and Load, so both follow the same list; a match at the start of the
// identifier is enough to refuse it.
bool SocketHttpCache::MayStore(std::string_view identifier)
{
    if (identifier.empty())
        return false;
    return std::none_of(NOT_STORED_PREFIXES.begin(), NOT_STORED_PREFIXES.end(),
        [identifier](std::string_view prefix) { return identifier.starts_with(prefix); });
}

// Counts stores that are still waiting or whose writing failed, so it can be ahead of the entries
// in the map.
std::uint64_t SocketHttpCache::LastCacheIdx() const
{
    std::lock_guard lock(_shared->cacheLock);
    return _shared->lastCacheIdx;
}

const std::filesystem::path& SocketHttpCache::CacheFolder() const
{
    // Set in the constructor and not changed afterwards, so no lock is taken. The reference is
    // good only as long as the shared state lives.
    return _shared->cacheFolder;
}

// Blocks until no job is pending, including jobs posted during the wait. A job must not call it:
// its own count would still be open and the wait would not end.
void SocketHttpCache::WaitForFileWork()
{
    std::unique_lock lock(_shared->workLock);
    _shared->workDone.wait(lock, [this] { return _shared->pendingWork == 0; });
}

void SocketHttpCache::Post(std::function<void()> work)
{
    {
        // Counted before the job is handed over; otherwise it could finish first and take the
        // unsigned count below zero. The lock is released before the hand-over, as a runner that
        // works at once takes it again.
        std::lock_guard lock(_shared->workLock);
        ++_shared->pendingWork;
    }
    _fileWork([shared = _shared, work = std::move(work)] {
        // Whatever the job throws ends here, so the count below is lowered after a failure too and
        // WaitForFileWork can return.
        try {
            work();
        } catch (...) {
            engine::LogCurrentException("SocketHttpCache file work");
        }
        {
            std::lock_guard lock(shared->workLock);
            --shared->pendingWork;
        }
        shared->workDone.notify_all();
    });
}

engine::DateTime SocketHttpCache::Now() const
{
    // The clock from the settings wins. Load already calls this, so without one the app's device
    // clock must be usable when the cache is constructed.
    return _clock ? _clock->UtcNow() : App::DeviceClock().UtcNow();
}

} // namespace vorlApp::core::caching
