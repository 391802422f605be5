// A headless run draws nothing and plays nothing: SDL, which brings the window, sound and input
// libraries with it, and the font and picture libraries stay out of the process.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/support/ClientProcess.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/Patience.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

std::string MappedFiles(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LoadedLibrariesE2E, AHeadlessRunLoadsNoDrawingSoundOrPictureLibrary)
{
    e2e::DevServer server;
    testing_support::TempDir dir;
    e2e::ClientProcess client({.arguments = {"--headless", "--quit-after", std::to_string(30 * e2e::SLOWDOWN), "--server",
                                   server.BaseUrl(), "--data-dir", (dir.Path() / "data").string()}});
    const auto end = std::chrono::steady_clock::now() + e2e::Patient(20s);
    while (client.Output().find("INFO player ") == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(50ms);
    ASSERT_NE(client.Output().find("INFO player "), std::string::npos) << client.Output();
    // The game's pages are built by now, their texts and pictures included.
    std::this_thread::sleep_for(1s);
    const std::string maps = MappedFiles(client.Pid());
    ASSERT_NE(maps.find("libc.so"), std::string::npos) << maps;
    for (const char* library : {"libSDL2", "libfreetype", "libpng", "libasound", "libX11"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is loaded";
}

} // namespace
