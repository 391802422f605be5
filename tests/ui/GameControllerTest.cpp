/*
 * Tests the scene's root, which keeps a stack of view states for the town and the map and moves
 * between them instantly, with a pan or with a fade. The test views write their enter, leave and
 * intro calls to a journal, so a test can check the order of calls as well as the final stack.
 * Later tests feed in user, group and world models and check what the root does with them: show
 * the group war items and ask for the town's intro. The rest covers button colours and the errors
 * for missing controllers.
 */
#include "ui/GameController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Errors.h"
#include "engine/codec/Json.h"
#include "models/All.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/User.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/Button.h"
#include "support/Statics.h"
#include "ui/Controllers.h"
#include "ui/UiController.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/ViewFixture.h"

namespace {

using scene::GameController;
using vorlApp::models::Models;
using scene::ViewStatePtr;
using scene::transitions::Transitions;
using viewtest::Pose;
using viewtest::TestState;
using viewtest::TestView;
using Labels = std::vector<std::string>;

class GameControllerTest : public enginetest::RuntimeTest {
protected:
    // The object is inactive while the component is added and wired, and is activated last, so
    // that the root finds its town, map and views set when it starts. Statics are reset beforehand
    // so that nothing from an earlier test is taken for this root.
    GameControllerTest()
    {
        testing_support::ResetStatics();
        town.SetActive(true);
        auto& object = engine::GameObject::Create("GameController");
        object.SetActive(false);
        root = &object.AddComponent<GameController>();
        root->town = &town;
        root->map = &map;
        root->views = {&town, &map};
        object.SetActive(true);
    }
    // Clears the statics again, so that a later test does not meet this test's root.
    ~GameControllerTest() override { testing_support::ResetStatics(); }

    // Lists the labels from the bottom of the stack to the top, so the last one is the state on
    // show. The cast to a reference throws if a state is not a TestState.
    Labels Stack() const
    {
        Labels labels;
        for (const ViewStatePtr& state : root->StateHistory())
            labels.push_back(dynamic_cast<const TestState&>(*state).Label());
        return labels;
    }
    std::size_t Warnings() const { return log.Count(engine::LogLevel::Warning); }

    // The State type matters as well as the label, since the root compares classes when it adds or
    // updates a state. The default x of 7 gives a camera pose unlike the town's 5 and the map's 0.
    template<class State>
    ViewStatePtr Make(TestView& view, const std::string& label, float x = 7)
    {
        return std::make_shared<State>(view, Pose(x), label);
    }

    // The views are built by the member initializers and so exist before the constructor's body
    // hands them to the root.
    TestView& town = TestView::Build(journal, "Town", Pose(5));
    TestView& map = TestView::Build(journal, "Map", Pose(0));
    GameController* root = nullptr;
};

TEST_F(GameControllerTest, TheStackStartsWithTheMapUnderTheTownAndNeverGoesBelowThem)
{
    EXPECT_EQ(GameController::Instance(), root);
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault"}));
    EXPECT_EQ(town.inits, 1);
    EXPECT_EQ(map.inits, 1);
    EXPECT_TRUE(journal.empty()) << "no state is entered at the start";

    // Two states are the floor of the stack. Going back from there is a quiet no-op: no
    // transition, no journal entry and no warning.
    root->ViewBackInstant();
    root->ViewBackPan();
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault"}));
    EXPECT_FALSE(root->IsTransitionRunning());
    EXPECT_EQ(Warnings(), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameControllerTest, TogglingTheMapTwiceRestoresTheOrderAndTheCameraWhereThePlayerLeftIt)
{
    // Moves the camera as a player would, away from the pose the view was built with.
    town.Camera().GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(root->ToggleMap());
    EXPECT_EQ(Stack(), (Labels{"TownDefault", "MapDefault"}));
    EXPECT_TRUE(map.IsActive());
    EXPECT_FALSE(town.IsActive());
    // Disturbs the camera while the town is hidden. The position checked below can then come only
    // from what was stored on leaving, not from a camera nobody touched.
    town.Camera().GetTransform().SetLocalPosition({0, 0, 0});

    EXPECT_TRUE(root->ToggleMap());
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault"}));
    EXPECT_EQ(town.Camera().GetTransform().LocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(journal, (Labels{"TownDefault.leave", "MapDefault.enter", "MapDefault.leave", "TownDefault.enter"}));
    EXPECT_FALSE(root->IsTransitionRunning());
}

// A StateB over the default town state is added, but a second StateB takes the place of the first.
// ReplaceView swaps the top whatever its class, here a StateB of the town for a StateA of the map.
TEST_F(GameControllerTest, AStateOfTheClassOnTopTakesItsPlaceAndReplaceTakesTheTopsPlace)
{
    root->NextView(Transitions::INSTANT, Make<TestView::StateB>(town, "Visit"));
    root->NextView(Transitions::INSTANT, Make<TestView::StateB>(town, "OtherVisit"));
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "OtherVisit"}));

