// The response cache's start over an index file of any content, beside three valid entry files.
// Whatever the index holds, the cache starts, rewrites an index that reads back cleanly, and
// answers each lookup with an entry whose file decodes, or with a miss.
#include "FuzzSupport.h"

#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCache.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "core/caching/SocketHttpCacheIndex.h"
#include "core/caching/SocketHttpCacheable.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"

#include <filesystem>
#include <memory>
#include <set>

namespace {

using namespace vorlApp::core::caching;

// The lookup key for a plain string, so that identifiers taken from the index can be asked for as
// they are.
struct Identifier final : SocketHttpCacheable {
    explicit Identifier(std::string text) : _text(std::move(text)) {}
    std::string GetIdentifier() const override { return _text; }
    std::string _text;
};

// A small entry that decodes, written to every entry file, so a failed decoding can't be blamed on
// the file's content.
const char* const ENTRY = R"({"requestID":1,"statusCode":200,"headers":{"etag":"\"1\""},"response":""})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const auto dataFolder = fuzz::ScratchFolder() / "index";
    // Each input starts from an empty folder; files left by an earlier one would make the result
    // depend on the order of inputs.
    std::filesystem::remove_all(dataFolder);
    const auto cacheFolder = dataFolder / SocketHttpCache::SOCKET_CACHE_FOLDER;
    std::filesystem::create_directories(cacheFolder);
    for (const char* name : {"1", "2", "A"})
        engine::WriteFileAtomic(cacheFolder / name, ENTRY, 0600);
    engine::WriteFileAtomic(cacheFolder / SocketHttpCache::CACHE_INDEX, fuzz::Text(data, size), 0600);

    // The input is read by the same reader the cache uses, to learn which identifiers it could
    // rightly hold.
    const auto input = SocketHttpCacheIndex::Read(fuzz::Text(data, size));
    auto clock = std::make_shared<engine::ManualClock>();
    // File work runs at once on this thread, so the index is already on disk when it is read back
    // below.
    SocketHttpCache cache({.dataFolder = dataFolder, .clock = clock, .fileWork = [](auto work) { work(); }});

    auto rewritten = engine::ReadFile(cacheFolder / SocketHttpCache::CACHE_INDEX);
    if (!rewritten)
        fuzz::Fail("the cache left no index");
    const auto kept = SocketHttpCacheIndex::Read(*rewritten);
    if (kept.damagedAt)
        fuzz::Fail("the rewritten index is damaged");
    std::set<std::string> identifiers;
    for (const auto& record : input.records)
        identifiers.insert(record.identifier);
    // Only one direction is checked: the cache may drop records, but it must not make any up.
    for (const auto& record : kept.records) {
        if (!identifiers.count(record.identifier))
            fuzz::Fail("the rewritten index holds an identifier the old one did not");
    }
    // Every identifier of the input is looked up, dropped ones included. A null entity is a miss
    // and passes; a found one must have a file that decodes.
    for (const auto& identifier : identifiers) {
        auto entity = cache.TryGetCacheEntity(Identifier(identifier));
        if (entity && !entity->GetResponse())
            fuzz::Fail("a kept entry's file does not decode");
    }
    // Entry files are named in hexadecimal, so the highest one, A, is number 10. The last index
    // must be at least that, whatever the input says, or a new entry could overwrite a file
    // already there.
    if (cache.LastCacheIdx() < 10)
        fuzz::Fail("new entries could take the name of a file in the folder");
    return 0;
}
