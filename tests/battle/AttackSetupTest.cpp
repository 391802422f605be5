/*
 * Plays through the setup of an attack: placing stacks on slots, choosing a type and number on the
 * unit page, and sending the battle request. Attack() opens the setup state for a target and
 * returns the requests sent meanwhile; the tests then drive the start controller directly, as a
 * player's clicks would. Pages and dialogs appear only after some frames have run, so most steps
 * are followed by Frames or Seconds before anything is checked. The town's units limit what can be
 * placed, and two tests change the town to reach the refusals.
 */
#include "BattleFixture.h"

#include "battle/BattleStartHud.h"
#include "battle/BattleStartUnitPage.h"
#include "battle/StartPositionController.h"
#include "battle/UnitSelector.h"
#include "core/actions/BattleSetupRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "models/profiles/NpcProfile.h"
#include "models/Town.h"
#include "ui/Dialog.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattleStartUnitPage;
using ::battle::StartPositionController;

class AttackSetupTest : public BattleTest {
protected:
    // The setup against sector 2's gang (8 trooper2 on slot 1, 4 gunner on 2, 3 support2 on 3).
    // Returns what the setup sent.
    std::vector<worldtest::Sent> Attack(vorlApp::town::BattleTargetModel::Counts positions = {{"trooper2", 1}, {"gunner", 2}, {"support2", 3}})
    {
        vorlApp::town::BattleTargetModel target(2, std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"),
                                                {{"trooper2", 8}, {"gunner", 4}, {"support2", 3}}, std::move(positions), "default");
        scene::transitions::Transitions::FadeTo(std::make_shared<vorlApp::town::ABattleLocationTown::BattleStartState>(*npc, target));
        // The state is entered through a fade, so time has to pass before the controllers can be
        // used.
        Seconds(2);
        // Takes the requests out, so a later TakeRequests holds only what the test itself caused.
        return TakeRequests();
    }
    std::string LastDialog() const
    {
        // The history keeps dialogs already shown; an empty text means there has been none.
        const auto& shown = scene::ui::Dialog::History();
        return shown.empty() ? std::string() : shown.back().message;
    }
    // Slots count from 0, and at() throws for a number the field doesn't have.
    StartPositionController& Slot(std::size_t i) { return *NpcStart().attackerPositions.at(i).Get(); }
    // Null when no window page is open or the open one is of another kind.
    BattleStartUnitPage* Page() { return dynamic_cast<BattleStartUnitPage*>(Current()); }
    std::string Selected()
    {
        // Needs an open unit page, as Page() is dereferenced unchecked. The button's object is
        // named after its unit type, which is why the name can be compared with a type.
        for (const auto& button : Page()->buttons)
            if (button->selected())
                return button->GetGameObject().Name();
        return {};
    }
    ::battle::BattleStartHud& Hud() { return *::battle::BattleStartHud::Current(); }
};

