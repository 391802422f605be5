/*
 * Tests the cache that keeps socket answers on disk, one file per answer plus an index. The
 * fixture supplies a temporary folder, a clock moved by hand and a queue for file work, so a test
 * decides when and in which order writes happen. Store takes a number at once and queues the
 * writing; the entry can be found only after its job has run. Opening a second cache on the same
 * folder plays a restart, which reads the index, drops unusable records and queues the deletion of
 * leftover files.
 */
#include "core/caching/SocketHttpCache.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include <fmt/format.h>
#include <sys/stat.h>

#include "core/caching/SocketHttpCacheDummy.h"
#include "core/caching/SocketHttpCacheIndex.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Iso8601.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Files.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using testing_support::CapturedLog;
using testing_support::TempDir;
using vorlApp::core::HttpSocketResponse;
using vorlApp::core::caching::SocketHttpCache;
using vorlApp::core::caching::SocketHttpCacheable;
using vorlApp::core::caching::SocketHttpCacheDummy;
using vorlApp::core::caching::SocketHttpCacheIndex;
using vorlApp::core::caching::SocketHttpCacheRecord;

// Stands for "no expiry" in the records below.
constexpr engine::DateTime MAX = SocketHttpCacheIndex::MAX_DATE_TIME;

engine::DateTime At(const char* iso)
{
    return *engine::ParseIso8601(iso);
}

// The smallest cacheable request: its identifier is the key, taken as given, including the empty
// one.
struct Request final : SocketHttpCacheable {
    explicit Request(std::string id) : identifier(std::move(id)) {}
    std::string GetIdentifier() const override { return identifier; }
    std::string identifier;
};

// File work that waits until the test runs it, in the order the test picks.
class ManualFileWork {
public:
    // The returned function holds a pointer to this object, which therefore has to outlive the
    // cache that uses it.
    SocketHttpCache::FileWork Executor()
    {
        return [this](std::function<void()> work) { jobs.push_back(std::move(work)); };
    }
    void RunAll()
    {
        // The queue is looked at again after each job, so work queued by a running job is run as
        // well.
        while (!jobs.empty())
            RunAt(0);
    }
    void RunAt(std::size_t index)
    {
        // The job is moved out and erased before it runs, because it may add to the queue while
        // running. An index past the end throws.
        auto work = std::move(jobs.at(index));
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(index));
        work();
    }
    // Public so that tests can see how many jobs wait, or that none was queued.
    std::deque<std::function<void()>> jobs;
};

// The body is compressed here, so callers pass plain text. An empty body leaves the response
// unset, which is how the case without a body is made.
HttpSocketResponse Answer(std::map<std::string, std::string> headers, std::string body = R"({"result":{}})",
    int status = 200)
{
    HttpSocketResponse answer;
    answer.requestID = 5;
    answer.statusCode = status;
    answer.headers = std::move(headers);
    if (!body.empty())
        answer.response = engine::GzipDeflate(body);
    return answer;
}

// Gives the JSON text of an answer, in the form that GetResponse can read back from the entry's
// file.
std::string Wire(const HttpSocketResponse& answer)
{
    return engine::Dump(engine::Json(answer));
}

