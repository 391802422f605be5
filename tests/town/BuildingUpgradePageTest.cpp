/*
 * Runs the building upgrade page against edited fixture worlds, from the texts it draws to the
 * requests it sends. A test edits the models through World, opens the page by building type,
 * presses the upgrade button and then reads the dialog, the sent requests or the log. Depending on
 * money, wares, coins and running jobs, the press starts the upgrade, asks to pay with coins,
 * finishes a running job or is refused. Tests that visit several pages hide the window between
 * them, and some replace models under an open page to check that it redraws.
 */
#include "support/TownPageFixture.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/ui/Slider.h"
#include "town/BuildingPurchase.h"
#include "town/BuildingUpgradePage.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/UpgradeButton2.h"

namespace {

using scene::ui::Dialog;
using scene::ui::UpgradeButton2;
using worldtest::SentRequest;
using worldtest::Models;
using vorlApp::town::BuildingUpgradePage;

// The fixture's pizza upgrade, moved to end ten minutes after "now" (it takes 20 minutes).
void PizzaEndsSoon(engine::Json& town)
{
    // With "now" at 20:26:40, ten of the twenty minutes are over, which gives the 600 seconds and
    // 50% expected by the countdown test.
    town["next"]["9001"]["dtStart"] = "2026-05-28T20:16:40Z";
    town["next"]["9001"]["dtEnd"] = "2026-05-28T20:36:40Z";
}

void NoJobs(engine::Json& town)
{
    // An empty "next" means no upgrade runs, so the builder slot is free.
    town["next"] = engine::Json::object();
}

class BuildingUpgradePageTest : public worldtest::TownPageTest {
protected:
    // Waits one frame before looking for the page, and throws if the current window is something
    // else, so callers can use the reference without a check.
    BuildingUpgradePage& Open(const std::string& type)
    {
        BuildingUpgradePage::Open(type);
        Frames(1);
        auto* page = dynamic_cast<BuildingUpgradePage*>(scene::ui::Window::GetInstance()->Current());
        if (!page)
            throw std::logic_error("the upgrade page did not open");
        return *page;
    }

    void Tap(BuildingUpgradePage& page)
    {
        page.btnUpgrade->button->Press();
        Frames(1);
    }

    static std::string Label(BuildingUpgradePage& page) { return page.btnUpgrade->label->GetText(); }
};

TEST_F(BuildingUpgradePageTest, AnUpgradableBuildingWithAFreeSlotAndTheMoneyIsUpgradedAtOnce)
{
    World({}, NoJobs);
    auto& page = Open("main");
    EXPECT_EQ(page.GetTitle(), "Headquarters");
    EXPECT_EQ(TextOf(page.level.Get()), "Level: 3" + scene::ui::StringExtensions::Color(" | 20", "#666666"));
    EXPECT_EQ(TextOf(page.costsTitle.Get()), "Costs for level 4");
    EXPECT_TRUE(Shown(page.costsContainer.Get()));
    EXPECT_FALSE(Shown(page.countdown.Get()));
    EXPECT_FALSE(Shown(page.requirementContainer.Get()));
    EXPECT_EQ(Label(page), "Upgrade");

    Tap(page);
    // TakeSent also empties the record; otherwise the first request would still be there after the
    // second tap below.
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"upgradeBuilding", "type=main"}}));
    EXPECT_FALSE(Dialog::Visible()) << "no dialog when nothing is bought";
    EXPECT_FALSE(page.btnUpgrade->Interactable()) << "locked until the answer";
    Tap(page);
    EXPECT_TRUE(TakeSent().empty()) << "a locked button sends nothing";
}

TEST_F(BuildingUpgradePageTest, MissingMoneyOrABusySlotIsBoughtWithCoinsAfterAsking)
{
    struct Case {
        const char* name;
        int upgradeMoney;
        bool jobRuns;
        const char* messageStart;
    };
    // The fixture town holds 2400 money. A cost of 3000 therefore leaves 600 missing, while 900 is
    // covered and leaves the busy slot as the sole reason to ask.
    const Case cases[] = {
        {"money missing, slot free", 3000, false, "You lack 600 money. \n"},
        {"money enough, slot busy", 900, true, "All builders are busy: buy one more.\n"},
        {"both", 3000, true, "You lack 600 money. All builders are busy: buy one more.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough coins for any of the three cases, so the press ends in a purchase and not in the
        // coin shop.
        World([](engine::Json& user) { user["coin"] = 1'000'000; },
            [&c](engine::Json& town) {
                // When the case wants a busy slot, the fixture's own pizza job is left in place to
                // occupy it.
                if (!c.jobRuns)
                    NoJobs(town);
                town["buildings"]["main"]["upgradeCosts"]["money"] = c.upgradeMoney;
            });
        auto& page = Open("main");
        Tap(page);
        ASSERT_TRUE(Dialog::Visible());
        EXPECT_EQ(Dialog::Visible()->title, "Start the upgrade");
        // Searching backwards from position 0 can match just there, so a result of 0 means the
        // message starts with the text. The price that follows is left open.
        EXPECT_EQ(Dialog::Visible()->message.rfind(c.messageStart, 0), 0u) << Dialog::Visible()->message;
        EXPECT_NE(Dialog::Visible()->message.find("Do you want to spend"), std::string::npos);
        EXPECT_TRUE(TakeSent().empty()) << "nothing before the player confirms";
        Dialog::Click(0);
        // This is a different request from the plain "upgradeBuilding", since coins cover what is
        // missing.
        EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"buyAndStartBuilding", "type=main"}}));
        // As the answer would.
        page.btnUpgrade->SetInteractable(true);
        // Closes the page so the next case opens its own over a newly applied world.
        scene::ui::Window::Hide(false);
        Frames(6);
    }
}

