// The files that outlive a run, against a writer killed at any moment: a child process writes the
// JSON store, the login record and the response cache in a loop until SIGKILL ends it; every later
// start reads the old or the new version, never a torn one, and the cache answers a hit with the
// answer stored for that request or misses. Also: the cache's index cut at every byte and entry
// files cut short.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/FileSerializer.h"
#include "core/DeviceIdentifier.h"
#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCache.h"
#include "core/caching/SocketHttpCacheEntity.h"
#include "core/caching/SocketHttpCacheIndex.h"
#include "core/storage/DeviceIdentifierStorage.h"
#include "engine/codec/Gzip.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using namespace vorlApp::core;
using namespace vorlApp::core::caching;

// The total over all shards: with four of them each does 250 kills.
constexpr int KILLS = 1000;
// The writer goes round these few requests, so each entry is replaced again and again, and a check
// can ask for all of them.
constexpr int IDENTIFIERS = 4;
const char* const STORE_FILE = "crash.data";

struct Request final : SocketHttpCacheable {
    explicit Request(int n) : identifier("action=getCrash&n=" + std::to_string(n)) {}
    std::string GetIdentifier() const override { return identifier; }
    std::string identifier;
};

// Every version names itself in each of its parts, so a torn mix of two shows.
engine::Json StoreVersion(int version)
{
    // The padding runs from 0 to 96 x 300 = 28800 characters and changes with each step of the
    // version, so successive files differ in length as well as in content. Version 1 has 300,
    // version 97 none.
    return {{"version", version}, {"pad", std::string(static_cast<std::size_t>(version % 97) * 300, 'p')},
        {"check", version * 7}};
}

// The same n and version give the same answer each time, so a check can rebuild the expected one
// from the two numbers it finds in a body.
HttpSocketResponse Answer(int n, int version)
{
    HttpSocketResponse answer;
    answer.requestID = version;
    answer.statusCode = 200;
    answer.headers = {{"etag", "\"" + std::to_string(version) + "\""}};
    answer.response = engine::GzipDeflate(
        engine::Dump(engine::Json{{"result", {{"n", n}, {"version", version}, {"pad", std::string(2000, 'a')}}}}));
    return answer;
}

class CrashSafeFiles : public testing::Test {
protected:
    // Both settings are process-wide. The cache lives directly under the temp folder, the store
    // and the login record in its data subfolder.
    void SetUp() override
    {
        device->SetPersistentDataPath(dir.Path());
        previous = engine::DeviceServices::SetInstance(device);
        FileSerializer<>::SetStoragePath(dir / "data");
    }
    // Runs before the fixture's members are destroyed, so nothing points at the temp folder any
    // more when it goes.
    void TearDown() override
    {
        FileSerializer<>::SetStoragePath({});
        engine::DeviceServices::SetInstance(previous);
    }

    // By default file jobs run inline, so whatever Store writes is on disk when it returns and the
    // checks need no waiting. An empty function leaves the work to the cache's own threads.
    std::unique_ptr<SocketHttpCache> OpenCache(SocketHttpCache::FileWork work = [](auto job) { job(); })
    {
        return std::make_unique<SocketHttpCache>(
            SocketHttpCache::Settings{.dataFolder = dir.Path(), .clock = clock, .fileWork = std::move(work)});
    }

    // What the child does until it is killed: the three writers, over and over, the cache on its
    // own worker threads as in a run.
    [[noreturn]] void WriteForever(int firstVersion)
    {
        auto cache = OpenCache({});
        auto storage = std::make_shared<DeviceIdentifierStorage>(DeviceIdentifierStorage::Read());
        DeviceIdentifier identifier(DeviceIdentifier::UdidType::OWN_RANDOM, "crash-udid", storage);
        // The loop has no exit: a writer that ends in any way but by SIGKILL fails the test.
        for (int version = firstVersion;; ++version) {
            FileSerializer<>::SaveJson(STORE_FILE, StoreVersion(version));
            // The token is new in each round, as an unchanged one would not be written and the
            // record would hardly ever be caught in the middle of a write.
            identifier.MaybeUpdate("token-" + std::to_string(version));
            const int n = version % IDENTIFIERS;
            const auto answer = Answer(n, version);
            cache->Store(Request(n), answer, engine::Dump(engine::Json(answer)));
        }
    }

