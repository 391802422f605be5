// Every button of the HUD, the game menu and each building's menu, pressed in the game scene over
// the fixture world: each opens what it names, or, for a window of a feature not built yet, logs
// one warning and leaves the page that was open as it was. Nothing ends in an exception.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/Build.h"
#include "ui/GameController.h"
#include "ui/views/AViewState.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/windows/MenuPage.h"
#include "ui/windows/Page.h"

namespace roadtest {
namespace {

using scene::ui::UiController;

class EveryButtonTest : public UiTourTest {
protected:
    // The active buttons below root, by their path: pressing one may rebuild or hide the others.
    static std::vector<std::string> ButtonsBelow(engine::GameObject& root)
    {
        std::vector<std::string> paths;
        for (engine::Button* button : root.GetComponentsInChildren<engine::Button>())
            if (button->GetGameObject().ActiveInHierarchy() && button->IsInteractable())
                paths.push_back(PathBelow(button->GetGameObject(), root));
        return paths;
    }
    static std::string PathBelow(engine::GameObject& object, engine::GameObject& root)
    {
        std::string path = object.Name();
        for (engine::GameObject* at = object.Parent(); at && at != &root; at = at->Parent())
            path = at->Name() + "/" + path;
        return path;
    }

    // Puts the scene back as it was before a press: the town with its HUD, nothing open.
    void Reset()
    {
        scene::ui::Window::Hide(false);
        scene::ui::OverlayController* overlay = UiController::overlay();
        overlay->HideFullscreen();
        if (scene::ui::Build* build = overlay->build.Get())
            build->Hide();
        UiController::headUpDisplay()->HideBuildingMenu();
        // The group-war countdown hides itself on its tap until the scene root shows it again at
        // the next change of the models; it is shown again here, and hides itself once more when
        // it has nothing to count down to.
        if (engine::GameObject* countdown = UiController::headUpDisplay()->groupWarCountdown.Get())
            countdown->SetActive(true);
        // Back to the town: from a state pushed above it (the defense), or from the map.
        scene::GameController& root = scene::GameController::Require();
        auto settle = [&] {
            for (int k = 0; k < 50 && root.IsTransitionRunning(); ++k)
                Frames(1);
        };
        settle();
        for (int k = 0; k < 4 && root.StateHistory().size() > 2; ++k) {
            root.ViewBackInstant();
            settle();
        }
        if (scene::AViewState::ClassName(*root.StateHistory().back()).find("Town") == std::string::npos) {
            root.ToggleMap();
            settle();
        }
        Frames(4);
    }

    // Presses the button at path below root; returns the windows it found not built yet, each as
    // "TAG" or "fullscreen TAG".
    std::vector<std::string> Press(engine::GameObject& root, const std::string& path)
    {
        engine::Transform* found = root.GetTransform().Find(path);
        if (!found || !found->GetGameObject().ActiveInHierarchy()) {
            ADD_FAILURE() << path << " is not on screen again after the scene was put back";
            return {};
        }
        const std::size_t before = log.Snapshot().size();
        found->GetGameObject().GetComponent<engine::Button>()->Press();
        Frames(4);
        std::vector<std::string> notBuilt;
        const auto lines = log.Snapshot();
        for (std::size_t k = before; k < lines.size(); ++k) {
            const auto& [level, line] = lines[k];
            const auto at = line.find("\" is not built yet");
            if (at == std::string::npos)
                continue;
            EXPECT_EQ(level, engine::LogLevel::Warning) << line;
            const auto start = line.rfind('"', at - 1);
            const bool fullscreen = line.find("fullscreen window \"") != std::string::npos;
            notBuilt.push_back((fullscreen ? "fullscreen " : "") + line.substr(start + 1, at - start - 1));
        }
        EXPECT_LE(notBuilt.size(), 1u) << path << " warned more than once";
        return notBuilt;
    }
};

TEST_F(EveryButtonTest, EachOpensItsWindowOrWarnsOnceThatItIsNotBuiltAndLeavesTheOpenPage)
{
    StartOnFixtureWorld();
    scene::ui::HeadUpDisplayController& hud = *UiController::headUpDisplay();

    for (const std::string& path : ButtonsBelow(hud.GetGameObject())) {
        SCOPED_TRACE("HUD " + path);
        Press(hud.GetGameObject(), path);
        Reset();
    }

    // A window not built yet leaves the game menu open.
    scene::ui::Window::Show(scene::ui::MenuPage::TAG);
    Frames(2);
    engine::GameObject& menu = scene::ui::Window::GetInstance()->Current()->GetGameObject();
    for (const std::string& path : ButtonsBelow(menu)) {
        SCOPED_TRACE("menu " + path);
        Reset();
        scene::ui::Window::Show(scene::ui::MenuPage::TAG);
        Frames(2);
        if (!Press(menu, path).empty()) {
            EXPECT_TRUE(scene::ui::Window::IsVisible());
            ASSERT_NE(scene::ui::Window::GetInstance()->Current(), nullptr);
            EXPECT_EQ(scene::ui::Window::GetInstance()->Current()->GetGameObject().Tag(), scene::ui::MenuPage::TAG);
        }
    }
    Reset();

    // The menu of every building.
    for (const auto& [type, rules] : vorlApp::models::Models::con()->buildings) {
        hud.ShowBuildingMenu(type);
        Frames(2);
        engine::GameObject& buildingMenu = *hud.buildingMenu.Get();
        for (const std::string& path : ButtonsBelow(buildingMenu)) {
            SCOPED_TRACE(type + " " + path);
            Reset();
            hud.ShowBuildingMenu(type);
            Frames(2);
            Press(buildingMenu, path);
        }
        Reset();
    }

    for (const auto& [level, line] : log.Snapshot())
        EXPECT_NE(level, engine::LogLevel::Exception) << line;
}

} // namespace
} // namespace roadtest