TEST_F(BuildingUpgradePageTest, TooFewCoinsOpenTheCoinShopInsteadOfBuying)
{
    // The fixture's pizza job still runs, so upgrading "main" needs a coin purchase that zero
    // coins cannot pay for.
    World([](engine::Json& user) { user["coin"] = 0; });
    auto& page = Open("main");
    Tap(page);
    ASSERT_TRUE(Dialog::Visible());
    Dialog::Click(0);
    EXPECT_TRUE(TakeSent().empty());
    // The dialog still asks first; the coins are checked after the confirmation. The log line is
    // the evidence that the shop was requested.
    EXPECT_TRUE(log.Contains("fullscreen window \"shop\" is not built yet"));
}

TEST_F(BuildingUpgradePageTest, ARunningUpgradeTicksAndIsCompletedForCoins)
{
    World([](engine::Json& user) { user["coin"] = 1'000'000; }, PizzaEndsSoon);
    auto& page = Open("pizza");
    EXPECT_EQ(Label(page), "Complete");
    EXPECT_FALSE(Shown(page.costsContainer.Get()));
    EXPECT_FALSE(Shown(page.costsTitle.Get()));
    EXPECT_TRUE(Shown(page.countdown.Get()));
    EXPECT_EQ(TextOf(page.countdown.Get()), vorlApp::core::Utilities::FormatTime(600.0));
    EXPECT_EQ(TextOf(page.upgradeText.Get()), "50%");

    // Two more minutes make twelve of twenty, so 480 seconds remain and the bar stands at 60%.
    // Moving the clock is not enough; the frames let the countdown tick.
    clock->Advance(120);
    Frames(11);
    EXPECT_EQ(TextOf(page.countdown.Get()), vorlApp::core::Utilities::FormatTime(480.0));
    EXPECT_EQ(TextOf(page.upgradeText.Get()), "60%");

    Tap(page);
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(Dialog::Visible()->title, "Confirm purchase");
    Dialog::Click(0);
    // The request names the job's key in "next", 9001, and not the building type.
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"finishNext", "nextID=9001"}}));

    // Hiding the page ends its countdown.
    EXPECT_TRUE(page.HasCountdown());
    scene::ui::Window::Hide(false);
    EXPECT_FALSE(page.HasCountdown());
}

TEST_F(BuildingUpgradePageTest, TheHintsFollowLevelRequirementsAndLockedShops)
{
    World({},
        [](engine::Json& town) {
            // Level 20 is the maximum for "main", as in the "| 20" of its level text, so the hint
            // takes the place of the costs and the button.
            town["buildings"]["main"]["level"] = 20;
            // Both requirements are unmet: "main" stands at 20 and 25 is asked. The page still
            // names just the barracks.
            town["buildings"]["gym"]["buildingRequirements"] = {{"barracks", 9}, {"main", 25}};
        },
        {}, [](engine::Json& map) { map["transports"].erase("schnaps"); });

    auto& main = Open("main");
    EXPECT_TRUE(Shown(main.maxLevelHint.Get()));
    EXPECT_FALSE(Shown(main.btnUpgrade.Get()));
    EXPECT_FALSE(Shown(main.costsContainer.Get()));
    EXPECT_FALSE(Shown(main.costsTitle.Get()));
    scene::ui::Window::Hide(false);

    auto& gym = Open("gym");
    ASSERT_TRUE(Shown(gym.requirementContainer.Get()));
    EXPECT_EQ(TextOf(gym.requirementText.Get()), "Barracks Level 9 missing") << "only the first in the model's order";
    EXPECT_FALSE(Shown(gym.btnUpgrade.Get()));
    scene::ui::Window::Hide(false);

    auto& schnaps = Open("schnaps");
    EXPECT_TRUE(Shown(schnaps.unlockHint.Get()));
    EXPECT_FALSE(Shown(schnaps.requirementContainer.Get()));
    // The hint leads to the "outpost" window; the log line shows that it was asked for.
    schnaps.OnUnlockHintClick();
    EXPECT_TRUE(log.Contains("window \"outpost\" is not built yet"));
    // The map comes back unedited, with the schnaps transport in it, while the page is still open,
    // and one frame runs over it.
    Replace<vorlApp::models::Map>("map", {});
    Frames(1);
}