    root->ReplaceView(Transitions::INSTANT, Make<TestView::StateA>(map, "Region"));
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "Region"}));
    // Going back leads to TownDefault and not to either visit, because both were replaced and not
    // kept below the region.
    root->ViewBackInstant();
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault"}));
    EXPECT_TRUE(town.IsActive());
    EXPECT_FALSE(map.IsActive());
}

TEST_F(GameControllerTest, ARestoreActionRunsWhenTheStateLeftBehindIsEnteredAgain)
{
    int restored = 0;
    // The action belongs to the state being left, TownDefault, and not to the visit being entered,
    // so it does not run yet.
    root->NextView(Transitions::INSTANT, Make<TestView::StateB>(town, "Visit"), [&] { ++restored; });
    EXPECT_EQ(restored, 0);
    root->ViewBackInstant();
    EXPECT_EQ(restored, 1);
    root->ToggleMap();
    root->ToggleMap();
    // The action was used up by the first return. The toggles leave the town and enter it again
    // without running it a second time.
    EXPECT_EQ(restored, 1);

    // Given with REPLACE it goes to the state popped off, which no step back reaches.
    root->ReplaceView(Transitions::INSTANT, Make<TestView::StateB>(town, "Visit"), [&] { ++restored; });
    root->ToggleMap();
    root->ToggleMap();
    EXPECT_EQ(restored, 1);
}

TEST_F(GameControllerTest, RequestsDuringAChangeAreSkippedWithAWarningOrSilently)
{
    // A pan lasts several frames, which leaves the root in the middle of a change for the requests
    // below.
    root->NextView(Transitions::PAN, Make<TestView::StateB>(town, "BattleStart"));
    ASSERT_TRUE(root->IsTransitionRunning());
    ViewStatePtr late = Make<TestView::StateB>(map, "Late");
    // A state with an enter action is logged with a star after its class name, which is why the
    // first message below reads "StateB*" and the second "StateA".
    late->SetEnterAction([] {});

    root->NextView(Transitions::INSTANT, late);
    root->ReplaceView(Transitions::INSTANT, Make<TestView::StateA>(map, "Late"));
    root->ViewBackInstant();
    EXPECT_FALSE(root->ToggleMap());
    EXPECT_TRUE(log.Contains("AddOrReplaceView(TestView.StateB*, ADD) is skipped, transitionRunning"));
    EXPECT_TRUE(log.Contains("AddOrReplaceView(TestView.StateA, REPLACE) is skipped, transitionRunning"));
    EXPECT_TRUE(log.Contains("ViewBack() is skipped, transitionRunning"));
    // Three warnings for four requests: ToggleMap reports its refusal by returning false and logs
    // nothing.
    EXPECT_EQ(Warnings(), 3u);
    // The state being panned to joins the stack when the pan ends, so until then the stack is the
    // old one.
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault"}));

    Frames(11);
    EXPECT_FALSE(root->IsTransitionRunning());
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "BattleStart"}));
    EXPECT_FALSE(map.IsActive());
}

TEST_F(GameControllerTest, AnUpdateAskedWhileAStateIsEnteredRunsAtTheEndOfThatChange)
{
    ViewStatePtr region = Make<TestView::StateB>(map, "Region", 1);
    ViewStatePtr updated = Make<TestView::StateB>(map, "UpdatedRegion", 2);
    // Asks for the update from inside the change that enters the region. The list of types tells
    // which states the new one replaces.
    region->SetEnterAction([&] { root->UpdateView(updated, {typeid(TestView::StateB)}); });

    root->NextView(Transitions::INSTANT, region);
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "UpdatedRegion"}));
    EXPECT_EQ(map.GetCamera().CurrentState(), updated->GetCameraState());
    // The region is entered in full before the update takes over. An update is put off and not
    // skipped, unlike the other requests made during a change.
    EXPECT_EQ(journal, (Labels{"TownDefault.leave", "Region.enter", "Region.leave", "UpdatedRegion.enter"}));
    // The stored update is cleared once it has run, so a later change does not repeat it.
    EXPECT_FALSE(root->UpdateViewDeferred);
    EXPECT_FALSE(root->IsTransitionRunning());
}

