/*
 * Checks how command line, settings file and environment combine into the options. The fixture
 * gives each test a temporary configuration folder and a fake environment, and Parse runs the real
 * parser on them. Problems on the command line end up in the result's error, while problems inside
 * the settings file become warnings and leave the error empty. Most expected messages are compared
 * in full, so a change of wording shows up here.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// FakeGet is a plain function and cannot see the fixture, so this pointer leads it to the current
// test's map. SetUp must have run before FakeGet is called.
std::map<std::string, std::string>* gEnv = nullptr;

std::optional<std::string> FakeGet(const char* name)
{
    if (auto it = gEnv->find(name); it != gEnv->end())
        return it->second;
    return std::nullopt;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() / ("vorl-options-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "config/vorl");
        // XDG_CONFIG_HOME points into the temporary folder, so the parser finds what WriteSettings
        // writes and not the settings of the person running the tests. HOME is only a text for
        // building paths.
        env = {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", (dir / "config").string()}};
        gEnv = &env;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Passes no lookup for the account's home, so without HOME there is nothing to fall back on
    // unless a test supplies AccountHome itself.
    vorlApp::OptionsResult Parse(std::vector<std::string> args) { return vorlApp::ParseOptions(args, {&FakeGet}); }
    void WriteSettings(const std::string& text) { std::ofstream(dir / "config/vorl/settings.json") << text; }

    std::filesystem::path dir;
    std::map<std::string, std::string> env;
};

TEST_F(OptionsTest, DefaultsFollowXdg)
{
    auto r = Parse({});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "/home/p/.local/share/vorl");
    // The environment is read anew by each Parse, so the changed map takes effect at once:
    // XDG_DATA_HOME now wins over HOME.
    env["XDG_DATA_HOME"] = "/data";
    EXPECT_EQ(Parse({}).options.dataDir, "/data/vorl");
}

std::optional<std::string> AccountHome()
{
    return "/home/account";
}

// The data folder is sought in steps: HOME is erased first, so the account's home is used; with no
// account lookup either, parsing reports an error instead of choosing a folder. An explicit
// --data-dir needs no home at all.
TEST_F(OptionsTest, WithoutHomeTheAccountsHomeOrNothing)
{
    env.erase("HOME");
    EXPECT_EQ(vorlApp::ParseOptions({}, {&FakeGet, &AccountHome}).options.dataDir, "/home/account/.local/share/vorl");
    // Never a folder that every user shares.
    auto r = Parse({});
    EXPECT_EQ(r.error, "no data folder: neither XDG_DATA_HOME nor a home folder is known; give --data-dir");
    EXPECT_EQ(Parse({"--data-dir", "/d"}).error, "");
    // A relative HOME is not accepted as a home folder. XDG_DATA_HOME, set next, makes it
    // irrelevant.
    env["HOME"] = "relative";
    EXPECT_NE(Parse({}).error, "");
    env["XDG_DATA_HOME"] = "/data";
    EXPECT_EQ(Parse({}).options.dataDir, "/data/vorl");
}

// An argument is split at its first equals sign only, so the server address keeps its own "a=b".
// Both spellings, "--name=value" and "--name value", may be mixed in one command line.
TEST_F(OptionsTest, ValuesAfterAnEqualsSign)
{
    auto r = Parse({"--server=http://127.0.0.1:9/a=b", "--quit-after=2", "--data-dir=/d", "--lang", "de"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.server, "http://127.0.0.1:9/a=b");
    EXPECT_EQ(r.options.quitAfter, 2);
    EXPECT_EQ(r.options.dataDir, "/d");
    EXPECT_EQ(r.options.lang, "de");
    std::ofstream(dir / "other.json") << R"({"lang":"it"})";
    // The named file is read in place of the one in the configuration folder, so its language
    // arrives although no --lang is given.
    EXPECT_EQ(Parse({"--settings=" + (dir / "other.json").string()}).options.lang, "it");
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

TEST_F(OptionsTest, HelpNamesTheDefaultsAndTheExitStatuses)
{
    const std::string usage = vorlApp::UsageText();
    // Looks for fragments rather than the whole text, so the help may be reworded around them.
    for (const char* part : {"--server URL", "(default http://127.0.0.1:3000/)", "--version", "--name=VALUE",
             "exit status:", "  2  a bad command line", "  3  the run ended after --quit-after without a usable session"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(vorlApp::VersionText(), "vorl 0.1.0");
}

// The file and the arguments disagree on language, headless and quit time, and the arguments win.
// The server is given only in the file and still comes through, so the override works per option
// and not for the file as a whole.
TEST_F(OptionsTest, CommandLineOverridesSettingsFile)
{
    WriteSettings(R"({"server":"http://127.0.0.1:9/","lang":"de","headless":false,"quitAfter":3})");
    auto r = Parse({"--lang", "fr", "--headless", "--quit-after", "1.5", "--data-dir", "/d", "--eio", "4", "--screenshot",
                    "shot.png", "--fps", "0", "--size", "1024x768"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.server, "http://127.0.0.1:9/");
    EXPECT_EQ(r.options.lang, "fr");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.quitAfter, 1.5);
    EXPECT_EQ(r.options.dataDir, "/d");
    EXPECT_EQ(r.options.eio, 4);
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_EQ(r.options.fps, 0);
    // Neither the file nor the empty command line names a frame rate here, so the default of 20
    // shows; the 0 above was a given value and not a missing one.
    EXPECT_EQ(Parse({}).options.fps, 20);
    EXPECT_EQ(r.options.width, 1024);
    EXPECT_EQ(r.options.height, 768);
}

// A relative name in the settings file is resolved against that file's folder, and an absolute one
// is kept. A relative name from the command line stays as typed.
TEST_F(OptionsTest, ServicesScriptBesideTheSettingsFileOrFromTheCommandLine)
{
    EXPECT_EQ(Parse({}).options.servicesFile, "");
    WriteSettings(R"({"services":"services.json"})");
    EXPECT_EQ(Parse({}).options.servicesFile, (dir / "config/vorl/services.json").string());
    WriteSettings(R"({"services":"/etc/vorl/services.json"})");
    EXPECT_EQ(Parse({}).options.servicesFile, "/etc/vorl/services.json");
    EXPECT_EQ(Parse({"--services", "here.json"}).options.servicesFile, "here.json");
}

// No settings file is written, so each error comes from the arguments alone. "-1" after an option
// is taken as its value and not as another option, and "800x600px" fails because the whole text
// has to match. An empty value and a missing one give different messages.
TEST_F(OptionsTest, BadInputIsReported)
{
    struct Case { std::vector<std::string> args; std::string error; };
    for (const auto& c : std::vector<Case>{
             {{"--lang", "xx"}, "--lang: \"xx\" is not one of de, en, es, fr, it"},
             {{"--quit-after", "-1"}, "--quit-after: \"-1\" is not a number of seconds"},
             {{"--server"}, "--server needs a value"},
             {{"--eio", "5"}, "--eio: \"5\" must be 3 or 4"},
             {{"--fps", "fast"}, "--fps: \"fast\" is not a whole number from 0 to 1000"},
             {{"--fps", "-1"}, "--fps: \"-1\" is not a whole number from 0 to 1000"},
             {{"--screenshot"}, "--screenshot needs a value"},
             {{"--size", "800"}, "--size: \"800\" is not WIDTHxHEIGHT from 320x240 to 7680x4320"},
             {{"--size", "100x100"}, "--size: \"100x100\" is not WIDTHxHEIGHT from 320x240 to 7680x4320"},
             {{"--size", "800x600px"}, "--size: \"800x600px\" is not WIDTHxHEIGHT from 320x240 to 7680x4320"},
             {{"--bogus"}, "unknown argument \"--bogus\""},
             {{"--bogus=1"}, "unknown argument \"--bogus=1\""},
             {{"--headless=yes"}, "--headless takes no value"},
             {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
             {{"--data-dir="}, "--data-dir: the folder name is empty"},
             {{"--settings", "/nowhere/settings.json"}, "--settings: cannot read \"/nowhere/settings.json\""},
             {{"--settings="}, "--settings: the file name is empty"},
             {{"--server", "ws://example.org/"}, "--server: refusing an unencrypted connection to example.org: use https or wss"},
             {{"--server", "http://u:p@127.0.0.1/"}, "--server: user information in the server address is not supported"},
         })
        EXPECT_EQ(Parse(c.args).error, c.error);
}

// The three files fail at different depths: no JSON at all, JSON that is not an object, and an
// object with two unusable values. The last gives two warnings, one for each value, so reading
// goes on after the first.
TEST_F(OptionsTest, BrokenSettingsFileIsAWarningNotAFailure)
{
    WriteSettings("{not json");
    auto r = Parse({});
    EXPECT_EQ(r.error, "");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("is not valid JSON; ignored"), std::string::npos) << r.warnings[0];
    WriteSettings("[1]");
    // at(0) throws when there is no warning, which fails the test instead of reading past the end.
    EXPECT_NE(Parse({}).warnings.at(0).find("holds JSON but not an object {...}; ignored"), std::string::npos);
    WriteSettings(R"({"lang":"xx","quitAfter":"soon"})");
    EXPECT_EQ(Parse({}).warnings.size(), 2u);
}

} // namespace

namespace {

// One unusable link costs only itself: "help" is kept while "twitter", a number, is left out with
// a warning.
TEST_F(OptionsTest, ExternalLinksComeFromTheSettingsFile)
{
    WriteSettings(R"({"links":{"help":"https://help.example.org/","twitter":7}})");
    auto r = Parse({});
    EXPECT_EQ(r.options.externalLinks, (std::map<std::string, std::string>{{"help", "https://help.example.org/"}}));
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0], "settings: link \"twitter\" must be a text; ignored");
}

} // namespace
