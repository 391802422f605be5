/*
 * Drives the booster bar of the attack setup with simulated presses and checks toggling, buying
 * and how the buttons follow the player's data. Each test calls Attack before it touches the bar,
 * because the bar hangs on the setup's HUD, which has to be current by then. Buttons are then
 * looked up by booster type and pressed for a chosen time. Results are read from the button
 * states, the open page, the dialog history, the log and the requests sent.
 */
#include "BattleFixture.h"

#include "battle/BattleBoosterPage.h"
#include "battle/BattleStartHud.h"
#include "battle/BoosterButtonController.h"
#include "battle/BoosterController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/profiles/NpcProfile.h"
#include "ui/Dialog.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BoosterButtonController;

class BoosterTest : public BattleTest {
protected:
    // Opens the setup against a computer opponent in sector 2 and waits out the fade. The requests
    // made on the way are taken off the queue, so a later TakeRequests shows only what the test
    // itself caused. The subscription comes last for the same reason: changes during the opening
    // are not counted.
    void Attack()
    {
        vorlApp::town::BattleTargetModel target(2, std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"), {}, {}, "default");
        scene::transitions::Transitions::FadeTo(std::make_shared<vorlApp::town::ABattleLocationTown::BattleStartState>(*npc, target));
        Seconds(2);
        TakeRequests();
        _changed = BoosterButtonController::Changed().Subscribe([this] { ++changed; });
    }
    ::battle::BoosterController& Bar() { return *::battle::BattleStartHud::Current()->booster.Get(); }
    // The button's object is named after its booster type. An unknown type throws with its name,
    // so a mistake in a test does not end in a null reference.
    BoosterButtonController& Button(const std::string& type)
    {
        for (const auto& button : Bar().boosterButtons)
            if (button->GetGameObject().Name() == type)
                return *button.Get();
        throw std::logic_error("no button " + type);
    }
    // The hold is in simulated seconds at 20 frames each: the default 0.1 lasts 2 frames, a hold
    // of 0.7 lasts 14. The extra frame after the release lets its effects arrive before the test
    // looks.
    void Tap(BoosterButtonController& button, double hold = 0.1)
    {
        button.OnPointerDown(_pointer);
        Seconds(hold);
        button.OnPointerUp(_pointer);
        Frames(1, 0.05);
    }
    bool BuyPageOpen() { return dynamic_cast<::battle::BattleBoosterPage*>(Current()) != nullptr; }

    // Counts notifications since Attack. Changed() belongs to the class and not to one button, so
    // a change on any button of the bar adds to it.
    int changed = 0;

private:
    engine::PointerEventData _pointer;
    engine::Subscription _changed;
};

TEST_F(BoosterTest, ABoosterWithChargesTogglesAndOneWithoutOpensItsBuyPage)
{
    // The player holds 3 powerOffensive, 1 medEvac, no lootBonus.
    Attack();
    BoosterButtonController& power = Button("powerOffensive");
    EXPECT_TRUE(power.countState->ActiveSelf());
    // Taken before the first tap because the history keeps growing. Switching on adds one dialog;
    // switching off must leave the number where it is.
    const std::size_t dialogs = scene::ui::Dialog::History().size();
    Tap(power);
    EXPECT_TRUE(power.active());
    EXPECT_TRUE(power.activeState->ActiveSelf());
    ASSERT_EQ(scene::ui::Dialog::History().size(), dialogs + 1);
    EXPECT_EQ(scene::ui::Dialog::History().back().title, vorlApp::models::Localization::Get("booster_powerOffensive_title"));
    EXPECT_EQ(Bar().GetActiveBoosters(), (std::vector<std::string>{"powerOffensive"}));
    Tap(power);
    EXPECT_FALSE(power.active());
    EXPECT_TRUE(power.countState->ActiveSelf());
    EXPECT_EQ(scene::ui::Dialog::History().size(), dialogs + 1);
    EXPECT_EQ(changed, 2);

    BoosterButtonController& loot = Button("lootBonus");
    EXPECT_TRUE(loot.buyableState->ActiveSelf());
    Tap(loot);
    EXPECT_FALSE(loot.active());
    EXPECT_TRUE(BuyPageOpen());
    EXPECT_EQ(changed, 2);
}

TEST_F(BoosterTest, HoldingAButtonOpensItsBuyPageOnceWithoutToggling)
{
    Attack();
    BoosterButtonController& power = Button("powerOffensive");
    // The press lasts well beyond a tap. Letting go afterwards must not toggle the booster as
    // well, even though it has charges and a short tap would do so.
    Tap(power, 0.7);
    EXPECT_TRUE(BuyPageOpen());
    EXPECT_FALSE(power.active());
    EXPECT_EQ(changed, 0);
}

TEST_F(BoosterTest, AnOutOfSyncDefenseBoosterStartsOffAndChargesSpentElsewhereSwitchItOffQuietly)
{
    // The town lists this booster as active while the user has no charges for it. The user's
    // charges win: the button starts off and the mismatch is logged.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["defenseBoosters"] = engine::Json::array({"healthOffensive"}); });
    Attack();
    EXPECT_FALSE(Button("healthOffensive").active());
    EXPECT_TRUE(log.Contains("town and user models are out of sync - charges = 0, active = True"));

    Tap(Button("medEvac"));
    ASSERT_TRUE(Button("medEvac").active());
    // The tap above has already notified once. Starting again from 0 shows that switching off
    // through a model update, unlike a tap, notifies nobody.
    changed = 0;
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["boosterItems"]["medEvac"] = 0; });
    Frames(1, 0.05);
    EXPECT_FALSE(Button("medEvac").active());
    EXPECT_TRUE(Button("medEvac").buyableState->ActiveSelf());
    EXPECT_EQ(changed, 0);
}

TEST_F(BoosterTest, ThePurchaseAsksTheServerOnlyForWhatTheCoinsBuy)
{
    // 250 coins; a lootBonus pack costs 10.
    Attack();
    Tap(Button("lootBonus"));
    auto* page = dynamic_cast<::battle::BattleBoosterPage*>(Current());
    ASSERT_NE(page, nullptr);
    // At 10 coins each, 20 charges come to 200, inside the 250 held. The 26 submitted further down
    // would cost 260, which is 10 too many.
    page->slider->SetValue(20);
    EXPECT_EQ(page->coinAmount->GetText(), "200");
    page->OnBuyBoosterClick();
    Frames(1, 0.05);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "buyBoosterItem");
    EXPECT_EQ(sent[0].Field("type"), "lootBonus");
    EXPECT_EQ(sent[0].Field("charges"), "20");

    // More than the coins reach: the coin shop, and nothing sent.
    Bar().OnBoosterPageSubmit(nullptr, *vorlApp::models::Models::con()->boosterItems.Find("lootBonus"), 26);
    Frames(1, 0.05);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(log.Contains("fullscreen window \"shop\" is not built yet"));
}

} // namespace
} // namespace battletest
