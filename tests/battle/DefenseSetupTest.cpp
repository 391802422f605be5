/*
 * Exercises the town's defense setup: loading the stored arrangement onto six slots, editing it,
 * comparing it with what is stored and sending it to the server. Defend opens the setup from the
 * current town model, so a test that needs other data replaces the model first. Put then edits a
 * slot through the same handler the unit page submits to, and Field and Saved read back the slots
 * and the saved mark. An edit stays local until a save is answered with an updated town.
 */
#include "BattleFixture.h"

#include "battle/BattleDefenseController.h"
#include "battle/BattleDefenseHud.h"
#include "battle/BattleDefenseUnitPage.h"
#include "battle/BoosterButtonController.h"
#include "battle/BoosterController.h"
#include "battle/DefensePositionController.h"
#include "core/actions/BattleSetupRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/HeadUpDisplayController.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattleDefenseController;
using ::battle::DefensePositionController;

// The fixture town keeps 10 trooper2 on slot 1 and 3 gunners on slot 2.
class DefenseSetupTest : public BattleTest {
protected:
    // Enters through the HUD, as a player would, and gives the change of view 2 seconds. Requests
    // made while opening are discarded, so tests can expect an empty queue when a save is refused.
    void Defend()
    {
        scene::ui::HeadUpDisplayController::Current()->ShowDefense();
        Seconds(2);
        TakeRequests();
    }
    BattleDefenseController& Defense() { return *battles->townBattle->battleDefense->GetComponent<BattleDefenseController>(); }
    // The index counts from 0, while the unit page's title counts from 1. An index past the last
    // slot throws.
    DefensePositionController& Slot(std::size_t i) { return *Defense().positions.at(i).Get(); }
    ::battle::BattleDefenseHud& Hud() { return *::battle::BattleDefenseHud::Current(); }
    bool Saved() { return Hud().saveStateImage->ActiveSelf(); }
    // What stands on the slots: type and amount, "-" for none.
    std::vector<std::string> Field()
    {
        std::vector<std::string> shown;
        for (const auto& slot : Defense().positions)
            shown.push_back(slot->unitModel() ? slot->unitModel()->type + " " + std::to_string(slot->unitModel()->amount()) : "-");
        return shown;
    }
    // Needs no open unit page. An amount of 0 clears the slot.
    void Put(std::size_t slot, const std::string& type, int n) { Defense().OnUnitPageSubmit(Slot(slot), type, n); }
    // Replaces both maps of the town as a whole and leaves the user alone. Slots are keyed by unit
    // type, so a type can stand on one slot at most, but two types can name the same slot. Call it
    // before Defend, which loads the slots from the model.
    void Stored(engine::Json positions, engine::Json units)
    {
        ApplyWorld({}, [&](engine::Json& town) {
            town["defensePositions"] = std::move(positions);
            town["units"] = std::move(units);
        });
    }
};

TEST_F(DefenseSetupTest, TheStoredDefenseStandsOnItsSlotsAndTheMarkFollowsWhatDiffersFromIt)
{
    Defend();
    EXPECT_EQ(Field(), (std::vector<std::string>{"-", "trooper2 10", "gunner 3", "-", "-", "-"}));
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(Hud().saveButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Defense().Placed(), 13);

    // The comparison is by content, not by whether an edit took place: 9 of 10 differs, and going
    // back to 10 agrees again without a save.
    Put(1, "trooper2", 9);
    EXPECT_TRUE(Defense().UnitsDirty()) << "a reduced amount";
    EXPECT_FALSE(Saved());
    Put(1, "trooper2", 10);
    EXPECT_FALSE(Defense().UnitsDirty()) << "put back, without saving";
    EXPECT_TRUE(Saved());
    // Amounts and types end up as they were, 3 gunners in all, and only the slot changes from 2 to
    // 4. That alone must count as a difference.
    Put(2, "gunner", 0);
    Put(4, "gunner", 3);
    EXPECT_FALSE(Saved()) << "the type moved to another slot";

    // Left unsaved: the next opening shows the stored defense again.
    Defense().OnCloseClick();
    Seconds(1);
    Defend();
    EXPECT_EQ(Field(), (std::vector<std::string>{"-", "trooper2 10", "gunner 3", "-", "-", "-"}));
    EXPECT_TRUE(Saved());
}

TEST_F(DefenseSetupTest, AnIncompleteStoredDefenseLoadsWhatItCanAndAgreesWithIt)
{
    // Slot 1 given to two types, a type with no count in the town, a type with 0 units, slot 0
    // given to none.
    Stored({{"trooper2", 1}, {"gunner", 1}, {"sniper", 4}, {"support2", 3}}, {{"trooper2", 10}, {"gunner", 3}, {"support2", 0}});
    Defend();
    // Only slot 1 is filled. The gunners lose it to trooper2 and are not moved to a free slot,
    // although the town has 3 of them.
    EXPECT_EQ(Field(), (std::vector<std::string>{"-", "trooper2 10", "-", "-", "-", "-"}));
    EXPECT_TRUE(log.Contains("town defense: slot 1 is given to trooper2 and to gunner; trooper2 keeps it"));
    // What could not be loaded is not held against the field. Otherwise this setup would show as
    // changed the moment it opens, before the player touches it.
    EXPECT_FALSE(Defense().UnitsDirty()) << "0 units and an empty slot agree";
    EXPECT_TRUE(Saved());
}

