/*
 * Checks that the HUD's map button always offers the view that is not shown. The fixture wires a
 * game controller to two test views, starts in the town and builds the toggle last. The tests
 * change views both through the buttons and through the controller, and Face() reads which button
 * is active, so the two routes can be compared. Transitions only advance when Settle() steps the
 * runtime.
 */
#include "ui/hud/MapToggle.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"
#include "ui/GameController.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/ViewFixture.h"
#include "ui/windows/ToggleMapButton.h"

namespace {

using scene::transitions::Transitions;
using scene::ui::MapToggle;

class MapToggleTest : public enginetest::RuntimeTest {
protected:
    MapToggleTest()
    {
        testing_support::ResetStatics();
        town.SetActive(true);
        auto& object = engine::GameObject::Create("GameController");
        // The object stays inactive until town, map and views are set, so activating it finds all
        // of them filled.
        object.SetActive(false);
        root = &object.AddComponent<scene::GameController>();
        root->town = &town;
        root->map = &map;
        root->views = {&town, &map};
        object.SetActive(true);
        toggle = &MapToggle::Build(engine::GameObject::Create("HUD"));
    }
    ~MapToggleTest() override { testing_support::ResetStatics(); }

    // Which button shows: "map" leads to the map, "town" back to the town.
    std::string Face() const
    {
        const bool toMap = toggle->toMap->GetGameObject().ActiveSelf();
        const bool toTown = toggle->toTown->GetGameObject().ActiveSelf();
        // Equal flags get an answer of their own, so two visible buttons or none can never pass
        // for a correct face.
        return toMap == toTown ? "both or none" : toMap ? "map" : "town";
    }
    void Settle()
    {
        // At most 200 steps of 0.05, ten seconds of run time, so a transition that never ends
        // leads to a failed check instead of a hang.
        for (int k = 0; k < 200 && root->IsTransitionRunning(); ++k)
            runtime.Step(0.05);
    }

    viewtest::TestView& town = viewtest::TestView::Build(journal, "Town", viewtest::Pose(5));
    viewtest::TestView& map = viewtest::TestView::Build(journal, "Map", viewtest::Pose(0));
    scene::GameController* root = nullptr;
    MapToggle* toggle = nullptr;
};

TEST_F(MapToggleTest, TheFaceFollowsTheViewShownWhateverLedThere)
{
    EXPECT_EQ(Face(), "map");
    toggle->toMap->OnClick();
    EXPECT_TRUE(map.IsActive());
    EXPECT_EQ(Face(), "town");

    // The map's own region toggles back through the root, not through the buttons.
    root->ToggleMap();
    EXPECT_TRUE(town.IsActive());
    EXPECT_EQ(Face(), "map");

    // A state pushed on the town (the defense) and the step back from it: the way to the map stays.
    root->NextView(Transitions::PAN, std::make_shared<viewtest::TestView::StateB>(town, viewtest::Pose(9), "Defense"));
    Settle();
    EXPECT_EQ(Face(), "map");
    // The step back returns to the town's earlier state, so the active view is the town before and
    // after and the face must not flip.
    root->ViewBackInstant();
    Settle();
    EXPECT_EQ(Face(), "map");
    toggle->toMap->OnClick();
    EXPECT_TRUE(map.IsActive()) << "the map is reached";
    EXPECT_EQ(Face(), "town");
}

TEST_F(MapToggleTest, AClickWhileAChangeRunsChangesNeitherTheViewNorTheFace)
{
    // Pushing a state on the town starts a transition, and the click has to arrive before Settle()
    // lets it finish.
    root->NextView(Transitions::PAN, std::make_shared<viewtest::TestView::StateB>(town, viewtest::Pose(9), "Far"));
    ASSERT_TRUE(root->IsTransitionRunning());
    toggle->toMap->OnClick();
    EXPECT_EQ(Face(), "map");
    Settle();
    // Read after the transition has ended, so a click that had only been put off would show here
    // as the map.
    EXPECT_TRUE(town.IsActive());
    EXPECT_EQ(root->StateHistory().size(), 3u);
}

} // namespace
