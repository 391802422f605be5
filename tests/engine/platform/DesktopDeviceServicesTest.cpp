/*
 * Checks how device facts are derived from environment variables and files, and how addresses are
 * opened and quitting is handled. Each test replaces the real sources through `Settings` or a
 * lookup function: temporary files for the machine's, `Env` for the environment and a recording
 * function for the launcher. The results therefore don't depend on the machine, and no browser is
 * started.
 */
#include "engine/platform/DesktopDeviceServices.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Files.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using engine::DesktopDeviceServices;
using testing_support::CapturedLog;
using testing_support::TempDir;

// Stands in for getenv and, like it, returns null for a name that isn't set, which differs from
// one set to an empty string. The map lives inside the returned function, so the pointers it hands
// out are valid only as long as that function is.
std::function<const char*(const char*)> Env(std::map<std::string, std::string> values)
{
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(DesktopDeviceServices, LanguageFromTheLocaleEnvironment)
{
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty LC_ALL counts as unset.
    // LANGUAGE is a list that overrides them, but only when they name a real locale, and its first
    // non-empty entry is used: ":pt_BR" gives "pt". Territory, encoding and modifier are cut off
    // and the rest is put in lower case. "C", "POSIX" and no setting at all give an empty string.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "it_IT"}}, "it"},
        {{{"LANG", "fr"}}, "fr"},
        {{{"LANG", "sr_RS@latin"}}, "sr"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LANGUAGE", "it:en"}, {"LANG", "de_DE.UTF-8"}}, "it"},
        {{{"LANGUAGE", ":pt_BR"}, {"LANG", "de_DE.UTF-8"}}, "pt"},
        {{{"LANGUAGE", "it"}, {"LANG", "C.UTF-8"}}, ""}, // gettext ignores LANGUAGE under "C"
        {{{"LANGUAGE", "it"}}, ""},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LC_ALL", ""}, {"LANG", "DE_de"}}, "de"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopDeviceServices::LanguageFromEnvironment(Env(c.env)), c.language);
}

TEST(DesktopDeviceServices, StableIdIsDerivedFromTheMachineIdWithoutRevealingIt)
{
    // The value systemd-id128 gives for this machine id and application id.
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    // The line break that ends the file's text must not change the result.
    EXPECT_EQ(DesktopDeviceServices::AppSpecificId(machineId + "\n"), "6a547bafe530437eb1ede34f444115f1");
    EXPECT_EQ(DesktopDeviceServices::AppSpecificId("0123456789ABCDEF0123456789ABCDEF"), "6a547bafe530437eb1ede34f444115f1");
    // No id is made from an empty text, a word, all zeros, 31 digits, or 32 characters with a "g"
    // among them.
    for (const char* bad : {"", "uninitialized", "00000000000000000000000000000000", "0123456789abcdef0123456789abcde",
             "0123456789abcdef0123456789abcdeg"})
        EXPECT_EQ(DesktopDeviceServices::AppSpecificId(bad), "") << bad;

    TempDir dir;
    DesktopDeviceServices::Settings settings;
    settings.machineIdFile = dir / "machine-id";
    DesktopDeviceServices services(settings);
    CapturedLog log;
    // The file doesn't exist yet. Once it is written, the same object returns the id, so an empty
    // answer must not be remembered.
    EXPECT_EQ(services.StableDeviceId(), "");
    ASSERT_FALSE(engine::WriteFileAtomic(settings.machineIdFile, machineId + "\n"));
    EXPECT_EQ(services.StableDeviceId(), "6a547bafe530437eb1ede34f444115f1");
    // The capture spans both calls, so neither may log the raw machine id.
    EXPECT_FALSE(log.Contains(machineId));
}

TEST(DesktopDeviceServices, OnlyWebAndMailAddressesAreOpenedEachAsOneArgument)
{
    std::vector<std::vector<std::string>> launched;
    DesktopDeviceServices::Settings settings;
    // Records the arguments instead of starting a program, and reports success.
    settings.launch = [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    };
    DesktopDeviceServices services(settings);
    CapturedLog log;

    // Full of characters a shell would act on. The address must arrive unchanged as a single
    // argument.
    const std::string tricky = "https://example.org/a?b=$(touch%20x);c=`id`&d='e'";
    EXPECT_TRUE(services.OpenUrl(tricky));
    EXPECT_TRUE(services.OpenUrl("HTTP://example.org"));
    EXPECT_TRUE(services.OpenUrl("mailto:support@example.org"));
    // Other schemes, a missing host or recipient, white space inside the address and a missing
    // scheme are all refused. "--help" would reach the launched program as an option.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https:///x",
             "http://exa mple.org", "https://example.org/\n--new", "mailto:", "", "example.org"})
        EXPECT_FALSE(services.OpenUrl(refused)) << refused;

    // Counts only the three accepted addresses: a refusal must not reach the launcher.
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));
}

TEST(DesktopDeviceServices, ModelMemoryAndFolderComeFromTheirSources)
{
    TempDir dir;
    DesktopDeviceServices::Settings settings;
    // Tried in order: the first doesn't exist and the second holds only white space, so the third
    // supplies the name.
    settings.modelFiles = {dir / "missing", dir / "blank", dir / "model"};
    settings.memInfoFile = dir / "meminfo";
    settings.getEnv = Env({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}});
    settings.reachability = engine::NetworkReachability::NotReachable;
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "blank", " \n"));
    // The explicit length of 15 keeps the zero byte after the 14 visible characters; the reported
    // model must come without it.
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "model", std::string("Raspberry Pi 4\0", 15)));
    ASSERT_FALSE(engine::WriteFileAtomic(dir / "meminfo", "MemTotal:       16318412 kB\nMemFree: 1 kB\n"));

    DesktopDeviceServices services(settings);
    EXPECT_EQ(services.DeviceModel(), "Raspberry Pi 4");
    // In whole megabytes, rounded down: 16318412 / 1024 = 15935.9.
    EXPECT_EQ(services.SystemMemorySize(), 15935);
    EXPECT_EQ(services.PersistentDataPath(), "/xdg/vorl");
    EXPECT_EQ(services.InternetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(services.DeviceName().empty());

    settings.modelFiles = {dir / "missing"};
    // Without XDG_DATA_HOME the folder is built from HOME. With both set, as above, HOME is
    // ignored.
    settings.getEnv = Env({{"HOME", "/home/p"}});
    DesktopDeviceServices fallback(settings);
    EXPECT_EQ(fallback.DeviceModel(), "Linux PC");
    EXPECT_EQ(fallback.PersistentDataPath(), "/home/p/.local/share/vorl");
}

TEST(DesktopDeviceServices, QuitAsksTheHandler)
{
    DesktopDeviceServices services;
    int quits = 0;
    services.SetQuitHandler([&] { ++quits; });
    // The handler has run by the time this returns, and the process goes on.
    services.Quit();
    EXPECT_EQ(quits, 1);
}

} // namespace