TEST_F(GameControllerTest, MarkedStatesBelowTheTopAreReplacedWhenTheyAreReturnedTo)
{
    root->NextView(Transitions::INSTANT, Make<TestView::StateB>(town, "Visit"));
    // Removes the entries made by entering the visit, so the journal shows what UpdateView and the
    // return do.
    journal.clear();
    ViewStatePtr updated = Make<TestView::StateA>(town, "UpdatedTown", 3);
    // The top is a StateB and does not match, so nothing changes on the screen. TownDefault below
    // it is marked, and its replacement waits for the return.
    root->UpdateView(updated, {typeid(TestView::StateA)});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "Visit"}));

    root->ViewBackInstant();
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "UpdatedTown"}));
    // The old state is entered first and only then left for the new one, so its enter and leave
    // code still runs once.
    EXPECT_EQ(journal, (Labels{"Visit.leave", "TownDefault.enter", "TownDefault.leave", "UpdatedTown.enter"}));
    EXPECT_EQ(town.GetCamera().CurrentState(), updated->GetCameraState());
}

TEST_F(GameControllerTest, ARefusedFadeLeavesTheStackInAgreementWithTheScreen)
{
    // Keeps the fader occupied, so that the fade requested next is refused.
    engine::Promise<void> busy = town.Fader().FadeOut();
    Transitions::FadeTo(Make<TestView::StateB>(map, "Region"));
    Frames(10);
    EXPECT_FALSE(root->IsTransitionRunning());
    // The change goes through without its fade. The stack and the active view must agree, or later
    // steps back would start from the wrong state.
    EXPECT_EQ(Stack(), (Labels{"MapDefault", "TownDefault", "Region"}));
    EXPECT_TRUE(map.IsActive());
    EXPECT_FALSE(town.IsActive());
}

// A model of the fixture world with changes, at a version above the fixture's.
template<class T>
std::shared_ptr<T> Model(const char* file, int version, engine::Json changes = engine::Json::object())
{
    std::ifstream in(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + file);
    engine::Json json = engine::Json::parse(in);
    // In a merge patch a null removes the key, and nested objects are merged instead of replaced.
    // A change such as nextGroupWar set to null thus yields a world without that field.
    json.merge_patch(changes);
    // Written after the patch, so the version passed in wins over the file's and over any in the
    // changes.
    json["version"] = version;
    return std::make_shared<T>(json.get<T>());
}

// The countdown needs a group that is registered or a war that is announced; a war being fought
// shows the standings instead. A player without a group sees neither, even with a war announced.
TEST_F(GameControllerTest, TheGroupWarItemsFollowTheGroupAndTheNextWar)
{
    auto& countdown = engine::GameObject::Create("GroupWarCountdown");
    auto& standings = engine::GameObject::Create("GroupWarStandings");
    root->groupWarCountdown = &countdown;
    root->groupWarStandings = &standings;
    // The fixture has a war announced and a registered group, so these patches take away what a
    // case must do without.
    const engine::Json noWar = {{"nextGroupWar", nullptr}};
    const engine::Json unregistered = {{"groupWarRegistration", nullptr}};
    const engine::Json atWar = {{"groupWarRegistration", nullptr}, {"groupWar", {{"sectors", engine::Json::array()}}}};
    const struct {
        const char* name;
        engine::Json all;
        std::optional<engine::Json> group;
        bool countdown;
        bool standings;
    } cases[] = {
        {"no group, a war announced", engine::Json::object(), std::nullopt, false, false},
        {"registered", noWar, engine::Json::object(), true, false},
        {"a war announced", engine::Json::object(), unregistered, true, false},
        {"neither", noWar, unregistered, false, false},
        {"at war", noWar, atWar, false, true},
    };
    // The version rises with every case, so each set of models is newer than the one before it.
    int version = 10;
    for (const auto& c : cases) {
        vorlApp::models::ServerModels offer;
        offer.user = Model<vorlApp::models::User>("user.json", ++version);
        offer.all = Model<vorlApp::models::All>("all.json", version, c.all);
        // A group ID of 0 stands for a player without a group.
        offer.group = c.group ? Model<vorlApp::models::Group>("group.json", version, *c.group)
                              : Model<vorlApp::models::Group>("group.json", version, {{"groupID", 0}});
        Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
        EXPECT_EQ(countdown.ActiveSelf(), c.countdown) << c.name;
        EXPECT_EQ(standings.ActiveSelf(), c.standings) << c.name;
    }
}