// The mask removes the file type and keeps the permission bits, including setuid, setgid and
// sticky. If stat fails, the test is marked failed and the zeroed struct yields 0.
mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class SocketHttpCacheTest : public testing::Test {
protected:
    // Each call starts a new cache on the same folder, clock and queue. Tests release the old one
    // first when they act out a restart.
    std::unique_ptr<SocketHttpCache> Open()
    {
        return std::make_unique<SocketHttpCache>(
            SocketHttpCache::Settings{.dataFolder = dir.Path(), .clock = clock, .fileWork = work.Executor()});
    }
    std::filesystem::path Folder() const { return dir / SocketHttpCache::SOCKET_CACHE_FOLDER; }
    std::filesystem::path IndexPath() const { return Folder() / SocketHttpCache::CACHE_INDEX; }

    // Writes an index as an earlier run would have left it. The tail is added as raw bytes, so a
    // test can put a cut-off record behind complete ones. The helpers used here return an error
    // that is false on success, hence ASSERT_FALSE.
    void WriteIndex(const std::vector<SocketHttpCacheRecord>& records, std::string tail = {})
    {
        std::string bytes;
        for (const auto& record : records)
            SocketHttpCacheIndex::AppendRecord(bytes, record);
        ASSERT_FALSE(engine::EnsureDirectory(Folder(), 0700));
        ASSERT_FALSE(engine::WriteFileAtomic(IndexPath(), bytes + tail, 0600));
    }
    void PutFile(const std::string& name, const std::string& content = "{}")
    {
        ASSERT_FALSE(engine::EnsureDirectory(Folder(), 0700));
        ASSERT_FALSE(engine::WriteFileAtomic(Folder() / name, content, 0600));
    }
    // The index file must exist, as the result of the read is used unchecked. Damage fails the
    // calling test, so each use also checks that the file is well formed.
    std::vector<SocketHttpCacheRecord> IndexRecords() const
    {
        auto read = SocketHttpCacheIndex::Read(*engine::ReadFile(IndexPath()));
        EXPECT_FALSE(read.damagedAt);
        return read.records;
    }
    // Lists the names directly in the folder, subfolders included, so the expected sets must name
    // them too.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The age is counted back from the clock at the time of the call, so records made after the
    // clock has moved get other times.
    SocketHttpCacheRecord Record(std::string identifier, std::uint64_t idx, engine::TimeSpan age, std::string etag,
        engine::DateTime expires) const
    {
        return {std::move(identifier), idx, clock->UtcNow() - age, std::move(etag), expires};
    }

    TempDir dir;
    // Shared with the cache, so that advancing it in a test changes the time the cache sees.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(At("2024-03-10T12:00:00Z"));
    ManualFileWork work;
};

TEST_F(SocketHttpCacheTest, FirstStartCreatesAPrivateFolderWithAnEmptyIndex)
{
    auto cache = Open();
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    EXPECT_EQ(*engine::ReadFile(IndexPath()), "");
    EXPECT_EQ(ModeOf(IndexPath()), 0600u);
    EXPECT_EQ(cache->LastCacheIdx(), 0u);
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("action=getUser")));
    // Nothing was left over from an earlier run, so no deletion is queued.
    EXPECT_TRUE(work.jobs.empty());

    // A folder left wider by an older run is narrowed.
    cache.reset();
    std::filesystem::permissions(Folder(), std::filesystem::perms(0755));
    cache = Open();
    EXPECT_EQ(ModeOf(Folder()), 0700u);
}

TEST_F(SocketHttpCacheTest, StartKeepsUsableRecordsOnlyAndDeletesEveryOtherFile)
{
    // Each row sits at a limit of the start-up rules. An expiry equal to now is still good; one
    // second past it, only a tag saves the record. Without an expiry, age decides: exactly
    // MAX_ENTRY_AGE stays, and one microsecond more goes, tag or not. An empty identifier, a
    // missing file or a device list also drops the record.
    const struct {
        SocketHttpCacheRecord record;
        bool hasFile;
        bool kept;
    } cases[] = {
        {Record("fresh", 1, 1h, "", clock->UtcNow() + 1h), true, true},
        {Record("expiresNow", 2, 1h, "", clock->UtcNow()), true, true},
        {Record("expiredWithTag", 3, 1h, "\"t\"", clock->UtcNow() - 1s), true, true},
        {Record("expiredNoTag", 4, 1h, "", clock->UtcNow() - 1s), true, false},
        {Record("noExpiryAtCutOff", 5, SocketHttpCache::MAX_ENTRY_AGE, "", MAX), true, true},
        {Record("noExpiryTooOld", 6, SocketHttpCache::MAX_ENTRY_AGE + 1us, "\"t\"", MAX), true, false},
        {Record("", 7, 1h, "\"t\"", MAX), true, false},
        {Record("fileMissing", 8, 1h, "", MAX), false, false},
        {Record("action=getDevices&x=1", 9, 1h, "", MAX), true, false},
        // The same identifier twice: the higher index wins wherever it stands in the file.
        {Record("twice", 0x1B, 1h, "\"new\"", MAX), true, true},
        {Record("twice", 0x1A, 1h, "\"old\"", MAX), true, false},
        {Record("highestButDropped", 0x30, 1h, "", clock->UtcNow() - 1h), false, false},
    };
    std::vector<SocketHttpCacheRecord> records;
    std::set<std::string> keptFiles{SocketHttpCache::CACHE_INDEX};
    for (const auto& c : cases) {
        records.push_back(c.record);
        if (c.hasFile)
            PutFile(fmt::format("{:X}", c.record.cacheIdx));
        if (c.kept)
            keptFiles.insert(fmt::format("{:X}", c.record.cacheIdx));
    }
    WriteIndex(records);
    // None of these three belongs to a record. The two files must be deleted and the folder must
    // stay.
    PutFile("notes.txt");
    PutFile(".SocketCache.tmpAbc123");
    std::filesystem::create_directory(Folder() / "sub");

    auto cache = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.identifier + " " + std::to_string(c.record.cacheIdx));
        auto entity = cache->TryGetCacheEntity(Request(c.record.identifier));
        if (c.kept) {
            ASSERT_TRUE(entity);
            EXPECT_EQ(entity->cacheIdx(), c.record.cacheIdx);
            EXPECT_EQ(entity->lastAccess(), c.record.lastAccess);
            EXPECT_EQ(entity->etag(), c.record.etag);
            EXPECT_EQ(entity->expires(), c.record.expires);
        } else if (c.record.identifier != "twice") {
            EXPECT_FALSE(entity);
        }
    }
    EXPECT_EQ(cache->LastCacheIdx(), 0x30u) << "the highest index read, kept or not";

    // The index now holds the kept records alone, in index order.
    std::vector<std::uint64_t> indexed;
    for (const auto& record : IndexRecords())
        indexed.push_back(record.cacheIdx);
    // The order is by index and the rewrite is already done when the constructor returns, before a
    // queued job has run.
    EXPECT_EQ(indexed, (std::vector<std::uint64_t>{1, 2, 3, 5, 0x1B}));

    // Orphans go on a worker, one job for all of them; folders are left alone.
    EXPECT_EQ(work.jobs.size(), 1u);
    work.RunAll();
    // The folder was not in the set because the set was filled from the kept rows only.
    keptFiles.insert("sub");
    EXPECT_EQ(Files(), keptFiles);
}