    void CheckWhatANewStartReads(int kill)
    {
        SCOPED_TRACE(kill);
        // The test saves version 0 before the first kill, so a missing file here can't mean that
        // nothing had been written yet.
        auto stored = FileSerializer<>::LoadJson(STORE_FILE);
        ASSERT_TRUE(stored) << "the store lost its file";
        const int version = stored->at("version").get<int>();
        ASSERT_EQ(*stored, StoreVersion(version)) << "a torn store file";

        const auto record = DeviceIdentifierStorage::Read();
        ASSERT_EQ(record.token.rfind("token-", 0), 0u) << "the login record lost its token";
        ASSERT_EQ(record.udid, "crash-udid");

        // The store and the login record share this folder, so one interrupted write of each may
        // leave a temporary file. The limit stays 2 after hundreds of kills, so leftovers must not
        // add up.
        std::size_t leftovers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
            leftovers += entry.path().filename().string().find(".tmp") != std::string::npos ? 1 : 0;
        ASSERT_LE(leftovers, 2u) << "interrupted writes pile up";

        std::unique_ptr<SocketHttpCache> cache;
        ASSERT_NO_THROW(cache = OpenCache()) << "the cache would be disabled";
        for (int n = 0; n < IDENTIFIERS; ++n) {
            // No entity and an entity without a readable response both count as a miss, which a
            // kill may cause. Only a wrong hit is a failure.
            auto entity = cache->TryGetCacheEntity(Request(n));
            if (!entity)
                continue;
            auto response = entity->GetResponse();
            if (!response)
                continue; // a miss: the link asks the server
            auto body = engine::ParseJson(*response->GetDecompressedResponse());
            ASSERT_TRUE(body);
            // Any version of the right request will do, so the body itself says which one to
            // expect. The request number is checked first, since an answer filed under the wrong
            // request would be whole and still wrong.
            const auto& result = body->at("result");
            ASSERT_EQ(result.at("n").get<int>(), n) << "a hit with another request's answer";
            ASSERT_EQ(*response, Answer(n, result.at("version").get<int>())) << "a torn answer";
        }
    }

    // SIGKILL ends the process but not the system, so what the writer had already handed to the
    // kernel stays readable and no real disk is needed.
    testing_support::TempDir dir{testing_support::TempDir::MemoryBacked()};
    std::shared_ptr<engine::FakeDeviceServices> device = std::make_shared<engine::FakeDeviceServices>();
    std::shared_ptr<engine::IDeviceServices> previous;
    // No test here moves this clock, so an entry's age plays no part in a miss.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

// The thousand kills in four shards that run side by side, each in a folder of its own.
constexpr int SHARDS = 4;
class CrashKills : public CrashSafeFiles, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Shards, CrashKills, testing::Range(0, SHARDS));

TEST_P(CrashKills, AWriterKilledAnywhereLeavesTheOldOrTheNewVersion)
{
    const int shard = GetParam();
    testing_support::CapturedLog log;
    // The old version every kill may fall back to.
    ASSERT_TRUE(FileSerializer<>::SaveJson(STORE_FILE, StoreVersion(0)));
    {
        // Starts from an empty record, so token-0 counts as a change and is written.
        auto storage = std::make_shared<DeviceIdentifierStorage>();
        ASSERT_TRUE(DeviceIdentifier(DeviceIdentifier::UdidType::OWN_RANDOM, "crash-udid", storage).MaybeUpdate("token-0"));
    }
    // The writers come from a small process forked now: forking this one gets slower as its memory
    // grows (under ASan by tens of milliseconds), which would make the kills the test's whole time.
    int commands[2];
    // The first pipe carries the number of each kill to the spawner. The second brings back two
    // values for each, in this order: the writer's pid, then its exit status.
    int reports[2];
    ASSERT_EQ(::pipe(commands), 0);
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t spawner = ::fork();
    ASSERT_GE(spawner, 0);
    // The spawner has to close its copy of the command pipe's write end: its read sees the end of
    // input only when no write end is left open, and that is what ends its loop.
    if (spawner == 0) {
        ::close(commands[1]);
        ::close(reports[0]);
        int kill = 0;
        while (::read(commands[0], &kill, sizeof kill) == sizeof kill) {
            // WriteForever never returns, so the child can't fall through into the spawner's code.
            // Its versions start at 1, 1001, 2001 and so on, which keeps the runs of successive
            // writers apart.
            const pid_t child = ::fork();
            if (child == 0)
                WriteForever(1 + kill * 1000);
            int status = 0;
            // The pid has to go out before waitpid: the test needs it to kill the writer, and
            // waitpid blocks until that has happened.
            [[maybe_unused]] auto written = ::write(reports[1], &child, sizeof child);
            ::waitpid(child, &status, 0);
            written = ::write(reports[1], &status, sizeof status);
        }
        ::_exit(0);
    }
    ::close(commands[0]);
    ::close(reports[1]);

    // A fixed seed gives each shard the same delays in every run, and adding the shard number
    // gives the shards different ones.
    std::mt19937 random(20261226 + shard);
    // Up to 4 ms: a short delay can hit the writer before its first write, a longer one somewhere
    // in its later rounds.
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    // Shard 1 takes kills 250 to 499, for example, so the kill numbers of the shards don't
    // overlap.
    for (int kill = shard * KILLS / SHARDS; kill < (shard + 1) * KILLS / SHARDS; ++kill) {
        pid_t child = -1;
        int status = 0;
        ASSERT_EQ(::write(commands[1], &kill, sizeof kill), ssize_t(sizeof kill));
        ASSERT_EQ(::read(reports[0], &child, sizeof child), ssize_t(sizeof child));
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        // Waits until the spawner has reaped the writer. Without this the writer could still be
        // changing files while they are checked.
        ASSERT_EQ(::read(reports[0], &status, sizeof status), ssize_t(sizeof status));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        CheckWhatANewStartReads(kill);
        // An ASSERT inside the check returns only from the check, so the loop has to look for the
        // failure itself. Breaking out, rather than returning, still closes the pipes and reaps
        // the spawner.
        if (HasFatalFailure())
            break;
    }
    ::close(commands[1]);
    ::close(reports[0]);
    ::waitpid(spawner, nullptr, 0);
}

