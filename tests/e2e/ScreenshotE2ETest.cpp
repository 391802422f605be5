// The client's executable, headless, against the stand-in: the loading screen gives way to the
// game scene, and a server error answer puts the real dialog on the screenshot; the HUD shows the
// player's counters; a server that cannot be reached is said on the loading screen, and a link
// lost in the game is noticed until the server is back.

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/support/ClosedPort.h"
#include "e2e/support/Patience.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The client in a child process with its output in a file.
class Client {
public:
    Client(const std::vector<std::string>& arguments, const std::filesystem::path& log)
    {
        std::vector<std::string> all{VORL_EXECUTABLE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("vorl does not start");
    }
    ~Client()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    // The exit status, or -1 when it runs longer than the timeout (it is then ended).
    int Wait(std::chrono::seconds timeout)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }

private:
    pid_t _pid = -1;
};

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Rgb {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& file)
        : _surface(IMG_Load(file.c_str()), &SDL_FreeSurface)
    {
        if (_surface)
            _surface.reset(SDL_ConvertSurfaceFormat(_surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    explicit operator bool() const { return static_cast<bool>(_surface); }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // x from the left, y from the top, in pixels.
    Rgb At(int x, int y) const
    {
        const auto* p = static_cast<const unsigned char*>(_surface->pixels) + y * _surface->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface;
};

// The client headless against the server for that many seconds (stretched for a slow build), its
// screenshot and log in dir.
struct HeadlessRun {
    HeadlessRun(const e2e::DevServer& server, const testing_support::TempDir& dir, int seconds)
        : shot(dir.Path() / "shot.png"), log(dir.Path() / "vorl.log"),
          client({"--headless", "--screenshot", shot.string(), "--quit-after", std::to_string(seconds * e2e::SLOWDOWN), "--server",
                     server.BaseUrl(), "--data-dir", (dir.Path() / "data").string()},
              log)
    {
    }

    // Whether the client asked for "initApp" within 20 seconds.
    bool WaitUntilIn(e2e::DevServer& server) const
    {
        const auto end = std::chrono::steady_clock::now() + e2e::Patient(20s);
        while (server.RecordedRequests("initApp").empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(50ms);
        return !server.RecordedRequests("initApp").empty();
    }

    std::filesystem::path shot;
    std::filesystem::path log;
    Client client;
};

TEST(ScreenshotE2E, AServerErrorAnswerShowsTheDialogOverTheGameScene)
{
    e2e::DevServer server;
    testing_support::TempDir dir;
    HeadlessRun run(server, dir, 12);
    const auto& shot = run.shot;
    const auto& log = run.log;
    auto& client = run.client;

    // Once the client is in, the next "initApp" (after the link is cut) fails on the server.
    ASSERT_TRUE(run.WaitUntilIn(server)) << Read(log);
    std::this_thread::sleep_for(500ms);
    server.Control({{"cmd", "fault"}, {"action", "initApp"}, {"kind", "status"}, {"status", 200},
        {"body", {{"result", {{"status", "error"}, {"msg", "Scripted failure"}}}}}});
    server.Control({{"cmd", "drop"}});

    ASSERT_EQ(client.Wait(e2e::Patient(60s)), 0) << Read(log);
    const std::string output = Read(log);
    EXPECT_NE(output.find("the game's UI is ready"), std::string::npos) << output;
    EXPECT_NE(output.find("dialog: Error - Scripted failure"), std::string::npos) << output;

    Picture picture(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture.Width(), 1280);
    ASSERT_EQ(picture.Height(), 720);
    // The dialog's paper in the middle, its button below the message, and the game dimmed around it.
    const Rgb paper = picture.At(400, 300);
    EXPECT_GT(paper.Brightness(), 600) << paper.r << "," << paper.g << "," << paper.b;
    const Rgb button = picture.At(560, 515);
    EXPECT_GT(button.g, button.r + 60) << "the green button";
    const Rgb dimmed = picture.At(100, 400);
    EXPECT_LT(dimmed.Brightness(), 200) << "the game behind the dialog is dimmed";
    EXPECT_GT(dimmed.Brightness(), 20) << "the game scene is drawn behind the dim";
}

int MedianBrightness(const Picture& picture, int left, int top, int right, int bottom)
{
    std::vector<int> values;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            values.push_back(picture.At(x, y).Brightness());
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Light pixels of text inside the rectangle.
int TextPixels(const Picture& picture, int left, int top, int right, int bottom)
{
    int light = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            light += picture.At(x, y).Brightness() > 650 ? 1 : 0;
    return light;
}

TEST(ScreenshotE2E, TheHudShowsThePlayersMoneyEnergyAndCoins)
{
    e2e::DevServer server;
    testing_support::TempDir dir;
    HeadlessRun run(server, dir, 15);
    const auto& shot = run.shot;
    const auto& log = run.log;
    // Long enough for the sanitizer build on a loaded machine to reach the game scene.
    ASSERT_EQ(run.client.Wait(e2e::Patient(90s)), 0) << Read(log);
    ASSERT_NE(Read(log).find("the game's UI is ready"), std::string::npos) << Read(log);

    Picture picture(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    // Three dark plates along the top left, 156 pixels apart, each with its amount in light text
    // right of the icon; the town, lighter, between them.
    for (int plate = 0; plate < 3; ++plate) {
        const int left = 16 + plate * 156;
        SCOPED_TRACE(plate);
        EXPECT_LT(picture.At(left + 140, 50).Brightness(), 250) << "the plate";
        EXPECT_GT(TextPixels(picture, left + 42, 22, left + 144, 50), 60) << "its amount";
        EXPECT_EQ(TextPixels(picture, left + 120, 22, left + 144, 50), 0) << "short enough for the plate";
    }
    EXPECT_GT(picture.At(169, 36).Brightness(), picture.At(156, 50).Brightness() + 100) << "a gap between the plates";
}

TEST(ScreenshotE2E, PushedEventsComeOnScreenOneAtATimeWithTheirSound)
{
    e2e::DevServer server;
    testing_support::TempDir dir;
    HeadlessRun run(server, dir, 15);
    const auto& shot = run.shot;
    const auto& log = run.log;
    auto& client = run.client;

    ASSERT_TRUE(run.WaitUntilIn(server)) << Read(log);
    // The feedback queue hears events once the game's UI is ready.
    const auto end = std::chrono::steady_clock::now() + e2e::Patient(20s);
    while (Read(log).find("the game's UI is ready") == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    const engine::Json pushed = server.Control({{"cmd", "pushEvents"}, {"types", {"rankUpEvent", "achievementEvent"}}});
    ASSERT_FALSE(pushed["pushed"].empty()) << Read(log);

    ASSERT_EQ(client.Wait(e2e::Patient(60s)), 0) << Read(log);
    const std::string output = Read(log);
    const auto rankUp = output.find("feedback: RankUpFeedback on screen");
    ASSERT_NE(rankUp, std::string::npos) << output;
    EXPECT_NE(output.find("sound: feedback", rankUp), std::string::npos) << "its sound as it comes on screen\n" << output;
    EXPECT_EQ(output.find("feedback: AchievementFeedback on screen"), std::string::npos)
        << "the achievement waits for a tap on the rank-up\n" << output;

    Picture picture(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    // The popup's paper over the upper half, the game dimmed below it.
    const Rgb paper = picture.At(640, 305);
    EXPECT_GT(paper.Brightness(), 600) << paper.r << "," << paper.g << "," << paper.b;
    const Rgb header = picture.At(560, 60);
    EXPECT_LT(header.Brightness(), paper.Brightness() - 100) << "the sky above the popup";
    // Whatever of the town lies there (grass, a path, a roof), the dim leaves it well under half the
    // paper; the median of a patch, so that a townsperson walking through it does not count.
    const int dimmed = MedianBrightness(picture, 610, 485, 670, 515);
    EXPECT_LT(dimmed, paper.Brightness() / 2) << "the median of the patch";
}

TEST(ScreenshotE2E, APushedChallengeRankUpShowsItsRankAndTheMapEventWaits)
{
    e2e::DevServer server;
    testing_support::TempDir dir;
    HeadlessRun run(server, dir, 15);

    ASSERT_TRUE(run.WaitUntilIn(server)) << Read(run.log);
    const auto end = std::chrono::steady_clock::now() + e2e::Patient(20s);
    while (Read(run.log).find("the game's UI is ready") == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    const engine::Json pushed =
        server.Control({{"cmd", "pushEvents"}, {"types", {"challengeRankUpEvent", "transportBlockEvent"}}});
    ASSERT_FALSE(pushed["pushed"].empty()) << Read(run.log);

    ASSERT_EQ(run.client.Wait(e2e::Patient(60s)), 0) << Read(run.log);
    const std::string output = Read(run.log);
    const auto rankUp = output.find("feedback: ChallengeRankUpFeedback on screen");
    ASSERT_NE(rankUp, std::string::npos) << output;
    EXPECT_NE(output.find("sound: feedback", rankUp), std::string::npos) << output;
    EXPECT_EQ(output.find("feedback: TransportBlockFeedback on screen"), std::string::npos) << output;
    EXPECT_EQ(output.find("feedback: ChallengeRankUpFeedback not shown"), std::string::npos) << output;

    Picture picture(run.shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_GT(picture.At(640, 305).Brightness(), 600) << "the popup's paper";
    // The rank's number sits on a dark plate over the bottom of the rank's picture.
    int light = 0;
    for (int x = 300; x < 430; ++x)
        light += picture.At(x, 265).Brightness() > 600 ? 1 : 0;
    EXPECT_GT(light, 3) << "the white digits";
    EXPECT_LT(picture.At(296, 255).Brightness(), picture.At(640, 305).Brightness() - 250) << "the plate";
}

// Dark pixels of text inside the rectangle.
int InkPixels(const Picture& picture, int left, int top, int right, int bottom)
{
    int dark = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            dark += picture.At(x, y).Brightness() < 250 ? 1 : 0;
    return dark;
}

bool WaitForLine(const std::filesystem::path& log, const std::string& line, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + e2e::Patient(limit);
    while (Read(log).find(line) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

TEST(ScreenshotE2E, AServerThatCannotBeReachedIsSaidOnTheLoadingScreen)
{
    e2e::ClosedPort port;
    testing_support::TempDir dir;
    const auto shot = dir.Path() / "shot.png";
    const auto log = dir.Path() / "vorl.log";
    Client client({"--headless", "--screenshot", shot.string(), "--quit-after", std::to_string(4 * e2e::SLOWDOWN),
                      "--server", port.BaseUrl(), "--data-dir", (dir.Path() / "data").string()},
        log);
    EXPECT_EQ(client.Wait(e2e::Patient(60s)), 3) << "a run without a session\n" << Read(log);
    const std::string output = Read(log);
    EXPECT_NE(output.find("error screen: the server cannot be reached"), std::string::npos) << output;

    Picture picture(shot);
    ASSERT_TRUE(picture) << IMG_GetError();
    // The error panel's paper in the middle with its two lines of dark text, and under the
    // frozen bar the "--" in light text.
    EXPECT_GT(picture.At(400, 330).Brightness(), 600) << "the panel's paper";
    EXPECT_GT(InkPixels(picture, 340, 375, 940, 445), 1500) << "the panel's text";
    EXPECT_LT(InkPixels(picture, 340, 460, 940, 490), 50) << "nothing under it";
    int dashes = 0;
    for (int x = 600; x < 680; ++x)
        dashes += picture.At(x, 637).Brightness() > 300 ? 1 : 0;
    EXPECT_GT(dashes, 6) << "\"--\" for the percentage";
}

TEST(ScreenshotE2E, ALinkLostInTheGameIsNoticedUntilTheServerIsBack)
{
    testing_support::TempDir dir;
    const auto log = dir.Path() / "vorl.log";
    auto server = std::make_unique<e2e::DevServer>();
    const int port = server->Port();
    Client client({"--headless", "--quit-after", std::to_string(40 * e2e::SLOWDOWN), "--server", server->BaseUrl(),
                      "--data-dir", (dir.Path() / "data").string()},
        log);
    ASSERT_TRUE(WaitForLine(log, "the game's UI is ready", 30s)) << Read(log);
    EXPECT_EQ(Read(log).find("link notice"), std::string::npos);

    // The stand-in goes away; the client keeps trying and says so.
    server.reset();
    ASSERT_TRUE(WaitForLine(log, "link notice: shows", 30s)) << Read(log);
    EXPECT_EQ(Read(log).find("link notice: gone"), std::string::npos);

    // It comes back on the same address: once "initApp" succeeded again the notice goes.
    server = std::make_unique<e2e::DevServer>(e2e::DevServer::Options{.arguments = {"--port", std::to_string(port)}});
    ASSERT_TRUE(WaitForLine(log, "link notice: gone", 30s)) << Read(log);
    EXPECT_EQ(server->RecordedRequests("initApp").size(), 1u);
}

} // namespace