TEST_F(SocketHttpCacheTest, DamagedIndexKeepsTheRecordsBeforeTheDamageAndIsRewritten)
{
    const auto first = Record("first", 1, 1h, "", MAX);
    const auto second = Record("second", 2, 1h, "\"t\"", MAX);
    // Twelve bytes hold the length, "third" and six of the eight index bytes. The number 3 can
    // thus be learned only from the file of that name, not from the index.
    const std::string cut = SocketHttpCacheIndex::Encode(Record("third", 3, 1h, "", MAX)).substr(0, 12);
    WriteIndex({first, second}, cut);
    PutFile("1");
    PutFile("2");
    PutFile("3");

    CapturedLog log;
    auto cache = Open();
    EXPECT_TRUE(cache->TryGetCacheEntity(Request("first")));
    EXPECT_TRUE(cache->TryGetCacheEntity(Request("second")));
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("third")));
    EXPECT_TRUE(log.Contains("is damaged at byte"));
    // The cut-off bytes are gone, and the two records in front of them are unchanged.
    EXPECT_EQ(IndexRecords(), (std::vector<SocketHttpCacheRecord>{first, second}));

    // The file of the lost record still holds its name until it is deleted, so new entries start
    // above it and never meet it.
    EXPECT_EQ(cache->LastCacheIdx(), 3u);
    cache->Store(Request("fourth"), Answer({{"etag", "\"4\""}}), "{}");
    // Runs both the deletion of the lost record's file "3" and the writing of entry 4.
    work.RunAll();
    EXPECT_EQ(Files(), (std::set<std::string>{SocketHttpCache::CACHE_INDEX, "1", "2", "4"}));
    EXPECT_EQ(IndexRecords().size(), 3u);
}

