// The executable as a person or a script meets it: its exit status and the one line that says
// why, against the stand-in with the faults of a real server, and what it does with its data
// folder (the lock, the login record it cannot read, a folder it cannot write).
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "e2e/support/ClientProcess.h"
#include "e2e/support/ClosedPort.h"
#include "e2e/support/DevServer.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int NO_SESSION = 3;
constexpr int USAGE = 2;
// Running time of a run that must get the player's models, stretched for a sanitizer build on a
// loaded machine; one that cannot get them needs less.
constexpr double GOOD_RUN_SECONDS = 8 * SLOWDOWN;
constexpr double FAILED_RUN_SECONDS = 3 * SLOWDOWN;

std::vector<std::string> LinesWith(const std::string& text, const std::string& part)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RunArguments(const std::string& server, const std::filesystem::path& data, double quitAfter)
{
    return {"--headless", "--fps", "20", "--quit-after", std::to_string(quitAfter), "--server", server, "--data-dir",
        data.string()};
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = Patient(30s))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

TEST(ClientExitE2E, TheExitStatusSaysWhetherTheRunHadASession)
{
    struct Case {
        std::string name;
        // A fault for the stand-in's first "initApp"; null: none.
        engine::Json fault;
        int status;
        // The ERROR line's reason; "" for a good run, which has no ERROR line.
        std::string reason;
    };
    const std::vector<Case> cases{
        {"good run", nullptr, 0, ""},
        {"initApp answered 500", {{"cmd", "fault"}, {"action", "initApp"}, {"kind", "status"}, {"status", 500}}, NO_SESSION,
            "the server refused \"initApp\" with status 500"},
        {"initApp answer unreadable", {{"cmd", "fault"}, {"action", "initApp"}, {"kind", "notJson"}}, NO_SESSION,
            "the answer to \"initApp\" could not be read"},
        {"initApp withheld", {{"cmd", "fault"}, {"action", "initApp"}, {"kind", "withhold"}}, NO_SESSION,
            "the server did not answer \"initApp\""},
    };
    DevServer server;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir data;
        server.Control({{"cmd", "reset"}});
        if (!c.fault.is_null())
            server.Control(c.fault);
        // A write that a killed run left half done is cleared away at start.
        std::filesystem::create_directories(data / "vorl/data");
        std::ofstream(data / "vorl/.preferences.json.tmpAb12Cd") << "{";
        std::ofstream(data / "vorl/data/.deviceIdentifier.data.tmpXy34Zw") << "{";

        const auto ended = ClientProcess::Run(
            {RunArguments(server.BaseUrl(), data / "vorl", c.reason.empty() ? GOOD_RUN_SECONDS : FAILED_RUN_SECONDS)});
        EXPECT_EQ(ended.status, c.status) << ended.output;
        const auto errors = LinesWith(ended.output, " ERROR ");
        if (c.reason.empty()) {
            EXPECT_TRUE(errors.empty()) << ended.output;
            EXPECT_EQ(LinesWith(ended.output, "player Testplayer").size(), 1u) << ended.output;
            // Sign-in services that are simply not set up on this desktop are no fault.
            EXPECT_TRUE(LinesWith(ended.output, "sign-in fails").empty()) << ended.output;
            EXPECT_EQ(LinesWith(ended.output, "facebook:").size(), 1u) << ended.output;
        } else {
            ASSERT_EQ(LinesWith(ended.output, "no usable session with the server: ").size(), 1u) << ended.output;
            EXPECT_EQ(LinesWith(ended.output, "no usable session with the server: " + c.reason).size(), 1u) << ended.output;
        }
        EXPECT_FALSE(std::filesystem::exists(data / "vorl/.preferences.json.tmpAb12Cd"));
        EXPECT_FALSE(std::filesystem::exists(data / "vorl/data/.deviceIdentifier.data.tmpXy34Zw"));
    }
}

TEST(ClientExitE2E, AnUnreachableServerIsAFailedRun)
{
    e2e::ClosedPort port;
    testing_support::TempDir data;
    const auto ended = ClientProcess::Run({RunArguments(port.BaseUrl(), data / "vorl", FAILED_RUN_SECONDS)});
    EXPECT_EQ(ended.status, NO_SESSION) << ended.output;
    EXPECT_EQ(LinesWith(ended.output, "no usable session with the server: the server could not be reached").size(), 1u)
        << ended.output;
    EXPECT_EQ(LinesWith(ended.output, " WARN socket.io: cannot connect to").size(), 1u) << ended.output;
}