// The models arrive before the countdown is wired, and no model changes afterwards. The item can
// therefore appear only if the root looks at the current models when it starts.
TEST_F(GameControllerTest, GroupWarItemsWiredAfterTheRootAreShownWhenItStarts)
{
    vorlApp::models::ServerModels offer;
    offer.user = Model<vorlApp::models::User>("user.json", 2);
    offer.group = Model<vorlApp::models::Group>("group.json", 2);
    Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    auto& countdown = engine::GameObject::Create("GroupWarCountdown");
    // Switched off by hand, or the check at the end would pass without the root doing anything.
    countdown.SetActive(false);
    root->groupWarCountdown = &countdown;

    Frames(1);
    EXPECT_TRUE(countdown.ActiveSelf());
}

// Whether a flight is due is the camera's to say: the root asks as the UI becomes ready when the
// player is there, and at every change of the player after that.
TEST_F(GameControllerTest, TheTownIntroIsAskedForAsTheUiIsReadyWithThePlayerAndAtEachLaterChange)
{
    // The player's model comes first and the UI second; the model alone must not ask for the
    // intro.
    vorlApp::models::ServerModels offer;
    offer.user = Model<vorlApp::models::User>("user.json", 2);
    Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    EXPECT_TRUE(journal.empty()) << "not before the UI is ready";
    engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
    Frames(1);
    ASSERT_TRUE(scene::ui::UiController::IsInitialized());
    EXPECT_EQ(journal, (Labels{"Town.intro"}));
    // The same player with a higher version counts as a change, so the root asks a second time and
    // leaves the decision to the town.
    offer.user = Model<vorlApp::models::User>("user.json", 3);
    Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    EXPECT_EQ(journal, (Labels{"Town.intro", "Town.intro"}));
}

TEST_F(GameControllerTest, AUserModelWithoutAPlayerAtTheUisStartLeavesTheTownIntroToThePlayersComing)
{
    vorlApp::models::ServerModels offer;
    // A user ID of 0 makes a user model that holds no player yet.
    offer.user = Model<vorlApp::models::User>("user.json", 2, {{"userID", 0}});
    Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
    Frames(1);
    ASSERT_TRUE(scene::ui::UiController::IsInitialized());
    EXPECT_TRUE(journal.empty());
    // This model keeps the fixture's user ID, so the player has now arrived and the intro is asked
    // for once, although the UI started earlier.
    offer.user = Model<vorlApp::models::User>("user.json", 3);
    Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    EXPECT_EQ(journal, (Labels{"Town.intro"}));
}

TEST_F(GameControllerTest, ButtonsOfTheSceneDoNotLightUpUnderThePointer)
{
    // Made after the root, as the UI's builder does, and below an inactive object.
    auto& hidden = engine::GameObject::Create("HiddenPanel");
    // A button below an inactive parent must be found too, as panels may be opened long after the
    // root has started.
    hidden.SetActive(false);
    auto& tinted = engine::GameObject::Create("Tinted", &hidden).AddComponent<engine::Button>();
    auto& plain = engine::GameObject::Create("Plain").AddComponent<engine::Button>();
    // A button without a transition keeps its colours, which shows that the root changes tinted
    // ones alone.
    plain.SetTransition(engine::Selectable::Transition::None);
    const engine::Color plainHighlight = plain.Colors().highlightedColor;
    // The two colours must differ at the start, or the equality below would hold without any work
    // by the root.
    ASSERT_NE(tinted.Colors().highlightedColor, tinted.Colors().normalColor);

    Frames(1);
    EXPECT_EQ(tinted.Colors().highlightedColor, tinted.Colors().normalColor);
    EXPECT_EQ(plain.Colors().highlightedColor, plainHighlight);
}

TEST_F(GameControllerTest, TheControllersNameWhatIsMissing)
{
    // Controllers hands out the view's interface, so the test view is cast to the same interface
    // before the addresses are compared.
    EXPECT_EQ(&scene::Controllers::map(), static_cast<scene::IMapView*>(&map));
    try {
        scene::Controllers::battle();
        // Reached only when nothing was thrown, which would otherwise let the test pass in
        // silence. The fixture wires a town and a map but no battle.
        ADD_FAILURE() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "GameController has no battle");
    }
    // Destroys the root at once, without waiting for a frame. From here on root must not be used,
    // and the error names the missing instance instead of a missing field.
    engine::Object::DestroyImmediate(root->GetGameObject());
    EXPECT_EQ(GameController::Instance(), nullptr);
    try {
        scene::Controllers::town();
        ADD_FAILURE() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "no instance set for GameController");
    }
}

} // namespace