TEST_F(SocketHttpCacheTest, StoredAnswerBecomesVisibleOnceItsFileAndRecordAreWritten)
{
    auto cache = Open();
    const auto answer =
        Answer({{"etag", "\"abc\""}, {"expires", "Sun, 10 Mar 2024 13:00:00 GMT"}, {"x-server-in", "1"}});
    // The text as it came off the wire, member order and spacing included.
    const std::string text = " " + Wire(answer) + "\n";
    Request request("action=getRanking&page=2");

    cache->Store(request, answer, text);
    EXPECT_FALSE(cache->TryGetCacheEntity(request)) << "not before the worker has run";
    // The number is taken when Store is called, while the entry itself is still hidden.
    EXPECT_EQ(cache->LastCacheIdx(), 1u);
    // Moves the clock between offering and writing, so that the two possible times for lastAccess
    // differ by a minute.
    clock->Advance(60);
    work.RunAll();

    auto entity = cache->TryGetCacheEntity(request);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->Name(), "1");
    EXPECT_EQ(entity->etag(), "\"abc\"");
    EXPECT_EQ(entity->expires(), At("2024-03-10T13:00:00Z"));
    EXPECT_EQ(entity->lastAccess(), At("2024-03-10T12:00:00Z")) << "taken when the answer was offered";
    // Byte for byte the text passed to Store, including the outer blank and line break.
    EXPECT_EQ(*engine::ReadFile(Folder() / "1"), text);
    EXPECT_EQ(ModeOf(Folder() / "1"), 0600u);
    EXPECT_EQ(entity->GetResponse(), answer);
    EXPECT_EQ(IndexRecords(), (std::vector<SocketHttpCacheRecord>{{request.identifier, 1, At("2024-03-10T12:00:00Z"),
                                  "\"abc\"", At("2024-03-10T13:00:00Z")}}));

    // A new answer takes the old entry out at once; the new one shows when written.
    cache->Store(request, Answer({{"etag", "\"def\""}}), Wire(answer));
    // Between the two steps the request has no entry at all, so an outdated answer is not served
    // while the new one is being written.
    EXPECT_FALSE(cache->TryGetCacheEntity(request));
    work.RunAll();
    EXPECT_EQ(cache->TryGetCacheEntity(request)->cacheIdx(), 2u);
}

TEST_F(SocketHttpCacheTest, ExpiryComesFromTheExpiresHeaderOrIsTheLargestDateTime)
{
    // Both an HTTP date and ISO 8601 are understood; 14:00 at +01:00 is 13:00 UTC. A value that is
    // no date, such as "0" or an empty text, counts as no expiry and not as already expired.
    const struct {
        std::map<std::string, std::string> headers;
        engine::DateTime expires;
        std::string etag;
    } cases[] = {
        {{{"etag", "\"only\""}}, MAX, "\"only\""},
        {{{"expires", "Sun, 10 Mar 2024 13:00:00 GMT"}}, At("2024-03-10T13:00:00Z"), ""},
        {{{"expires", "2024-03-10T14:00:00+01:00"}}, At("2024-03-10T13:00:00Z"), ""},
        {{{"expires", "0"}}, MAX, ""},
        {{{"expires", ""}, {"etag", ""}}, MAX, ""},
    };
    auto cache = Open();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        // A separate identifier per row keeps the entries from replacing one another.
        Request request("action=get&n=" + std::to_string(n++));
        // The text is just "{}", so the expiry and the tag checked below can come only from the
        // answer's headers.
        cache->Store(request, Answer(c.headers), "{}");
        work.RunAll();
        auto entity = cache->TryGetCacheEntity(request);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->expires(), c.expires);
        EXPECT_EQ(entity->etag(), c.etag);
    }
}

TEST_F(SocketHttpCacheTest, LaterStoreWinsWhicheverWorkerFinishesFirst)
{
    auto cache = Open();
    Request request("action=getNews");
    const auto older = Answer({{"etag", "\"1\""}}, R"({"n":1})");
    const auto newer = Answer({{"etag", "\"2\""}}, R"({"n":2})");
    cache->Store(request, older, Wire(older));
    cache->Store(request, newer, Wire(newer));
    ASSERT_EQ(work.jobs.size(), 2u);
    // The second job, with the newer answer, runs first. The older one then finishes last and must
    // not take its place.
    work.RunAt(1);
    work.RunAt(0);
    auto entity = cache->TryGetCacheEntity(request);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->cacheIdx(), 2u);
    EXPECT_EQ(entity->GetResponse(), newer);

    // Both answers are in the index; the next start keeps the newer and deletes the older file.
    EXPECT_EQ(IndexRecords().size(), 2u);
    cache.reset();
    cache = Open();
    // The same identifier now stands in the index twice, and the higher number 2 decides.
    EXPECT_EQ(cache->TryGetCacheEntity(request)->cacheIdx(), 2u);
    EXPECT_EQ(cache->LastCacheIdx(), 2u);
    work.RunAll();
    EXPECT_EQ(Files(), (std::set<std::string>{SocketHttpCache::CACHE_INDEX, "2"}));
}

