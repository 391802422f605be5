/*
 * Checks when the application wants a window, and how a frontend without one paces its frames and
 * writes a screenshot. Both tests replace the process environment with a map that Lookup reads, so
 * the result does not depend on the machine's display.
 */
#include "app/Frontend.h"

#include "engine/audio/AudioSystem.h"

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

// Shared by the tests, so each one sets or clears it before use.
std::map<std::string, std::string> environment;

std::optional<std::string> Lookup(const char* name)
{
    if (auto it = environment.find(name); it != environment.end())
        return it->second;
    return std::nullopt;
}

// The option beats the environment: with a display present, headless still gives no window. A
// DISPLAY that is set but empty counts as no display.
TEST(Frontend, AWindowOpensWhenADisplayIsThereAndNoHeadlessRunIsAsked)
{
    struct Case {
        std::map<std::string, std::string> env;
        bool headless;
        bool window;
    } cases[] = {
        {{{"DISPLAY", ":0"}}, false, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false, true},
        {{{"DISPLAY", ":0"}}, true, false},
        {{{"DISPLAY", ""}}, false, false},
        {{}, false, false},
    };
    for (const Case& c : cases) {
        environment = c.env;
        vorlApp::Options options;
        options.headless = c.headless;
        EXPECT_EQ(vorlApp::WantsWindow(options, {&Lookup}), c.window) << (c.env.empty() ? "(none)" : c.env.begin()->first);
    }
}

TEST(Frontend, AHeadlessRunDrawsItsScreenshotOnceAtTheEnd)
{
    // The headless option stays unset here; the empty environment alone makes the frontend run
    // without a window.
    environment.clear();
    testing_support::TempDir dir;
    testing_support::CapturedLog log;
    vorlApp::Options options;
    options.fps = 0;
    vorlApp::Frontend frontend(options, {&Lookup});
    EXPECT_FALSE(frontend.Windowed());
    EXPECT_EQ(engine::AudioSystem::Output(), nullptr) << "nobody hears a headless run";
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    frontend.Attach(runtime);
    EXPECT_EQ(runtime.TargetFrameRate(), 0) << "as fast as asked";
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    runtime.Step(0.1);

    const auto path = (dir.Path() / "end.png").string();
    ASSERT_TRUE(frontend.WriteScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    // The folder "missing" does not exist and is not created, so the call returns false and logs
    // the failure.
    EXPECT_FALSE(frontend.WriteScreenshot((dir.Path() / "missing" / "end.png").string()));
    EXPECT_TRUE(log.Contains("could not be written"));
}

} // namespace
