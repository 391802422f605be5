// Escape over the game scene of the fixture world: each thing a player can have on top closes as
// its own close does, the defense is left by its way back, and with nothing open nothing happens.
// The town/map toggle after the defense is here too: it is the same player's way through the HUD.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "UiTour.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "ui/Build.h"
#include "ui/Dialog.h"
#include "ui/EscapeKey.h"
#include "ui/FeedbackController.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/sound/SoundController.h"
#include "ui/views/AViewState.h"
#include "ui/windows/FullscreenWindowController.h"

namespace roadtest {
namespace {

using scene::ui::UiController;

// The tests act as a player would, sending Escape through the input queue and pressing HUD buttons
// found by their path, then running frames so the scene can react. The outcome is read from the
// open thing's own visibility, from the lines collected in log, and from the last state in the
// scene's history. The fixture world is started before each test, so the helpers can use the HUD,
// the overlay and the scene root at once.
class EscapeKeyTest : public UiTourTest {
protected:
    void SetUp() override { StartOnFixtureWorld(); }

    // Queues a key-down with no matching key-up and runs 8 frames, since queuing alone gives the
    // scene no frame in which to act on it.
    void Escape()
    {
        engine::Input::Enqueue(engine::InputEvent::Key(engine::InputEventType::KeyDown, engine::InputEvent::KEY_ESCAPE));
        Frames(8);
    }
    // The path is relative to the HUD's transform. A failed ASSERT here returns from this helper
    // only, so the calling test goes on to its own checks.
    void Press(const std::string& path)
    {
        engine::Transform* found = UiController::headUpDisplay()->GetTransform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        ASSERT_TRUE(found->GetGameObject().ActiveInHierarchy()) << path;
        found->GetGameObject().GetComponent<engine::Button>()->Press();
        Frames(30);
    }
    // The last entry of the state history is the current state; the result joins controller and
    // state, as in "TownController.DefaultState".
    std::string Top() const { return scene::AViewState::ClassName(*scene::GameController::Require().StateHistory().back()); }
    scene::ui::OverlayController& Overlay() const { return *scene::ui::OverlayController::Current(); }
};

TEST_F(EscapeKeyTest, ClosesWhatIsOnTopAsItsCloseDoes)
{
    // The text in what serves twice, as the trace label and as the end of the expected log line:
    // "the dialog" must be logged as "escape: closes the dialog". Rewording one means rewording
    // the other.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    auto& overlay = Overlay();
    // All cases run in one scene, one after another, so each must be closed again before the next
    // opens.
    const Case cases[] = {
        {"the window \"money\"", [] { scene::ui::Window::Show("money"); }, [] { return scene::ui::Window::IsVisible(); }},
        {"the window \"nextList\"", [] { scene::ui::Window::Show("nextList"); }, [] { return scene::ui::Window::IsVisible(); }},
        {"the construction overlay", [&overlay] { overlay.ShowBuildMenuPage(scene::ui::Build::DEFAULT_PAGE); },
            [&overlay] { return overlay.build->IsActive(); }},
        {"the fullscreen window \"training\"", [&overlay] { overlay.ShowFullscreen("training"); },
            [&overlay] { return overlay.fullscreenWindow->IsVisible(); }},
        // Its close button lies deeper, as "CloseButton".
        {"the fullscreen window \"battleReport\"", [&overlay] { overlay.ShowFullscreen("battleReport"); },
            [&overlay] { return overlay.fullscreenWindow->IsVisible(); }},
        {"the dialog", [] { scene::ui::Dialog::Show("title", "text"); }, [] { return scene::ui::Dialog::Visible().has_value(); }},
        {"the popup", [&overlay] { overlay.feedback->AddFeedbackMessage("hello", {}); overlay.feedback->Show(); },
            [&overlay] { return overlay.feedback->OnScreen() != nullptr; }},
        {"the building menu", [] { UiController::headUpDisplay()->ShowBuildingMenu("main"); },
            [] { return UiController::headUpDisplay()->buildingMenu->ActiveInHierarchy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Frames(8);
        // Without this check, a thing that never opened would pass the test for being closed.
        ASSERT_TRUE(c.isOpen());
        Escape();
        EXPECT_FALSE(c.isOpen());
        EXPECT_TRUE(log.Contains(std::string("escape: closes ") + c.what));
    }
    // Eight closes later the town is still the current state, so no Escape also stepped out of it.
    EXPECT_EQ(Top(), "TownController.DefaultState");
}

TEST_F(EscapeKeyTest, OnlyTheTopGoesAndWithNothingOpenNothingHappens)
{
    scene::ui::Window::Show("money");
    scene::ui::Dialog::Show("title", "text");
    Frames(8);
    Escape();
    EXPECT_FALSE(scene::ui::Dialog::Visible());
    EXPECT_TRUE(scene::ui::Window::IsVisible()) << "the window under the dialog stays";
    Escape();
    EXPECT_FALSE(scene::ui::Window::IsVisible());

    // Counted after both closes, so the comparison below covers the direct CloseTop call as well
    // as the key press.
    const std::size_t lines = log.Snapshot().size();
    EXPECT_EQ(scene::ui::EscapeKey::CloseTop(), "");
    Escape();
    EXPECT_EQ(Top(), "TownController.DefaultState");
    EXPECT_EQ(log.Snapshot().size(), lines) << "nothing to close, nothing said";
}

TEST_F(EscapeKeyTest, LeavesTheDefenseAndTheMapButtonThenReachesTheMapWithOneClick)
{
    int clicks = 0;
    auto counting = scene::sound::SoundController::EffectStarted.Subscribe([&clicks](const std::string& effect) {
        // The comparison adds 1 for a button click and 0 for other effects.
        clicks += effect == "buttonClick";
    });
    Press("MainHUD/MiddleLeft/Button_defense");
    ASSERT_EQ(Top(), "TownController.BattleDefenseState");
    // Find reaches the toggle even while it is hidden, so the check is on its activity and not on
    // its existence.
    EXPECT_FALSE(UiController::headUpDisplay()->GetTransform().Find("MainHUD/MapToggle/ToggleMapButton")->GetGameObject().ActiveInHierarchy())
        << "the toggle shows with the main HUD, not in the defense";
    Escape();
    Frames(30);
    EXPECT_EQ(Top(), "TownController.DefaultState");
    EXPECT_TRUE(log.Contains("escape: closes the defense"));

    // Drops whatever was counted on the way through the defense. It is not reset again, so the map
    // press brings it to 1 and the town press to 2.
    clicks = 0;
    Press("MainHUD/MapToggle/ToggleMapButton");
    EXPECT_EQ(Top(), "MapController.DefaultState");
    EXPECT_EQ(clicks, 1) << "one click, one sound";
    Press("MainHUD/MapToggle/ToggleTownButton");
    EXPECT_EQ(Top(), "TownController.DefaultState");
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace roadtest
