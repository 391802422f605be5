/*
 * Opens the quest, profile and event windows and renders each at three screen sizes, failing when
 * no frame comes out. Shoot does this for one window; the test prepares the player and map data
 * and passes in the steps that open each window. The fullscreen pages come first, and their layer
 * is hidden before the event windows, which are opened through Window.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/platform/Preferences.h"
#include "progression/ProgressionFixture.h"
#include "progression/tutorial/Tutorial.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/quests/Quests.h"
#include "ui/Window.h"

namespace {

using vorlApp::progression::ProfilePagesController;

// Every window of the folder drawn at the screen sizes the client is looked at in. With
// VORL_SHOTS set to a folder, the frames are written there as PNG files to be looked at.
class PageShotsTest : public progressiontest::ProgressionTest {
protected:
    // "open" runs once for each size, three times in all, so it must bear being repeated. A failed
    // ASSERT leaves only this function; the test goes on with the next window.
    void Shoot(const std::string& name, const std::function<void()>& open)
    {
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 600}}) {
            engine::OffscreenRenderBackend backend(width, height);
            open();
            Frames(3);
            backend.RenderFrame();
            ASSERT_TRUE(backend.HasFrame()) << name;
            if (const char* folder = std::getenv("VORL_SHOTS")) {
                // Gives names such as quests-1280x720.png, so the sizes do not overwrite each
                // other.
                const auto path = std::filesystem::path(folder) / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
                EXPECT_TRUE(backend.SaveScreenshot(path.string())) << path;
            }
        }
    }
};

TEST_F(PageShotsTest, EveryWindowDraws)
{
    // The pages as a player sees them after the first time, without the one-time hints over them.
    for (const std::string& step : vorlApp::tutorial::Tutorial::StepNames())
        engine::Preferences::Instance().SetInt(step, 1);
    Shoot("quests", [] { Layer().Show(vorlApp::progression::Quests::TAG); });
    auto& profile = Fullscreen<ProfilePagesController>(ProfilePagesController::TAG);
    Shoot("profile", [&profile] {
        Layer().Show(ProfilePagesController::TAG);
        profile.ShowProfile(nullptr);
    });
    Shoot("achievements", [&profile] {
        Layer().Show(ProfilePagesController::TAG);
        profile.ShowAchievements(nullptr);
    });
    Shoot("medals", [&profile] {
        Layer().Show(ProfilePagesController::TAG);
        profile.ShowMedals(nullptr);
    });
    Shoot("avatar", [&profile] {
        Layer().Show(ProfilePagesController::TAG);
        profile.ShowAvatar(nullptr);
    });
    Layer().Hide();
    ReplaceUser([](engine::Json& user) {
        // Covers a count under way (2 of 5), an empty one (0 of 4) and a full one (3 of 3) in one
        // picture.
        user["halloweenEvent"] = {{"bats", 2}, {"batsNeeded", 5}, {"pumpkins", 0}, {"pumpkinsNeeded", 4}, {"spiders", 3}, {"spidersNeeded", 3}};
        user["xmasEvent"] = {{"stars", 4}, {"starsNeeded", 10}};
        user["avatarItems"]["13"] = false;
    });
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) {
        map["bossSectors"] = {{{"sectorID", 300}, {"units", {{"trooper2", 20}, {"gunner", 6}}}, {"positions", {{"trooper2", 1}}}, {"state", 40}}};
    });
    for (const char* tag : {"halloweenEvent", "halloweenBoss", "xmasEvent"})
        Shoot(tag, [tag] {
            // The window of the size or tag before may still be open here, so it is closed first.
            scene::ui::Window::Hide(false);
            scene::ui::Window::Show(tag);
        });
}

} // namespace
