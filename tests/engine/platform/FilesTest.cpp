/*
 * Runs the file helpers on real files in a temporary folder and checks content, permission bits
 * and leftovers. Writing helpers return an error code that is false on success, so `ASSERT_FALSE`
 * means the step worked. `ReadFile` is the other way round: its result is true when it holds
 * content and otherwise carries the error. `ModeOf` and `EntriesIn` look at the folder without
 * going through the code under test.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// The mask removes the file type and keeps the permission, set-id and sticky bits. If stat fails,
// the test is marked as failed and the result is 0.
mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Counts direct entries only, hidden ones included, so a forgotten temporary file shows up.
std::size_t EntriesIn(const std::filesystem::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(Files, AtomicWriteReplacesTheWholeFileWithTheAskedMode)
{
    TempDir dir;
    const auto file = dir / "secret.data";
    // Longer and more widely readable than the second version, so a tail left over or a mode kept
    // from the old file would be noticed.
    ASSERT_FALSE(engine::WriteFileAtomic(file, "a much longer first version", 0644));
    // The length is given because a plain literal would end at its zero byte.
    ASSERT_FALSE(engine::WriteFileAtomic(file, std::string("v2\0bin", 6), 0600));

    auto content = engine::ReadFile(file);
    ASSERT_TRUE(content);
    EXPECT_EQ(*content, std::string("v2\0bin", 6));
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file is left behind";
}

TEST(Files, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    TempDir dir;
    // The missing parent folder is reported, not created.
    EXPECT_EQ(engine::WriteFileAtomic(dir / "missing/x.data", "x"), std::errc::no_such_file_or_directory);

    const auto file = dir / "kept.data";
    ASSERT_FALSE(engine::WriteFileAtomic(file, "old"));
    // A folder in the way of the rename: the write fails and the old content stays readable.
    const auto blocked = dir / "blocked";
    // The folder needs something in it, because a rename can't replace a folder that isn't empty.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_TRUE(engine::WriteFileAtomic(blocked, "new"));
    EXPECT_EQ(*engine::ReadFile(file), "old");
    // Only "kept.data" and "blocked": the failed write has removed its temporary file.
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(Files, NewFileNeverReplacesAnExistingOneAndAppendsAddAtTheEnd)
{
    TempDir dir;
    const auto file = dir / "1A";
    ASSERT_FALSE(engine::WriteNewFile(file, "first", 0600));
    // The refusal must also leave the first content and mode untouched, as the next lines check.
    EXPECT_EQ(engine::WriteNewFile(file, "second", 0600), std::errc::file_exists);
    EXPECT_EQ(*engine::ReadFile(file), "first");
    EXPECT_EQ(ModeOf(file), 0600u);

    const auto log = dir / "log";
    // The first append creates the file with the given mode; the second adds its three bytes, zero
    // byte included, after "ab".
    ASSERT_FALSE(engine::AppendToFile(log, "ab", 0600));
    ASSERT_FALSE(engine::AppendToFile(log, std::string("c\0d", 3), 0600));
    EXPECT_EQ(*engine::ReadFile(log), std::string("abc\0d", 5));
    EXPECT_EQ(engine::AppendToFile(dir / "missing/log", "x"), std::errc::no_such_file_or_directory);
}

TEST(Files, ReadTellsMissingFromUnreadable)
{
    TempDir dir;
    auto missing = engine::ReadFile(dir / "none");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), std::errc::no_such_file_or_directory);

    auto folder = engine::ReadFile(dir.Path());
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.Error(), std::errc::is_a_directory);

    // An empty file is a successful read of no bytes, not an error.
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "empty", ""));
    auto empty = engine::ReadFile(dir / "empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(Files, EnsureDirectoryCreatesPrivateFoldersAndTightensOnRequest)
{
    TempDir dir;
    const auto nested = dir / "a/b/c";
    ASSERT_FALSE(engine::EnsureDirectory(nested, 0700));
    EXPECT_EQ(ModeOf(nested), 0700u);
    EXPECT_EQ(ModeOf(dir / "a"), 0700u) << "missing parents get the same mode";

    const auto open = dir / "open";
    // The mode is then set by chmod, since the one given at creation depends on the process's
    // umask.
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    ASSERT_FALSE(engine::EnsureDirectory(open, 0700));
    EXPECT_EQ(ModeOf(open), 0755u) << "kept unless asked";
    // From 0755 the group and other bits go, which leaves 0700. Below, 0500 already lacks the
    // owner's write bit and doesn't get it back.
    ASSERT_FALSE(engine::EnsureDirectory(open, 0700, engine::ExistingFolder::Tighten));
    EXPECT_EQ(ModeOf(open), 0700u);

    // Tightening never widens.
    const auto tight = dir / "tight";
    std::filesystem::create_directory(tight);
    ::chmod(tight.c_str(), 0500);
    ASSERT_FALSE(engine::EnsureDirectory(tight, 0700, engine::ExistingFolder::Tighten));
    EXPECT_EQ(ModeOf(tight), 0500u);
    ::chmod(tight.c_str(), 0700);

    ASSERT_FALSE(engine::WriteFileAtomic(dir / "file", "x"));
    // An existing path counts as success only if it is a folder.
    EXPECT_EQ(engine::EnsureDirectory(dir / "file", 0700), std::errc::not_a_directory);
}

TEST(Files, WildcardMatch)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The pattern must cover the whole name, case matters, and "*" stands for any run of
    // characters, even none. "a*a*a" thus needs three letters and fails on "aa". In "abcabd" the
    // first "ab" is followed by the wrong letter, so the matcher must go back and try a later
    // start. The name with a leading dot shows that "i18n*" skips such temporary files.
    const Case cases[] = {
        {"constants-1.2.0.data", "constants*.data", true},
        {"constants.data", "constants*.data", true},
        {"constants-1.2.0.data.bak", "constants*.data", false},
        {"i18n_de-1.0.data", "i18n*.data", true},
        {"i18n_en-0.9.data", "i18n*.data", true},
        {"xi18n_en.data", "i18n*.data", false},
        {"I18N_en.data", "i18n*.data", false},
        {".i18n_en.data.tmpAbc123", "i18n*.data", false},
        {"deviceIdentifier.data", "deviceIdentifier.data", true},
        {"anything", "*", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"aaa", "a*a*a", true},
        {"aa", "a*a*a", false},
        {"abcabd", "*abd", true},
        {"mississippi", "m*iss*ppi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::WildcardMatch(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

} // namespace
