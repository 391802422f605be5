/*
 * Steps the battle states of the towns by hand and compares what they trigger. The first tests
 * build state objects, call OnEnter and OnLeave with the neighbouring state as argument, and match
 * the resulting calls against an expected sequence. A recording battle controller and a
 * subscription to user-interface requests write into one list, so the order across both channels
 * can be checked. Because the states act differently depending on where they come from or go to,
 * the argument matters as much as the call. The later tests look at the HUD view shown on entry
 * and at the colours a town takes from a group's image.
 */
#include "support/WorldFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/NpcProfile.h"
#include "town/BattleLocationTowns.h"
#include "town/GroupPatch.h"
#include "town/TownController.h"
#include "town/TownUi.h"
#include "town/TownViewBuilder.h"
#include "town/battle/ITownBattleController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/UiRootBuilder.h"

#include <gtest/gtest.h>

namespace worldtest {
namespace {

using engine::GameObject;
using vorlApp::town::ABattleLocationTown;
using vorlApp::town::BattleTargetModel;
using vorlApp::town::TownController;

// Writes down what the location asks of its battle views.
class BattleViews final : public vorlApp::town::ITownBattleController {
public:
    void ShowStart(const BattleTargetModel&) override { calls.push_back("start"); }
    void ShowPlay(const vorlApp::core::actions::GetBattleInfoResult&) override { calls.push_back("play"); }
    void ShowDefense() override { calls.push_back("defense"); }
    void HideViews() override { calls.push_back("hide"); }
    void Clear() override { calls.push_back("clear"); }

    // Shared by the overrides above and the fixture's request subscription, so it keeps their
    // relative order. Tests compare the whole list, so they clear it before a step they want to
    // see alone.
    std::vector<std::string> calls;
};

class BattleLocationTest : public WorldTest {
protected:
    BattleLocationTest()
    {
        scene::ui::BuildResourceHolder();
        auto& root = GameObject::Create("Root");
        town = &vorlApp::town::BuildTownView(root);
        auto locations = vorlApp::town::BuildBattleLocationTowns(root);
        npc = &locations.npc;
        challenge = &locations.challenge;
        halloween = &locations.halloween;
        // The element type is spelled out because the four pointers have different types and the
        // list could not be deduced from them.
        for (scene::AView* view : std::initializer_list<scene::AView*>{town, npc, challenge, halloween})
            view->Init();
        // Three towns report to one recorder, so an entry in the list does not say which town
        // caused it. The halloween town gets none, as its test looks at colours and the patch.
        town->battleController = &views;
        npc->battleController = &views;
        challenge->battleController = &views;
        // Requests that start with "hide" and the exact "continue feedback" are written down;
        // others are dropped, so an expected list says nothing about them.
        _ui = vorlApp::town::TownUi::Requested.Subscribe([this](const std::string& request) {
            if (request.starts_with("hide") || request == "continue feedback")
                views.calls.push_back(request);
        });
        Frames(1);
    }

    std::shared_ptr<const vorlApp::core::actions::GetBattleInfoResult> Result() const
    {
        return std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
    }