TEST(ClientExitE2E, ASessionThatTheServerClosesIsAFailedRun)
{
    DevServer server;
    testing_support::TempDir data;
    ClientProcess client({RunArguments(server.BaseUrl(), data / "vorl", GOOD_RUN_SECONDS)});
    ASSERT_TRUE(WaitFor([&] { return client.Output().find("player Testplayer") != std::string::npos; })) << client.Output();
    server.Control({{"cmd", "drop"}, {"gentle", true}});
    const auto ended = client.Wait();
    EXPECT_EQ(ended.status, NO_SESSION) << ended.output;
    EXPECT_EQ(LinesWith(ended.output, "no usable session with the server: the server closed the session").size(), 1u)
        << ended.output;
}

TEST(ClientExitE2E, UsageErrorsExitAtOnceWithOneLine)
{
    testing_support::TempDir data;
    std::ofstream(data / "a-file") << "x";
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {{"--bogus"}, "vorl: unknown argument \"--bogus\""},
             {{"--server", "ws://example.org/"}, "vorl: --server: refusing an unencrypted connection to example.org"},
             {{"--server", "http://user:s3cret@127.0.0.1:1/"}, "vorl: --server: user information in the server address"},
             {{"--data-dir", ""}, "vorl: --data-dir: the folder name is empty"},
             {{"--data-dir", (data / "a-file").string()}, "is not a folder"},
             {{"--settings", (data / "missing.json").string()}, "vorl: --settings: cannot read"},
         }) {
        SCOPED_TRACE(c.arguments.front());
        // A client that went on running would reach the process limit and be killed (status 137).
        std::vector<std::string> arguments{"--headless", "--quit-after", "600", "--data-dir", (data / "vorl").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto ended = ClientProcess::Run({arguments});
        EXPECT_EQ(ended.status, USAGE);
        EXPECT_NE(ended.output.find(c.line), std::string::npos) << ended.output;
        EXPECT_EQ(std::count(ended.output.begin(), ended.output.end(), '\n'), 1) << ended.output;
        EXPECT_EQ(ended.output.find("s3cret"), std::string::npos);
    }
}

TEST(ClientExitE2E, WithoutAnyHomeTheDataFolderMustBeGiven)
{
    // Not a folder that every user shares, whatever the account's entry says.
    e2e::ClosedPort port;
    testing_support::TempDir xdg;
    const std::vector<std::pair<std::string, std::optional<std::string>>> noHome{
        {"HOME", std::nullopt}, {"XDG_DATA_HOME", xdg.Path().string()}, {"XDG_CONFIG_HOME", std::nullopt}};
    const auto ended = ClientProcess::Run({{"--headless", "--quit-after", "0.5", "--server", port.BaseUrl()}, noHome});
    EXPECT_EQ(ended.status, NO_SESSION) << ended.output;
    EXPECT_NE(ended.output.find("data " + (xdg / "vorl").string()), std::string::npos) << ended.output;
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "vorl"));
}

TEST(ClientExitE2E, OneClientPerDataFolder)
{
    DevServer server;
    testing_support::TempDir data;
    ClientProcess first({RunArguments(server.BaseUrl(), data / "vorl", 60)});
    ASSERT_TRUE(WaitFor([&] { return first.Output().find("starting") != std::string::npos; })) << first.Output();

    const auto second = ClientProcess::Run({RunArguments(server.BaseUrl(), data / "vorl", 60)});
    EXPECT_EQ(second.status, USAGE) << second.output;
    EXPECT_NE(second.output.find(fmt::format("is in use by another vorl (process {})", first.Pid())), std::string::npos)
        << second.output;

    // A hang-up ends the run as a stop signal does.
    ::kill(first.Pid(), SIGHUP);
    const auto ended = first.Wait();
    EXPECT_EQ(ended.status, 0) << ended.output;
    EXPECT_NE(ended.output.find("vorl stopping on a signal"), std::string::npos) << ended.output;
    // Its end let the folder go.
    const auto next = ClientProcess::Run({RunArguments(server.BaseUrl(), data / "vorl", GOOD_RUN_SECONDS)});
    EXPECT_EQ(next.status, 0) << next.output;
}

