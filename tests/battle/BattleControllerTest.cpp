/*
 * Checks how the battle controller picks a location for a sector, how a location manages its unit
 * actors, and when a location counts as active. The tests work on the fixture's scene and call the
 * controllers directly, without requests or answers from a server. Actors are kept per location
 * and looked up by side and type rather than by stack, which explains the counts and the shared
 * removal below. Views shown in a test also move the start button, which the locations share.
 */
#include "BattleFixture.h"

#include "battle/BattleStartHud.h"
#include "battle/UnitController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattleUnitModel;
using ::battle::BattlePartyType;
using ::battle::UnitTemplateType;
using vorlApp::core::actions::GetBattleInfoResult;

class BattleControllerTest : public BattleTest {};

TEST_F(BattleControllerTest, EachSectorPlaysInItsLocationAndOthersAreLoggedWithoutAState)
{
    // Which view's play state a sector's battle is shown in; null: no location plays it.
    const std::pair<int, scene::AView*> cases[] = {
        {9, npc},           {10, nullptr},      {200, root->groupWar.Get()}, {209, root->groupWar.Get()}, {300, root->halloween.Get()},
        {500, town},        {501, town},        {600, nullptr},              {601, root->transport.Get()}, {698, root->transport.Get()},
        {699, nullptr},     {701, root->outpost.Get()}, {798, root->outpost.Get()}, {999, nullptr},         {1000, root->challenge.Get()},
        {-1, nullptr},
    };
    // The cases sit on both sides of the borders: 601 and 698 belong to the transport while 600
    // and 699 belong to nobody, and 701 to 798 is tried the same way for the outpost.
    for (auto [sectorID, view] : cases) {
        // Adds the sector to any failure message, which would otherwise not tell the cases apart.
        SCOPED_TRACE(sectorID);
        auto result = std::make_shared<GetBattleInfoResult>();
        result->sectorID = sectorID;
        // Without this, the message of an earlier sector would still be in the log when the next
        // one is checked.
        log.Clear();
        scene::ViewStatePtr state = battles->GetBattlePlay(result);
        if (!view) {
            EXPECT_EQ(state, nullptr);
            // The spelling is that of the logged text and has to match it letter for letter.
            EXPECT_TRUE(log.Contains("unkown battle play location for sectorID = " + std::to_string(sectorID)));
            continue;
        }
        ASSERT_NE(state, nullptr);
        // Both sides are compared as IView pointers, because the address of a base class part may
        // differ from that of the whole object.
        EXPECT_EQ(&state->GetView(), static_cast<scene::IView*>(view));
    }
}

TEST_F(BattleControllerTest, ActorsSpawnOncePerTypeBesideTheirSideOfTheField)
{
    ::battle::LocationBattleController& location = Npc();
    const engine::Vector3 attacker = location.attackerSpawnPoint->GetTransform().Position();
    const engine::Vector3 defender = location.defenderSpawnPoint->GetTransform().Position();
    BattleUnitModel trooper(BattlePartyType::OWN, "trooper", 5);
    BattleUnitModel assault2(BattlePartyType::OPPONENT, "assault2", 5);
    ::battle::UnitController* first = location.AddUnit(UnitTemplateType::PLAYER, trooper);
    ::battle::UnitController* guard = location.AddUnit(UnitTemplateType::NPC, assault2);
    ASSERT_TRUE(first && guard);
    // The attacker's actor is shifted towards negative x and z from its spawn point, the
    // defender's towards positive, each by its own distance.
    EXPECT_NEAR(first->GetTransform().Position().x, attacker.x - 0.16f, 1e-3f);
    EXPECT_NEAR(first->GetTransform().Position().z, attacker.z - 0.16f, 1e-3f);
    EXPECT_NEAR(guard->GetTransform().Position().x, defender.x + 0.08f, 1e-3f);
    EXPECT_NEAR(guard->GetTransform().Position().z, defender.z + 0.08f, 1e-3f);

    // A second stack of a type shares the actor; removing either removes it.
    BattleUnitModel again(BattlePartyType::OWN, "trooper", 9);
    // The stack size plays no part in the lookup: 9 troopers get the actor already made for 5.
    EXPECT_EQ(location.AddUnit(UnitTemplateType::PLAYER, again), first);
    for (const char* type : {"engineer", "support", "assault", "recon", "specops", "trooper2", "gunner", "support2", "sniper", "response"}) {
        BattleUnitModel model(BattlePartyType::OWN, type, 1);
        EXPECT_NE(location.AddUnit(UnitTemplateType::PLAYER, model), nullptr) << type;
    }
    // Trooper and assault2 from above and the ten types of the loop make 12; the second trooper
    // stack adds none.
    EXPECT_EQ(location.Units().size(), 12u);
    location.RemoveUnit(again);
    // Removed through the stack of 9, the actor is gone for the stack of 5 as well.
    EXPECT_EQ(location.GetUnit(trooper), nullptr);
    BattleUnitModel tank(BattlePartyType::OWN, "tank", 1);
    // A type without an actor gives null and a log line, so callers have to check the result.
    EXPECT_EQ(location.AddUnit(UnitTemplateType::PLAYER, tank), nullptr);
    EXPECT_TRUE(log.Contains("couldn't find unit (PLAYER = tank)"));
    location.RemoveAllUnits();
    EXPECT_TRUE(location.Units().empty());
}

TEST_F(BattleControllerTest, TheTownIsActiveWhileOnlyItsDefenseIsShownAndTheStartButtonMovesByLocation)
{
    ::battle::LocationBattleController& townBattle = *battles->townBattle.Get();
    EXPECT_FALSE(battles->IsActive());
    townBattle.ShowDefense();
    EXPECT_TRUE(townBattle.IsActive());
    // The controller as a whole is active as soon as one location is, and idle again once that one
    // hides its views.
    EXPECT_TRUE(battles->IsActive());
    townBattle.HideViews();
    EXPECT_FALSE(battles->IsActive());

    auto* hud = ::battle::BattleStartHud::Current();
    ASSERT_NE(hud, nullptr);
    // Reads the position anew at each call, as every ShowStart may move the button.
    auto y = [hud] { return hud->startButton->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y; };
    battles->groupWarBattle->ShowStart();
    EXPECT_FLOAT_EQ(y(), 195);
    // The transport location leaves it where the layout has it.
    battles->transportBattle->ShowStart();
    // Also shows that the 195 set by the group war doesn't stick: the button is back at the
    // layout's height.
    EXPECT_FLOAT_EQ(y(), hud->templateStartButtonY);
    battles->transportBattle->HideViews();
}

} // namespace
} // namespace battletest
