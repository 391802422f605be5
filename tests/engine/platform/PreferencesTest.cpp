/*
 * Puts preferences.json in place, through one Preferences object or by hand, and reads it through
 * another on the same folder, so that a check cannot pass on values still held in memory. The
 * folder-backed tests take a fresh TempDir, and their inner blocks end one object before the next
 * opens the file. The last test instead swaps the process-wide instance for one with no file
 * behind it.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using testing_support::CapturedLog;
using testing_support::TempDir;

TEST(Preferences, ValuesKeepTheirTypeAcrossSaveAndReload)
{
    TempDir dir;
    {
        engine::Preferences prefs(dir.Path());
        prefs.SetString("language", "de");
        prefs.SetInt("startLoading", 1);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    // The exact text pins the types: the int has no fraction, the float 0.1f is written as 0.1 and
    // not as its widened double 0.10000000149, and the deleted key leaves no trace.
    EXPECT_EQ(*engine::ReadFile(dir / "preferences.json"), R"({"language":"de","startLoading":1,"volume":0.1})");

    engine::Preferences prefs(dir.Path());
    EXPECT_EQ(prefs.GetString("language"), "de");
    EXPECT_EQ(prefs.GetInt("startLoading"), 1);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Another type than the one stored reads as the default, like a missing key.
    EXPECT_EQ(prefs.GetInt("language", -1), -1);
    EXPECT_EQ(prefs.GetString("startLoading", "x"), "x");
    // An int is not widened to a float: the stored 1 gives the default 2.5.
    EXPECT_EQ(prefs.GetFloat("startLoading", 2.5f), 2.5f);

    struct stat st {};
    ASSERT_EQ(::stat((dir / "preferences.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Preferences, UnsavedChangesAreWrittenWhenDestroyed)
{
    TempDir dir;
    {
        engine::Preferences prefs(dir.Path());
        prefs.SetInt("tutorial.step", 3);
    }
    EXPECT_EQ(engine::Preferences(dir.Path()).GetInt("tutorial.step"), 3);
}

TEST(Preferences, DamagedFileIsLoggedReadAsEmptyAndKeptUntilTheNextSave)
{
    TempDir dir;
    const auto file = dir / "preferences.json";
    // The last string and the object are not closed, so parsing fails as a whole and even the
    // complete language entry is dropped.
    const std::string damaged = R"({"language":"de", "token":"s3cr3t)";
    ASSERT_FALSE(engine::WriteFileAtomic(file, damaged));

    CapturedLog log;
    {
        engine::Preferences prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("language"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_FALSE(log.Contains("s3cr3t")) << "the file's content is not logged";
    }
    EXPECT_EQ(*engine::ReadFile(file), damaged) << "nothing changed, so nothing was written";

    {
        engine::Preferences prefs(dir.Path());
        prefs.SetString("language", "fr");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(engine::Preferences(dir.Path()).GetString("language"), "fr");
}

TEST(Preferences, ValuesOfOtherJsonTypesAreSkipped)
{
    TempDir dir;
    // 12345678901 is above 2147483647, the largest 32-bit int, so "d" is skipped along with the
    // array and the boolean: three entries, three warnings.
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "preferences.json", R"({"a":[1],"b":true,"c":7,"d":12345678901})"));
    CapturedLog log;
    engine::Preferences prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("c"), 7);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("d")) << "too large for an int";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
}

TEST(Preferences, InMemoryAndProcessWideInstance)
{
    auto memory = std::make_shared<engine::Preferences>();
    auto previous = engine::Preferences::SetInstance(memory);
    engine::Preferences::Instance().SetString("language", "it");
    EXPECT_EQ(memory->GetString("language"), "it");
    EXPECT_TRUE(memory->Save());
    EXPECT_TRUE(memory->FilePath().empty());
    memory->DeleteAll();
    EXPECT_FALSE(memory->HasKey("language"));
    // The instance outlives this test, so the earlier one goes back for the tests that follow.
    engine::Preferences::SetInstance(previous);
}

} // namespace