TEST_F(DefenseSetupTest, SaveSendsAChangedArrangementOnlyAndItsAnswerIsTheNewStoredDefense)
{
    Defend();
    Defense().OnSaveDefenseClick();
    EXPECT_TRUE(TakeRequests().empty()) << "nothing changed";

    Put(1, "trooper2", 0);
    Put(2, "gunner", 0);
    EXPECT_FALSE(Hud().saveButton->GetGameObject().ActiveSelf());
    // The button is hidden while the field is empty, so the save is called directly to show that
    // it refuses by itself as well.
    Defense().SetTownDefense();
    EXPECT_TRUE(TakeRequests().empty()) << "every slot empty";

    // The trooper2 go back to their stored slot and the gunners to a new one. The request still
    // carries the whole arrangement, not just the slot that changed.
    Put(1, "trooper2", 10);
    Put(4, "gunner", 3);
    Hud().saveButton->OnClick().Invoke();
    Frames(1);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "setTownDefense");
    EXPECT_EQ(sent[0].Field("params"), R"({"units":{"trooper2":10,"gunner":3},"positions":{"trooper2":1,"gunner":4},"boosters":[]})");
    EXPECT_FALSE(Hud().saveButton->IsInteractable()) << "while it is under way";
    // The answer brings a town whose stored slots match the field. The mark comes back on because
    // the two agree again, and the button can be used again once the answer is in.
    Answer(sent[0].requestID, {{"status", "ok"}, {"battleID", 0}, {"sectorID", 0}, {"winner", "none"}},
           {{"town", TownModel([](engine::Json& town) { town["defensePositions"] = {{"trooper2", 1}, {"gunner", 4}}; })}});
    Frames(2);
    EXPECT_TRUE(Hud().saveButton->IsInteractable());
    EXPECT_TRUE(Saved());
}

TEST_F(DefenseSetupTest, TheParamsListEveryOccupiedSlotInSlotOrderWithTheActiveBoosters)
{
    Defend();
    Put(1, "trooper2", 0);
    // The town holds 3 gunners, yet 25 reach the params unchanged: the submit handler and the
    // request do not limit amounts, and the page's slider range is where the limit shows.
    Put(2, "gunner", 25);
    Put(5, "sniper", 8);
    // The request is only built here, not sent. The boosters come from the argument, so the bar's
    // state plays no part in the result.
    EXPECT_EQ(*Defense().SaveRequest({"powerDefensive"})->GetFields().Find("params"),
              R"({"units":{"gunner":25,"sniper":8},"positions":{"gunner":2,"sniper":5},"boosters":["powerDefensive"]})");
}

TEST_F(DefenseSetupTest, ABoosterToggledAndBackLeavesTheStoredDefense)
{
    // Charges have to be there before the setup opens, since a booster without any opens its buy
    // page instead of toggling.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["boosterItems"]["powerDefensive"] = 2; });
    Defend();
    ::battle::BoosterButtonController* power = nullptr;
    for (const auto& button : Hud().booster->boosterButtons)
        if (button->GetGameObject().Name() == "powerDefensive")
            power = button.Get();
    ASSERT_NE(power, nullptr);
    // Active boosters are part of what is compared with the stored defense, so the mark reacts
    // although no unit has moved.
    power->OnClick();
    EXPECT_FALSE(Saved());
    power->OnClick();
    EXPECT_TRUE(Saved());
}

TEST_F(DefenseSetupTest, TheUnitPageOfAnEmptySlotStartsAtOneUnit)
{
    Defend();
    Put(2, "gunner", 0);
    Defense().OpenBattleDefenceUnitPage(Slot(0));
    Frames(1);
    auto* page = dynamic_cast<::battle::BattleDefenseUnitPage*>(Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTitle(), vorlApp::models::Localization::Get("battlePosition") + ": 1");
    EXPECT_EQ(page->slider->Value(), 1);
    // An empty slot offers no 0, as that would place nothing. An occupied one starts its range at
    // 0, which is how its units are taken off.
    EXPECT_EQ(page->slider->MinValue(), 1);
    EXPECT_EQ(page->slider->MaxValue(), 3) << "the three gunners taken off";
    ASSERT_TRUE(page->selectedUnit());
    EXPECT_EQ(page->selectedUnit()->type, "support2") << "the last free unlocked type";
    page->OnSubmitClick();
    Frames(1);
    EXPECT_EQ(Field()[0], "support2 1");

    Defense().OpenBattleDefenceUnitPage(Slot(1));
    Frames(1);
    page = dynamic_cast<::battle::BattleDefenseUnitPage*>(Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->slider->Value(), 10) << "an occupied slot starts at its own amount";
    EXPECT_EQ(page->slider->MinValue(), 0);
}

TEST_F(DefenseSetupTest, ATownWithoutDefenseUnitsSaysSo)
{
    // The 12 troopers do not count as defense units, and trooper2 has a stored slot but no units
    // in the town. With nothing to offer, the page does not open and a dialog tells why.
    Stored({{"trooper2", 1}}, {{"trooper", 12}});
    Defend();
    Defense().OpenBattleDefenceUnitPage(Slot(0));
    Frames(1);
    ASSERT_FALSE(scene::ui::Dialog::History().empty());
    EXPECT_EQ(scene::ui::Dialog::History().back().message, vorlApp::models::Localization::Get("errNoDefenseUnits"));
    EXPECT_EQ(dynamic_cast<::battle::BattleDefenseUnitPage*>(Current()), nullptr);
}

} // namespace
} // namespace battletest