// Root writes to files and folders whatever their mode bits say; making them immutable stops it too.
bool MakeUnwritable(const std::filesystem::path& folder)
{
    if (::geteuid() != 0)
        return ::chmod(folder.c_str(), 0500) == 0;
    const std::string command = "chattr +i '" + folder.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

void MakeWritable(const std::filesystem::path& folder)
{
    if (::geteuid() == 0) {
        const std::string command = "chattr -i '" + folder.string() + "' 2>/dev/null";
        [[maybe_unused]] const int ignored = std::system(command.c_str());
    }
    ::chmod(folder.c_str(), 0700);
}

TEST(ClientExitE2E, EveryFolderTheClientMakesForItsDataIsTheUsersAlone)
{
    DevServer server;
    testing_support::TempDir data;
    const auto folder = data / "a" / "b" / "vorl";
    const auto ended = ClientProcess::Run({RunArguments(server.BaseUrl(), folder, GOOD_RUN_SECONDS)});
    EXPECT_EQ(ended.status, 0) << ended.output;
    for (const auto& made : {data / "a", data / "a" / "b", folder, folder / "data", folder / "SocketHttpCache"}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
    }
}

TEST(ClientExitE2E, ASecondClientOnAReadOnlyFolderIsToldTheProcessThatHoldsIt)
{
    DevServer server;
    testing_support::TempDir data;
    const auto folder = data / "vorl";
    std::filesystem::create_directories(folder);
    // The lock file of an earlier run names a process that is gone, and this run cannot write it.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const auto lock = folder / ".vorl.lock";
    std::ofstream(lock) << gone << "\n";
    ::chmod(lock.c_str(), 0400);
    if (!MakeUnwritable(lock) || !MakeUnwritable(folder))
        GTEST_SKIP() << "cannot make a folder unwritable here";

    ClientProcess first({RunArguments(server.BaseUrl(), folder, 60)});
    ASSERT_TRUE(WaitFor([&] { return first.Output().find("starting") != std::string::npos; })) << first.Output();
    const auto second = ClientProcess::Run({RunArguments(server.BaseUrl(), folder, 60)});
    const pid_t holder = first.Pid();
    ::kill(holder, SIGTERM);
    first.Wait();
    MakeWritable(folder);
    MakeWritable(lock);

    EXPECT_EQ(second.status, USAGE) << second.output;
    EXPECT_NE(second.output.find(fmt::format("is in use by another vorl (process {})", holder)), std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find(fmt::format("process {})", gone)), std::string::npos) << second.output;
}

TEST(ClientExitE2E, AnUnreadableLoginRecordIsKeptAsideAndTheDeviceStartsAsANewOne)
{
    DevServer server;
    for (const std::string content : {"", "{\"token\":\"abc", "\x01\x02 not json"}) {
        SCOPED_TRACE(content);
        testing_support::TempDir data;
        const auto record = data / "vorl/data/deviceIdentifier.data";
        std::filesystem::create_directories(record.parent_path());
        std::ofstream(record) << content;
        ::chmod(record.c_str(), 0644);

        const auto ended = ClientProcess::Run({RunArguments(server.BaseUrl(), data / "vorl", GOOD_RUN_SECONDS)});
        EXPECT_EQ(ended.status, 0) << ended.output;
        const auto errors = LinesWith(ended.output, " ERROR ");
        ASSERT_EQ(errors.size(), 1u) << ended.output;
        EXPECT_NE(errors[0].find("the stored sign-in (deviceIdentifier.data) could not be read"), std::string::npos);

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(record.parent_path())) {
            if (entry.path().filename().string().starts_with("deviceIdentifier.data.unreadable-"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(errors[0].find(aside[0].filename().string()), std::string::npos) << errors[0];
        EXPECT_EQ(engine::ReadFile(aside[0]).Value(), content);
        EXPECT_EQ(std::filesystem::status(aside[0]).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // The new sign-in is kept in its place.
        const auto fresh = engine::ReadFile(record);
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh->find("\"token\""), std::string::npos);
    }
}

TEST(ClientExitE2E, AFolderThatCannotBeWrittenIsOneErrorAndTheRunGoesOn)
{
    DevServer server;
    testing_support::TempDir data;
    const auto folder = data / "vorl";
    std::filesystem::create_directories(folder);
    if (!MakeUnwritable(folder))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    const auto ended = ClientProcess::Run({RunArguments(server.BaseUrl(), folder, GOOD_RUN_SECONDS)});
    MakeWritable(folder);

    EXPECT_EQ(ended.status, 0) << ended.output;
    const auto errors = LinesWith(ended.output, " ERROR ");
    ASSERT_EQ(errors.size(), 1u) << ended.output;
    EXPECT_NE(errors[0].find("the data folder " + folder.string() + " cannot be written"), std::string::npos);
    EXPECT_NE(errors[0].find("the sign-in will not be kept"), std::string::npos);
    EXPECT_TRUE(LinesWith(ended.output, " EXCEPTION ").empty()) << ended.output;
    EXPECT_EQ(LinesWith(ended.output, "player Testplayer").size(), 1u) << ended.output;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

} // namespace
} // namespace e2e
