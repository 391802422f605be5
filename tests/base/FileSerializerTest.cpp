/*
 * Checks how FileSerializer stores records as JSON files and what it does with files it can't use.
 * The storage path is static state shared by the serializers, so the fixture points it into a
 * temporary folder before each test and resets it afterwards. The tests put raw files there or let
 * the serializer write, then compare contents, access modes, file names and log lines. Failures
 * show up as an empty result or false, never as an exception reaching the caller.
 */
#include "base/FileSerializer.h"

#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

#include "base/Debug.h"
#include "engine/platform/Files.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using testing_support::CapturedLog;
using testing_support::TempDir;
using vorlApp::core::FileSerializer;

// The defaults differ from the values the tests store, so a member that was not read can be told
// from one that was.
struct Record {
    std::string name = "none";
    int level = 1;
};
void to_json(engine::Json& json, const Record& r)
{
    // The saved text is compared character by character with name before level, so swapping the
    // members here would break that test.
    json = engine::Json{{"name", r.name}, {"level", r.level}};
}
void from_json(const engine::Json& json, Record& r)
{
    engine::ReadInto(json, "name", r.name);
    engine::ReadInto(json, "level", r.level);
}

mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits, so a plain private file compares equal to 0600.
    return st.st_mode & 07777;
}

class FileSerializerTest : public testing::Test {
protected:
    void SetUp() override { FileSerializer<>::SetStoragePath(folder); }
    void TearDown() override { FileSerializer<>::SetStoragePath({}); }
    // Writes past the serializer, so a test can supply content that Save would not produce. Both
    // engine calls return something that is true on failure, hence ASSERT_FALSE. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Put(const std::string& name, const std::string& content)
    {
        ASSERT_FALSE(engine::EnsureDirectory(folder, 0700));
        ASSERT_FALSE(engine::WriteFileAtomic(folder / name, content));
    }
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        // Lists the folder without descending, subfolders included, and the iterator throws if the
        // folder doesn't exist.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDir dir;
    // Must stay declared after dir, since members are initialized in order of declaration and this
    // one is built from it.
    std::filesystem::path folder = dir / "data";
};

TEST_F(FileSerializerTest, LoadGivesNothingQuietlyForMissingEmptyAndNull)
{
    CapturedLog log;
    EXPECT_FALSE(FileSerializer<Record>().Load("missing.data"));
    Put("empty.data", "");
    Put("blank.data", " \n");
    Put("null.data", "null");
    EXPECT_FALSE(FileSerializer<Record>().Load("empty.data"));
    EXPECT_FALSE(FileSerializer<Record>().Load("blank.data"));
    EXPECT_FALSE(FileSerializer<Record>().Load("null.data"));
    // None of the four cases is worth a warning: no file, no bytes, only whitespace, and a JSON
    // null.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSerializerTest, MalformedFileIsLoggedOnceWithoutItsContentAndLeftAsItIs)
{
    // The text breaks off after "level":, so parsing fails after the name has already been read.
    // That makes it a fair test that the name doesn't leak into the log.
    const std::string damaged = R"({"name":"s3cr3t","level":)";
    Put("bad.data", damaged);
    Put("wrongType.data", R"({"name":"s3cr3t","level":"high"})");
    CapturedLog log;
    EXPECT_FALSE(FileSerializer<Record>().Load("bad.data", "it is made anew"));
    ASSERT_EQ(log.lines.size(), 1u);
    // Disk input, not a fault of the client: a warning naming the file and what happens instead.
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // the path and the parser's error name.
    EXPECT_EQ(log.lines[0].second.rfind((folder / "bad.data").string() + " is damaged (json parse_error", 0), 0u)
        << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find("); it is made anew"), std::string::npos) << log.lines[0].second;
    EXPECT_FALSE(log.Contains("s3cr3t"));
    // The damaged file has to survive the failed load byte for byte.
    EXPECT_EQ(*engine::ReadFile(folder / "bad.data"), damaged);

    // A member of the wrong type keeps its default, like a missing one.
    auto lenient = FileSerializer<Record>().Load("wrongType.data");
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->name, "s3cr3t");
    EXPECT_EQ(lenient->level, 1);
}

