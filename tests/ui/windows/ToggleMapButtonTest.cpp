/*
 * Checks that a pair of toggle buttons trade places when a click changes the view, and that they
 * stay put when the change is refused. The fixture wires a scene root with a town view and a map
 * view, town active first, and two buttons that name each other as the one to show next.
 */
#include "ui/windows/ToggleMapButton.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"
#include "ui/GameController.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/ViewFixture.h"

namespace {

using scene::ui::ToggleMapButton;

class ToggleMapButtonTest : public enginetest::RuntimeTest {
protected:
    ToggleMapButtonTest()
    {
        testing_support::ResetStatics();
        town.SetActive(true);
        auto& object = engine::GameObject::Create("GameController");
        // The root stays inactive until its views are assigned, and is then switched on with the
        // references in place.
        object.SetActive(false);
        root = &object.AddComponent<scene::GameController>();
        root->town = &town;
        root->map = &map;
        root->views = {&town, &map};
        object.SetActive(true);

        toMap = &engine::GameObject::Create("ToggleMapButton").AddComponent<ToggleMapButton>();
        toTown = &engine::GameObject::Create("ToggleTownButton").AddComponent<ToggleMapButton>();
        // The town is the active view, so the button that leads to the map is the one on show.
        toTown->GetGameObject().SetActive(false);
        toMap->buttonAfterToggle = toTown;
        toTown->buttonAfterToggle = toMap;
    }
    ~ToggleMapButtonTest() override { testing_support::ResetStatics(); }

    // These initialisers run before the constructor's body, so both views exist when it links them
    // to the root.
    viewtest::TestView& town = viewtest::TestView::Build(journal, "Town", viewtest::Pose(5));
    viewtest::TestView& map = viewtest::TestView::Build(journal, "Map", viewtest::Pose(0));
    scene::GameController* root = nullptr;
    ToggleMapButton* toMap = nullptr;
    ToggleMapButton* toTown = nullptr;
};

TEST_F(ToggleMapButtonTest, TheButtonsSwapOnlyWhenTheSceneRootToggled)
{
    toMap->OnClick();
    EXPECT_FALSE(toMap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(toTown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(map.IsActive());

    // While a change of view runs the root refuses, and the face keeps naming the other view.
    root->NextView(scene::transitions::Transitions::PAN, std::make_shared<viewtest::TestView::StateB>(map, viewtest::Pose(9), "Far"));
    ASSERT_TRUE(root->IsTransitionRunning());
    // Same kind of click as the first, but made during a transition: toTown stays visible and
    // toMap stays hidden.
    toTown->OnClick();
    EXPECT_TRUE(toTown->GetGameObject().ActiveSelf());
    EXPECT_FALSE(toMap->GetGameObject().ActiveSelf());
}

} // namespace