TEST_F(SocketHttpCacheTest, ConcurrentStoresOnThePoolNeverInterleaveIndexRecords)
{
    // No executor is given here, so the cache uses its own workers and the writes can overlap.
    auto cache = std::make_unique<SocketHttpCache>(SocketHttpCache::Settings{.dataFolder = dir.Path(), .clock = clock});
    constexpr int STORES = 64;
    for (int i = 0; i < STORES; ++i) {
        // Tag lengths run from 0 to 441 bytes in steps of 7, so the records differ in size and
        // mixed-up writes would break the format. The header with an empty tag is still enough to
        // be stored.
        const auto answer = Answer({{"etag", std::string(static_cast<std::size_t>(i * 7), 't')}});
        cache->Store(Request(i % 2 ? std::string("action=same") : "action=other&i=" + std::to_string(i)), answer,
            Wire(answer));
    }
    // The index must not be read before the last write is done.
    cache->WaitForFileWork();
    EXPECT_EQ(IndexRecords().size(), static_cast<std::size_t>(STORES));
    // Odd values of i share one identifier. The last of them, 63, is the 64th store and so has
    // number 64, which must win whatever order the workers finished in.
    EXPECT_EQ(cache->TryGetCacheEntity(Request("action=same"))->cacheIdx(), static_cast<std::uint64_t>(STORES));
}

TEST_F(SocketHttpCacheTest, AnswersThatAreNotCacheableLeaveTheStoredEntryAlone)
{
    auto cache = Open();
    Request request("action=getUser");
    cache->Store(request, Answer({{"etag", "\"kept\""}}), "{}");
    work.RunAll();

    // The statuses lie around the limits: 199 and 400 are just outside the range, and 304 is
    // refused although it lies within. The 500 row shows that an expires header does not make up
    // for the status.
    const struct {
        const char* name;
        HttpSocketResponse answer;
    } cases[] = {
        {"no body", Answer({{"etag", "\"x\""}}, "")},
        {"no etag or expires", Answer({{"x-server-in", "1"}})},
        {"304", Answer({{"etag", "\"x\""}}, "{}", 304)},
        {"199", Answer({{"etag", "\"x\""}}, "{}", 199)},
        {"400", Answer({{"etag", "\"x\""}}, "{}", 400)},
        {"500", Answer({{"expires", "Sun, 10 Mar 2024 13:00:00 GMT"}}, "{}", 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SocketHttpCache::IsCacheable(c.answer));
        cache->Store(request, c.answer, "{}");
        EXPECT_TRUE(work.jobs.empty());
        // A cacheable answer would have taken the old entry out at once; a refused one must leave
        // it in place.
        ASSERT_TRUE(cache->TryGetCacheEntity(request));
        EXPECT_EQ(cache->TryGetCacheEntity(request)->etag(), "\"kept\"");
    }
    // The upper end of the range: 399 is still accepted.
    EXPECT_TRUE(SocketHttpCache::IsCacheable(Answer({{"etag", "\"x\""}}, "{}", 399)));
}

TEST_F(SocketHttpCacheTest, AnswerWithoutIdentifierIsLoggedAndNotStored)
{
    auto cache = Open();
    CapturedLog log;
    EXPECT_NO_THROW(cache->Store(Request(""), Answer({{"etag", "\"x\""}}), "{}"));
    EXPECT_TRUE(log.Contains("identifier is empty"));
    // The mistake is reported by one warning and not by an exception.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(work.jobs.empty());
    // The refused answer has not used up a number.
    EXPECT_EQ(cache->LastCacheIdx(), 0u);
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("")));
}

TEST_F(SocketHttpCacheTest, DeviceListsWithLoginTokensAreNeverWritten)
{
    auto cache = Open();
    // The action is recognised with and without further parameters.
    for (const char* identifier : {"action=getDevices", "action=getDevices&page=1"}) {
        cache->Store(Request(identifier), Answer({{"etag", "\"x\""}}), R"({"token":"s3cr3t"})");
        EXPECT_FALSE(cache->TryGetCacheEntity(Request(identifier)));
    }
    // The refusal comes before work is queued, so the text with the token never reaches the disk.
    EXPECT_TRUE(work.jobs.empty());
    EXPECT_EQ(Files(), (std::set<std::string>{SocketHttpCache::CACHE_INDEX}));
}