    TownController* town = nullptr;
    ABattleLocationTown* npc = nullptr;
    ABattleLocationTown* challenge = nullptr;
    vorlApp::town::HalloweenTownController* halloween = nullptr;
    BattleViews views;

private:
    // Declared after views, so it is destroyed first and its callback does not outlive the list it
    // writes to.
    engine::Subscription _ui;
};

TEST_F(BattleLocationTest, AnAttackSetupKeepsItsBattleViewsForItsReplayOnly)
{
    TownController::DefaultState home(*town);
    // The setup and the replay below belong to the same town, npc. That shared town is what lets
    // one hand over to the other without cleaning up.
    ABattleLocationTown::BattleStartState setup(*npc, BattleTargetModel(3, nullptr, {}, {}, "default"));
    ABattleLocationTown::BattlePlayState replay(*npc, Result());

    // Back from the setup without attacking: hidden, cleared, the feedback queue goes on.
    setup.OnEnter(home);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide window silently", "hide fullscreen", "start"}));
    views.calls.clear();
    setup.OnLeave(home);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide", "clear", "continue feedback"}));

    // The attack is sent: its replay follows without undoing the setup.
    views.calls.clear();
    setup.OnEnter(home);
    setup.OnLeave(replay);
    replay.OnEnter(setup);
    // Here "play" follows "start" directly: leaving for the replay adds nothing, and entering from
    // the setup skips the two hide requests that an entry from home makes.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide window silently", "hide fullscreen", "start", "play"}));
    views.calls.clear();
    // The cleanup left out at the handover falls to the replay, which ends with the same three
    // entries as an abandoned setup.
    replay.OnLeave(home);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide", "clear", "continue feedback"}));

    // A replay from a report, or after another location's setup, is prepared on its own.
    ABattleLocationTown::BattleStartState otherSetup(*challenge, BattleTargetModel(1001, nullptr, {}, {}, "default"));
    for (scene::IViewState* origin : std::initializer_list<scene::IViewState*>{&home, &otherSetup}) {
        views.calls.clear();
        replay.OnEnter(*origin);
        EXPECT_EQ(views.calls, (std::vector<std::string>{"hide window silently", "hide fullscreen", "play"}));
    }
    // The loop does not leave the replay, so the camera is still where the battle put it. A replay
    // entered without a setup uses the start state as well.
    EXPECT_EQ(npc->GetCamera().CurrentState(), vorlApp::town::NpcTownCameraController::STATE_BATTLE_START);
}

TEST_F(BattleLocationTest, TheOwnTownStagesDuelsInTheOpponentsTownAndDefenseInItsOwn)
{
    ApplyWorld();
    TownController::DefaultState home(*town);
    auto opponent = std::make_shared<vorlApp::models::profiles::NpcProfile>();
    TownController::BattleStartState setup(*town, BattleTargetModel(500, opponent, {}, {}, "default"));
    // The result's defender is the same profile object that the setup targets, so both states
    // point at one opponent.
    auto result = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
    result->defender = opponent;
    TownController::BattlePlayState replay(*town, result);

    setup.OnEnter(home);
    EXPECT_TRUE(town->InVisitMode());
    EXPECT_EQ(town->Owner(), opponent);
    // Drops the entries made by entering the setup, so that the next comparison covers the
    // handover alone.
    views.calls.clear();
    // The attack is sent: the replay follows in the same town without undoing the setup.
    setup.OnLeave(replay);
    replay.OnEnter(setup);
    // The visit itself closes the menu and the window; the staging is not repeated.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide building menu", "hide window", "play"}));
    EXPECT_TRUE(town->InVisitMode());
    views.calls.clear();
    // Leaving for home cleans up the battle views and also ends the visit that the setup began and
    // the replay took over.
    replay.OnLeave(home);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide", "clear", "continue feedback"}));
    EXPECT_FALSE(town->InVisitMode());

    // The defense setup shows the own town without what the camera leaves out on visits.
    TownController::BattleDefenseState defense(*town);
    defense.OnEnter(home);
    EXPECT_FALSE(town->InVisitMode());
    const int layer = engine::LayerMask::NameToLayer("ignoreDuringVisit");
    // The layer is taken out of the culling mask although the town is not in visit mode, so the
    // mask cannot be derived from InVisitMode alone.
    EXPECT_FALSE(engine::LayerMask::Contains(town->GetCamera().camera->CullingMask(), layer));
    // The list still holds the three entries from leaving the replay, so the last call is compared
    // instead of the whole list.
    EXPECT_EQ(views.calls.back(), "defense");
    defense.OnLeave(home);
    EXPECT_TRUE(engine::LayerMask::Contains(town->GetCamera().camera->CullingMask(), layer));
    EXPECT_EQ(views.calls.back(), "continue feedback");
}

TEST_F(BattleLocationTest, EachStateOfTheOwnTownShowsItsHudAndTheDefaultOneClosesTheBuildingMenu)
{
    ApplyWorld();
    scene::ui::HeadUpDisplayController& hud = scene::ui::BuildUiRoot().hud;
    using scene::ui::HUDView;
    auto opponent = std::make_shared<vorlApp::models::profiles::NpcProfile>();
    auto result = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
    result->defender = opponent;
    TownController::DefaultState home(*town);
    TownController::VisitState visit(*town, opponent);
    TownController::BattleStartState setup(*town, BattleTargetModel(500, opponent, {}, {}, "default"));
    TownController::BattlePlayState replay(*town, result);
    // Goes through the factory method instead of the constructor, and the cast proves which state
    // it returns. It is an ASSERT because the loop below dereferences the pointer.
    scene::ViewStatePtr defense = town->CreateDefenseState();
    ASSERT_TRUE(dynamic_cast<TownController::BattleDefenseState*>(defense.get()));
    const std::pair<scene::IViewState*, HUDView> cases[] = {
        {&visit, HUDView::EXIT_TOWN}, {&setup, HUDView::START}, {&replay, HUDView::PLAY}, {defense.get(), HUDView::DEFENSE}, {&home, HUDView::MAIN}};
    for (auto [state, view] : cases) {
        SCOPED_TRACE(state->ToString());
        // Blanks the HUD first, so the view found afterwards comes from this state's entry and not
        // from the case before.
        hud.HideAll();
        state->OnEnter(home);
        EXPECT_EQ(hud.views(), view);
        state->OnLeave(home);
    }
    // The menu is opened by hand, then home is entered and left for a visit; after that pair it
    // has to be closed.
    hud.buildingMenu->SetActive(true);
    home.OnEnter(home);
    home.OnLeave(visit);
    EXPECT_FALSE(hud.buildingMenu->ActiveSelf());
}

TEST_F(BattleLocationTest, TheHalloweenTownTakesTheGroupColourByTheLogosMiddleNumber)
{
    // Stops the test if the list is not two long; over an empty list the colour loops below would
    // pass without checking anything.
    ASSERT_EQ(halloween->GroupColorMaterials().size(), 2u);
    vorlApp::models::profiles::GroupProfile group;
    group.SetImage("2.5.1");
    halloween->ShowAsGroupTown(group);
    // With "2.5.1" the key is 5, giving a red of 241 / 255, about 0.945. The tolerance of 0.001 is
    // smaller than one colour step (1 / 255, about 0.004), so a neighbouring value fails.
    for (const auto& material : halloween->GroupColorMaterials())
        EXPECT_NEAR(material->GetColor().r, 241 / 255.0f, 1e-3f);
    EXPECT_TRUE(halloween->groupPatch->GetGameObject().ActiveSelf());
    // The own town keys the same logo by its first number.
    town->ShowAsGroupTown(group);
    // The key here is 2, which gives a red of 210. The two towns must not share one lookup by the
    // same number.
    EXPECT_NEAR(town->GroupColor().r, 210 / 255.0f, 1e-3f);

    // Going neutral has to replace the colour on both materials and hide the patch again, not just
    // stop using the group.
    halloween->ShowAsNeutralTown();
    for (const auto& material : halloween->GroupColorMaterials())
        EXPECT_NEAR(material->GetColor().g, 196 / 255.0f, 1e-3f);
    EXPECT_FALSE(halloween->groupPatch->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace worldtest