TEST_F(FileSerializerTest, SaveWritesCompactJsonIntoAPrivateFolder)
{
    ASSERT_FALSE(engine::EnsureDirectory(dir.Path(), 0755));
    ASSERT_TRUE(FileSerializer<Record>().Save("r.data", Record{"town", 7}));
    EXPECT_EQ(*engine::ReadFile(folder / "r.data"), R"({"name":"town","level":7})");
    EXPECT_EQ(ModeOf(folder), 0700u);
    // Folder and file are both checked, as each has its own mode: 0700 for the folder, 0600 for
    // the file.
    EXPECT_EQ(ModeOf(folder / "r.data"), 0600u);

    // The unknown key must be ignored and the missing name must not make the load fail.
    Put("extra.data", R"({"level":9,"unknown":[1,2]})");
    auto read = FileSerializer<Record>().Load("extra.data");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 9);
    EXPECT_EQ(read->name, "none") << "a missing key keeps the default";

    // A folder that was readable by others is made private at the next write.
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(FileSerializer<Record>().Save("r.data", Record{}));
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(FileSerializerTest, SaveOneReplacesEveryVersionMatchingThePattern)
{
    CapturedLog log;
    ASSERT_TRUE(FileSerializer<Record>().SaveOne("i18n_de-0.1.0.data", "i18n*.data", Record{"first", 1}));
    EXPECT_EQ(Files(), (std::set<std::string>{"i18n_de-0.1.0.data"})) << "the folder was created";

    // Sized to show in the log line below: 2500 bytes are listed as 2 kb, while the files of a few
    // bytes are listed as 0 kb.
    Put("i18n_de-0.0.9.data", std::string(2500, ' '));
    Put("i18n_en-0.1.0.data", "{}");
    Put("constants-0.1.0.data", "{}");
    Put("deviceIdentifier.data", "{}");
    std::filesystem::create_directory(folder / "i18n_folder.data");
    // The first SaveOne may have logged its own line; only the second one is examined.
    log.lines.clear();
    ASSERT_TRUE(FileSerializer<Record>().SaveOne("i18n_de-0.1.0.data", "i18n*.data", Record{"second", 2}));

    // The pattern takes the English file along with the older German one, since it matches on
    // "i18n" alone. The folder matches by name too but must stay, and the two files outside the
    // pattern are untouched.
    EXPECT_EQ(Files(), (std::set<std::string>{"i18n_de-0.1.0.data", "constants-0.1.0.data", "deviceIdentifier.data",
                           "i18n_folder.data"}));
    EXPECT_EQ(FileSerializer<Record>().Load("i18n_de-0.1.0.data")->name, "second");
    if constexpr (vorlApp::core::Debug::INFO_ENABLED) {
        // The line lists the matching files as they were before the save, the previous copy of the
        // target included, sorted by name.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].second, "SaveOne(i18n_de-0.1.0.data, i18n*.data) - i18n_de-0.0.9.data (2 kb) "
                                       "i18n_de-0.1.0.data (0 kb) i18n_en-0.1.0.data (0 kb) ");
    } else {
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(FileSerializerTest, FailuresAreLoggedAndReportedAsNotWritten)
{
    CapturedLog log;
    // Names that lead out of the folder or into a subfolder are refused, for writing and for
    // reading alike.
    EXPECT_FALSE(FileSerializer<Record>().Save("../escape.data", Record{}));
    EXPECT_FALSE(FileSerializer<Record>().Load("sub/x.data"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.data"));

    // The store's folder is taken by a file.
    ASSERT_FALSE(engine::WriteFileAtomic(folder, "x"));
    EXPECT_FALSE(FileSerializer<Record>().Save("r.data", Record{}));
    EXPECT_FALSE(FileSerializer<Record>().SaveOne("r.data", "r*", Record{}));
    // One exception line for each of the four failed calls: the two refused names, then Save and
    // SaveOne on the blocked folder.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 4u);
}

} // namespace