TEST_F(SocketHttpCacheTest, UnreadableEntryYieldsNothingAndRemoveKeepsItFromComingBack)
{
    auto cache = Open();
    Request request("action=getMail");
    // Store does not look into the text, so the fault shows only when the entry is read.
    cache->Store(request, Answer({{"etag", "\"x\""}}), R"({"requestID":1,"response":"not base64!"})");
    work.RunAll();
    // The entity is kept past Remove below, so that its path and its reading can still be checked.
    auto entity = cache->TryGetCacheEntity(request);
    ASSERT_TRUE(entity);

    CapturedLog log;
    EXPECT_FALSE(entity->GetResponse());
    EXPECT_TRUE(log.Contains("SocketHttpCache/1 is damaged"));
    EXPECT_FALSE(log.Contains("not base64!")) << "the file's content is never quoted";

    cache->Remove(request);
    // The lookup fails right after Remove, before the file work has run.
    EXPECT_FALSE(cache->TryGetCacheEntity(request));
    work.RunAll();
    EXPECT_FALSE(std::filesystem::exists(entity->FilePath()));
    EXPECT_FALSE(entity->GetResponse()) << "a missing file is nothing, too";
    // A fresh start reads the folder again, and the removed entry must not return from it.
    cache.reset();
    EXPECT_FALSE(Open()->TryGetCacheEntity(request));
}

TEST_F(SocketHttpCacheTest, FailedWritesCacheNothingAndLeaveNoFile)
{
    auto cache = Open();
    // Something already holds the entry's name.
    std::filesystem::create_directory(Folder() / "1");
    CapturedLog log;
    cache->Store(Request("action=a"), Answer({{"etag", "\"x\""}}), "{}");
    work.RunAll();
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("action=a")));
    EXPECT_TRUE(log.Contains("entry 1 not stored"));

    // The index cannot be appended to: the written entry file goes again.
    std::filesystem::remove(IndexPath());
    // A folder in place of the index lets the entry file be written but not its record, which is
    // the second point of failure.
    std::filesystem::create_directory(IndexPath());
    cache->Store(Request("action=b"), Answer({{"etag", "\"x\""}}), "{}");
    work.RunAll();
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("action=b")));
    // This is entry 2: the failed first one has used up its number.
    EXPECT_TRUE(log.Contains("entry 2 not indexed"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "2"));
}

TEST(SocketHttpCacheService, FallsBackToTheDummyWhenTheCacheCannotStart)
{
    // Swaps the global device services and puts the old ones back in the destructor. This also
    // happens when a failed ASSERT leaves the test early, so later tests are not affected.
    struct Installed {
        explicit Installed(std::shared_ptr<engine::IDeviceServices> services)
            : previous(engine::DeviceServices::SetInstance(std::move(services)))
        {
        }
        ~Installed() { engine::DeviceServices::SetInstance(previous); }
        std::shared_ptr<engine::IDeviceServices> previous;
    };
    TempDir dir;
    auto services = std::make_shared<engine::FakeDeviceServices>(dir.Path());
    Installed installed(services);
    {
        // The inner block ends this cache before the data folder is changed.
        auto cache = SocketHttpCache::GetCacheService();
        EXPECT_TRUE(dynamic_cast<SocketHttpCache*>(cache.get()));
        EXPECT_TRUE(std::filesystem::is_directory(dir / SocketHttpCache::SOCKET_CACHE_FOLDER));
    }

    // The data folder is a file: nothing can be created below it.
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "file", "x"));
    // The cache folder would now have to lie below a plain file, so creating it must fail.
    services->SetPersistentDataPath(dir / "file");
    CapturedLog log;
    auto cache = SocketHttpCache::GetCacheService();
    auto* dummy = dynamic_cast<SocketHttpCacheDummy*>(cache.get());
    ASSERT_TRUE(dummy);
    EXPECT_TRUE(log.Contains("SocketHttpCache - cannot start"));
    // The dummy takes the same calls without an error and keeps nothing, so callers need no
    // special case.
    cache->Store(Request("action=a"), Answer({{"etag", "\"x\""}}), "{}");
    EXPECT_FALSE(cache->TryGetCacheEntity(Request("action=a")));
}

} // namespace