TEST_F(CrashSafeFiles, AnIndexCutAtAnyByteIsRebuiltAndNeverGivesAWrongAnswer)
{
    testing_support::CapturedLog log;
    std::string index;
    {
        auto cache = OpenCache();
        for (int n = 0; n < IDENTIFIERS; ++n) {
            const auto answer = Answer(n, n + 1);
            cache->Store(Request(n), answer, engine::Dump(engine::Json(answer)));
        }
        // Read while the cache is still open: the file work ran inline, so the index already lists
        // all four entries.
        index = *engine::ReadFile(dir / SocketHttpCache::SOCKET_CACHE_FOLDER / SocketHttpCache::CACHE_INDEX);
    }
    const auto cacheFolder = dir / SocketHttpCache::SOCKET_CACHE_FOLDER;
    std::vector<std::pair<std::string, std::string>> entries; // name, content
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder))
        if (entry.path().filename() != SocketHttpCache::CACHE_INDEX)
            entries.emplace_back(entry.path().filename().string(), *engine::ReadFile(entry.path()));
    ASSERT_EQ(entries.size(), std::size_t(IDENTIFIERS));

    // Goes from an empty index up to and including the whole one.
    for (std::size_t cut = 0; cut <= index.size(); ++cut) {
        SCOPED_TRACE(cut);
        // Each round starts from the full set of entries, because the round before emptied the
        // folder and may have changed some of them.
        for (const auto& [name, content] : entries)
            ASSERT_FALSE(engine::WriteFileAtomic(cacheFolder / name, content, 0600));
        ASSERT_FALSE(engine::WriteFileAtomic(cacheFolder / SocketHttpCache::CACHE_INDEX, index.substr(0, cut), 0600));
        std::unique_ptr<SocketHttpCache> cache;
        ASSERT_NO_THROW(cache = OpenCache());
        // Read straight from disk before anything is stored, so opening the cache must have
        // repaired the index by itself.
        const auto rebuilt = SocketHttpCacheIndex::Read(
            *engine::ReadFile(cacheFolder / SocketHttpCache::CACHE_INDEX));
        EXPECT_FALSE(rebuilt.damagedAt) << "the index is rewritten whole";
        for (int n = 0; n < IDENTIFIERS; ++n) {
            auto entity = cache->TryGetCacheEntity(Request(n));
            // A cut index may lose entries, so a miss passes at every length; a hit must match to
            // the last field.
            if (auto response = entity ? entity->GetResponse() : std::nullopt) {
                ASSERT_EQ(*response, Answer(n, n + 1));
            }
        }
        // Still a working cache: a new answer lands next to whatever survived.
        const auto fresh = Answer(0, 99);
        // Request 0 may have survived with version 1. From here on the lookup has to give version
        // 99 instead.
        cache->Store(Request(0), fresh, engine::Dump(engine::Json(fresh)));
        auto entity = cache->TryGetCacheEntity(Request(0));
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->GetResponse(), fresh);
        // Closed before the folder is emptied, so no open cache is left working on files that are
        // being removed.
        cache.reset();
        for (const auto& entry : std::filesystem::directory_iterator(cacheFolder))
            std::filesystem::remove(entry.path());
    }
}

TEST_F(CrashSafeFiles, AnEntryCutShortIsAMissNeverAWrongAnswer)
{
    testing_support::CapturedLog log;
    auto cache = OpenCache();
    const auto answer = Answer(1, 5);
    const std::string text = engine::Dump(engine::Json(answer));
    cache->Store(Request(1), answer, text);
    auto entity = cache->TryGetCacheEntity(Request(1));
    ASSERT_TRUE(entity);
    // The cuts run from an empty file to one that lacks only its last byte. The entity is fetched
    // once, and GetResponse has to read the file anew on each call to notice the change.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        ASSERT_FALSE(engine::WriteFileAtomic(entity->FilePath(), std::string_view(text).substr(0, cut), 0600));
        EXPECT_EQ(entity->GetResponse(), std::nullopt) << cut;
    }
    ASSERT_FALSE(engine::WriteFileAtomic(entity->FilePath(), text, 0600));
    // With the whole text back the same entity hits again, so earlier misses are not remembered.
    EXPECT_EQ(entity->GetResponse(), answer);
}

} // namespace
