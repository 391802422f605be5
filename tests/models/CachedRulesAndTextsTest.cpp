/*
 * Checks the cache that keeps the constants and the texts on disk between runs. Answer applies
 * both models as a server reply would, a started cache writes those that are newer, and Start
 * loads the files back into the hub. The hub is global, so a test plays a second run by resetting
 * it and starting a new cache on the same folder.
 */
#include "models/CachedRulesAndTexts.h"

#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"

namespace vorlApp::models::test {
namespace {

using Json = engine::Json;

// Starts with an empty hub and an empty data folder, as the first run of the client does.
class CachedRulesAndTextsTest : public FixtureWorldTest {
protected:
    void SetUp() override
    {
        FixtureWorldTest::SetUp();
        // Comes after the base SetUp, so that no model applied there stays in the hub.
        Models::ResetForTests();
    }

    std::filesystem::path File(const std::string& name) const { return _data.Path() / "data" / name; }

    // The catalogue's file with a member no model writes, so that a rewrite would show.
    void Mark(const std::string& name)
    {
        // The file must already exist, since the result of the read is dereferenced unchecked.
        Json json = Json::parse(*engine::ReadFile(File(name)));
        json["mark"] = true;
        ASSERT_FALSE(engine::WriteFileAtomic(File(name), engine::Dump(json), 0600));
    }
    // A missing file counts as unmarked, just like a rewritten one.
    bool Marked(const std::string& name) const
    {
        auto text = engine::ReadFile(File(name));
        return text && Json::parse(*text).contains("mark");
    }

    static void Answer(int conVersion, int i18nVersion)
    {
        Json con = ReadFixture("con.json");
        con["version"] = conVersion;
        Json i18n = ReadFixture("i18n-en.json");
        i18n["version"] = i18nVersion;
        Models::Apply({.i18n = Decode<Localization>(i18n), .con = Decode<Constants>(con)}, Models::ApplyOrder::Answer);
    }
};

TEST_F(CachedRulesAndTextsTest, WritesOnlyModelsOfAHigherVersionThanTheLastOneSeen)
{
    CachedRulesAndTexts cache;
    cache.Start();
    EXPECT_EQ(Models::con(), nullptr) << "no files on the first run";

    Answer(12, 3);
    ASSERT_TRUE(std::filesystem::exists(File("constants-0.1.0.data")));
    ASSERT_TRUE(std::filesystem::exists(File("i18n_en-0.1.0.data")));
    Mark("constants-0.1.0.data");
    Mark("i18n_en-0.1.0.data");

    Answer(12, 3);
    Answer(11, 2);
    EXPECT_TRUE(Marked("constants-0.1.0.data")) << "an equal or lower version is not written again";
    EXPECT_TRUE(Marked("i18n_en-0.1.0.data"));

    // The text version stays at 3 after the 2 sent above: had the lower one counted as last seen,
    // 3 would be higher again and the file would lose its mark.
    Answer(13, 3);
    EXPECT_FALSE(Marked("constants-0.1.0.data")) << "a higher version rewrites the file";
    EXPECT_TRUE(Marked("i18n_en-0.1.0.data"));
    EXPECT_EQ(Json::parse(*engine::ReadFile(File("constants-0.1.0.data"))).at("version"), 13);

    // The rewrite dropped the mark, so it is set again before the next check.
    Mark("constants-0.1.0.data");
    Answer(0, 3);
    EXPECT_TRUE(Marked("constants-0.1.0.data")) << "the server's reset is taken but not written";
    Answer(1, 3);
    EXPECT_FALSE(Marked("constants-0.1.0.data")) << "after it, the next version is higher again";
}

TEST_F(CachedRulesAndTextsTest, StartReloadsBothFilesWithoutWritingThemBack)
{
    {
        // The scope ends the first cache before the hub is reset, so the reload below is the
        // second one's work alone.
        CachedRulesAndTexts first;
        first.Start();
        Answer(12, 3);
    }
    Mark("constants-0.1.0.data");
    Mark("i18n_en-0.1.0.data");
    Models::ResetForTests();

    // The listeners are added before Start, because loading the files is what should call them.
    std::vector<std::string> calls;
    auto i18n = Localization::Changed.Add([&] { calls.push_back("i18n"); });
    auto con = Constants::Changed.Add([&] { calls.push_back("con"); });
    auto combined = Models::AddListener(Models::Types::con, [&](Models::Types types) {
        calls.push_back(std::to_string(int(types)));
    });

    CachedRulesAndTexts cache;
    cache.Start();
    // The combined listener comes once, after both models' own events, so the two files arrive as
    // one change.
    EXPECT_EQ(calls, (std::vector<std::string>{"i18n", "con", "96"}));
    ASSERT_TRUE(Models::con());
    EXPECT_EQ(Models::con()->version, 12);
    EXPECT_EQ(Models::con()->battleUnits().size(), 6u);
    EXPECT_EQ(Localization::Get("units_trooper_name"), "Trooper");
    EXPECT_TRUE(Marked("constants-0.1.0.data")) << "what was just read is not written again";
    EXPECT_TRUE(Marked("i18n_en-0.1.0.data"));

    // The versions read from disk are the new baseline: 13 beats 12 and is written, while 3 equals
    // 3 and is not.
    Answer(13, 3);
    EXPECT_FALSE(Marked("constants-0.1.0.data"));
    EXPECT_TRUE(Marked("i18n_en-0.1.0.data"));
}

TEST_F(CachedRulesAndTextsTest, TextsAreKeptForOneLanguageOnly)
{
    {
        CachedRulesAndTexts first;
        first.Start();
        Answer(1, 3);
    }
    // The file name follows the current culture, so the language is switched before the second
    // cache starts.
    core::PlayerCulture::Set(&engine::Culture::Get("de-DE"));
    EXPECT_EQ(Localization::FileName(), "i18n_de-0.1.0.data");
    Models::ResetForTests();

    CachedRulesAndTexts cache;
    cache.Start();
    EXPECT_EQ(Models::i18n(), nullptr) << "the English table does not serve German";
    // The constants' file name carries no language, so they load all the same.
    EXPECT_EQ(Models::con()->version, 1);
    // Without a table, the lookup returns the key itself behind a "#".
    EXPECT_EQ(Localization::Get("units_trooper_name"), "#units_trooper_name");

    Json german = ReadFixture("i18n-de.json");
    Models::Apply({.i18n = Decode<Localization>(german)}, Models::ApplyOrder::Answer);
    EXPECT_TRUE(std::filesystem::exists(File("i18n_de-0.1.0.data")));
    EXPECT_FALSE(std::filesystem::exists(File("i18n_en-0.1.0.data"))) << "every other table is removed";
}

} // namespace
} // namespace vorlApp::models::test