TEST_F(BuildingUpgradePageTest, ATradeWareTheTownLacksIsRefusedWithAMessage)
{
    // A million coins and a free slot rule out other reasons, so the refusal comes from the
    // missing wares.
    World([](engine::Json& user) { user["coin"] = 1'000'000; }, NoJobs);
    auto& beer = Open("beer");
    Tap(beer);
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(Dialog::Visible()->message, "You lack the wares for this upgrade, and coins cannot buy them.");
    EXPECT_TRUE(TakeSent().empty());
    Dialog::Click(0);
    Frames(6);
    scene::ui::Window::Hide(false);

    // With the wares there only the money is priced.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) {
        // NoJobs is repeated because the edit starts from the fixture again. With the pizza job
        // running, the builder sentence would follow the money and the expected start would not
        // match.
        NoJobs(town);
        town["wares"]["beer"] = 50;
        // Again 3000 against 2400 in stock, hence the 600 in the message.
        town["buildings"]["beer"]["upgradeCosts"]["money"] = 3000;
    });
    auto& stocked = Open("beer");
    Tap(stocked);
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(Dialog::Visible()->message.rfind("You lack 600 money. \n", 0), 0u);
}

TEST_F(BuildingUpgradePageTest, TheEffectLineAndBarFollowTheBuildingsClass)
{
    World({}, [](engine::Json& town) { town["buildings"]["energy"]["level"] = 2; });
    struct Case {
        const char* type;
        bool line;
        bool bar;
        const char* text;
    };
    // The cases cover the four combinations of effect line and storage bar. An empty text goes
    // with a hidden bar, where it is not compared.
    const Case cases[] = {
        {"pizza", true, true, "45 | 240"},
        {"moneyDepot", false, true, "2400 | 5000"},
        {"schnaps", true, true, "35 | 100"},
        {"gym", true, true, "1 | 3"},
        {"barracks", false, true, "16 | 20"},
        {"defense", true, false, ""},
        {"lawyer", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto& page = Open(c.type);
        EXPECT_EQ(Shown(page.defaultEffect.Get()), c.line);
        EXPECT_EQ(Shown(page.storageEffect.Get()), c.bar);
        if (c.bar) {
            EXPECT_EQ(TextOf(page.storageEffectText.Get()), c.text);
        }
        scene::ui::Window::Hide(false);
    }
    EXPECT_EQ(TextOf(Open("defense").defaultEffectText.Get()), "15 units per recruitment");
    scene::ui::Window::Hide(false);
    auto& schnaps = Open("schnaps");
    EXPECT_EQ(TextOf(schnaps.defaultEffectText.Get()), "Sale price: 6.25");

    // New trade prices redraw the open page.
    engine::Json all = worldtest::ReadFixture("all");
    all["version"] = 2;
    all["tradePrices"]["schnaps"] = 7.5;
    // No frame runs before the next check, so the open page has to redraw while the answer is
    // applied.
    Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(all)}, Models::ApplyOrder::Answer);
    EXPECT_EQ(TextOf(schnaps.defaultEffectText.Get()), "Sale price: 7.50");
}

TEST(TradePrice, EachWareHasItsOwnDecimalsAndOtherResourcesAreRefused)
{
    // Fixes the culture so that the decimal separator is a point whatever the machine's settings
    // are.
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    // Whisky is rounded to whole numbers, bubbly and beer keep one decimal and schnaps two, even
    // where the digit is zero.
    EXPECT_EQ(BuildingUpgradePage::TradePrice("whisky", 12.4), "12");
    EXPECT_EQ(BuildingUpgradePage::TradePrice("bubbly", 9), "9.0");
    EXPECT_EQ(BuildingUpgradePage::TradePrice("schnaps", 6.25), "6.25");
    EXPECT_EQ(BuildingUpgradePage::TradePrice("beer", 4), "4.0");
    try {
        BuildingUpgradePage::TradePrice("money", 1);
        // Reached if nothing was thrown. Another exception type is not caught here, and the test
        // framework reports it as a failure.
        FAIL();
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "resource = money");
    }
}

} // namespace