TEST_F(AttackSetupTest, TheFormationTravelsAsCompactJsonWithTheRulesSlotNumbers)
{
    Attack();
    vorlApp::town::BattleTargetModel target(3, std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"), {}, {}, "default");
    // Switches the open setup to sector 3 without another fade; the request below must carry the
    // new sector.
    NpcStart().SetData(target);
    NpcStart().OnUnitPageSubmit(Slot(0), "trooper", 40);
    NpcStart().OnUnitPageSubmit(Slot(3), "assault", 12);
    auto request = NpcStart().StartRequest({"powerOffensive"});
    // Units and positions are both keyed by type: slot 3 with 12 assault becomes "assault":12 in
    // one and "assault":3 in the other. The text is compared whole, so the order of the keys
    // matters as well.
    EXPECT_EQ(*request->GetFields().Find("params"),
              R"({"sectorID":3,"units":{"trooper":40,"assault":12},"positions":{"trooper":0,"assault":3},"boosters":["powerOffensive"],"defenderUserID":-1,"originalBattleID":0})");
    // Without boosters the list is there, empty.
    EXPECT_NE(NpcStart().StartRequest({})->GetFields().Find("params")->find(R"("boosters":[],)"), std::string::npos);
}

TEST_F(AttackSetupTest, TheOpponentStandsOnItsSlotsAndOneOffTheFieldIsReported)
{
    const auto sent = Attack({{"trooper2", 1}, {"gunner", 9}, {"support2", 3}});
    EXPECT_NE(NpcStart().defenderPositions[1]->GetUnit(), nullptr);
    EXPECT_NE(NpcStart().defenderPositions[3]->GetUnit(), nullptr);
    // Slot 9 doesn't exist, so the gunners get no actor while the other two types are placed as
    // usual.
    EXPECT_EQ(Npc().Units().size(), 2u);
    EXPECT_TRUE(log.Contains("missing reference for positionController (BattleStartController::InitPosotions)"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "reportClientError");
    // The same message goes to the log and, as a single request, to the server.
    EXPECT_EQ(sent[0].Field("error"), "missing reference for positionController (BattleStartController::InitPosotions)");
}

TEST_F(AttackSetupTest, TheUnitPageOffersWhatIsFreeAndPreselectsTheLastFreeType)
{
    // The town owns 12 troopers and 4 engineers; trooper, engineer and support are unlocked.
    Attack();
    NpcStart().OpenBattleStartUnitPage(Slot(0));
    Frames(2, 0.05);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Selected(), "support");
    // The limit is the town's 12 troopers and 4 engineers together, 16, although the preselected
    // type is support. The slider starts at that limit, and on an empty slot it can't go below 1.
    EXPECT_FLOAT_EQ(Page()->slider->MaxValue(), 16);
    EXPECT_FLOAT_EQ(Page()->slider->Value(), 16);
    EXPECT_FLOAT_EQ(Page()->slider->MinValue(), 1);
    scene::ui::Window::Hide(false);

    // These two stacks use up all 16 units, which the next steps rely on.
    NpcStart().OnUnitPageSubmit(Slot(0), "trooper", 12);
    NpcStart().OnUnitPageSubmit(Slot(1), "engineer", 4);
    EXPECT_TRUE(Hud().startButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Slot(0).bonusPlate->ActiveSelf());
    // All units placed: an empty slot offers nothing, an occupied one its own stack.
    NpcStart().OpenBattleStartUnitPage(Slot(2));
    Frames(2, 0.05);
    EXPECT_EQ(Page(), nullptr);
    NpcStart().OpenBattleStartUnitPage(Slot(0));
    Frames(2, 0.05);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Selected(), "trooper");
    // Nothing is free any more, so the limit is the slot's own 12. The minimum is 0 here, since an
    // occupied slot may be emptied.
    EXPECT_FLOAT_EQ(Page()->slider->MaxValue(), 12);
    EXPECT_FLOAT_EQ(Page()->slider->MinValue(), 0);
    // A type on another slot is not offered here.
    Page()->OnUnitButtonClick("engineer");
    EXPECT_EQ(Selected(), "trooper");
    scene::ui::Window::Hide(false);

    // Set to 0, the slot empties and shows its plate; without stacks the start button goes.
    NpcStart().OnUnitPageSubmit(Slot(0), "trooper", 0);
    NpcStart().OnUnitPageSubmit(Slot(1), "engineer", 0);
    EXPECT_TRUE(Slot(0).bonusPlate->ActiveSelf());
    EXPECT_FALSE(Hud().startButton->GetGameObject().ActiveSelf());
}

TEST_F(AttackSetupTest, ATownWithoutAttackUnitsIsToldSo)
{
    // Has to happen before the setup opens, so that it starts with a town that owns no units.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["units"] = engine::Json::object(); });
    Attack();
    NpcStart().OpenBattleStartUnitPage(Slot(0));
    Frames(2, 0.05);
    EXPECT_EQ(Page(), nullptr);
    // The slot opens no page; the player gets a dialog with the reason instead.
    EXPECT_EQ(LastDialog(), vorlApp::models::Localization::Get("errNoBattleUnits"));
}

TEST_F(AttackSetupTest, MoreUnitsPlacedThanTheTownStillHasAreRefused)
{
    Attack();
    NpcStart().OnUnitPageSubmit(Slot(0), "trooper", 12);
    // The town lost troopers meanwhile.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["units"]["trooper"] = 5; });
    // Gives the changed town a frame to arrive before the click.
    Frames(1, 0.05);
    NpcStart().OnStartBattleClick();
    Frames(2, 0.05);
    EXPECT_EQ(LastDialog(), vorlApp::models::Localization::Get("errUnitsExceedingMax"));
    // The count is checked at the click: 12 placed against 5 left. Nothing may be sent to the
    // server.
    EXPECT_TRUE(Actions().empty());
}

TEST_F(AttackSetupTest, AnAttackTheServerRefusesGoesBackWhereItStarted)
{
    // Noted before the setup is pushed, so the end of the test can tell that exactly this state
    // was taken off again.
    const std::size_t stacked = root->StateHistory().size();
    Attack();
    ASSERT_EQ(root->StateHistory().size(), stacked + 1);
    NpcStart().OnUnitPageSubmit(Slot(0), "trooper", 5);
    NpcStart().OnStartBattleClick();
    Frames(1, 0.05);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "startBattle");
    // The button is locked while the answer is outstanding, so a second click can't send the
    // battle twice.
    EXPECT_FALSE(Hud().startButton->IsInteractable());
    // The answer is matched to its request by the ID, so it has to be the one just taken.
    Answer(sent[0].requestID, {{"status", "error"}, {"msg", "sector busy"}});
    Seconds(1);
    EXPECT_EQ(root->StateHistory().size(), stacked);
    EXPECT_FALSE(battles->IsActive());
}

} // namespace
} // namespace battletest
