/*
 * Checks the recruiting page for battle and defense units: the chosen number, its price, and what
 * the one button does. Number field and slider show the same value, which is held within the limit
 * from the town model, and the price follows from it. Depending on money, limit and running jobs,
 * the button recruits, offers to pay with coins, finishes the running job or is disabled. Model
 * replacements reach the open page directly, while a server answer is followed by a frame before
 * the button is checked.
 */
#include "support/PageFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "core/BuyAndStart.h"
#include "engine/ui/Image.h"
#include "town/BuildingMenu.h"
#include "town/CoinPurchase.h"
#include "town/units/RecruitUnitsPage.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace worldtest {
namespace {

using vorlApp::town::RecruitUnitsPage;
using Style = scene::ui::UpgradeButton2::Style;

// The barracks of the fixture town: 20 battle units recruitable, 16 in the town (12 troopers and
// 4 engineers), 2400 money; a trooper costs 25 money and takes 60 s.
class RecruitUnitsPageTest : public PageTest {
protected:
    // Opens the page by its tag, battle units unless told otherwise. The same page class serves
    // both tags.
    RecruitUnitsPage& Open(const std::string& tag = RecruitUnitsPage::BATTLE_TAG)
    {
        scene::ui::Window::Show(tag);
        auto* page = dynamic_cast<RecruitUnitsPage*>(Current());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Replaces the whole text in one step, so the page sees "12" at once and not first "1".
    static void Type(RecruitUnitsPage& page, const std::string& text) { page.inputNum->SetText(text); }
    static std::string Field(RecruitUnitsPage& page) { return page.inputNum->GetText(); }
    static std::string Price(RecruitUnitsPage& page) { return page.money->textCosts->GetText(); }
    static std::string Label(RecruitUnitsPage& page) { return page.btnRecruit->label->GetText(); }

    static void Recruitable(engine::Json& town, int battle) { town["recruitableUnits"]["battle"] = battle; }
    // The class "unitBattle" ties the job to the battle page, and id 40 is what the finish request
    // has to carry.
    static void BattleJob(engine::Json& town)
    {
        town["next"]["40"] = {{"nextID", 40}, {"clazz", "unitBattle"}, {"type", "trooper"}, {"num", 5}, {"total", 0},
                              {"completed", 0}, {"dtStart", "2026-05-28T20:00:00Z"}, {"dtEnd", "2026-05-28T22:00:00Z"}};
    }
};

// Opens the battle page the way a player does, through the barracks menu, and the defense page
// directly by its tag. The largest number is chosen beforehand: 20 troopers at 25 money cost 500.
TEST_F(RecruitUnitsPageTest, OpeningSelectsEveryRecruitableUnitAndShowsTheClassCount)
{
    // The barracks' entry of the building menu opens the page.
    vorlApp::town::BuildingMenu::Open("barracks");
    auto* menu = engine::Object::FindObjectOfType<vorlApp::town::BuildingMenu>();
    ASSERT_NE(menu, nullptr);
    menu->OnBarracksClicked();
    auto* opened = dynamic_cast<RecruitUnitsPage*>(Current());
    ASSERT_NE(opened, nullptr);
    RecruitUnitsPage& page = *opened;
    EXPECT_EQ(page.GetTitle(), "Offense");
    EXPECT_EQ(Field(page), "20");
    EXPECT_EQ(page.sliderNum->MaxValue(), 20);
    EXPECT_EQ(page.sliderNum->Value(), 20);
    EXPECT_EQ(Price(page), "500");
    // Units present, then the total after recruiting: 16 and 16 + 20 = 36.
    EXPECT_EQ(page.unitCountText->GetText(), "16 | 36");
    EXPECT_EQ(page.unitCount->FillColor(), RecruitUnitsPage::WARNING_COLOR);
    EXPECT_EQ(Label(page), "Recruit");
    EXPECT_TRUE(page.btnRecruit->Interactable());

    RecruitUnitsPage& defense = Open(RecruitUnitsPage::DEFENSE_TAG);
    EXPECT_EQ(defense.GetTitle(), "Defense");
    // Another class, another limit and price: 15 units for 300 money, thus 20 each.
    EXPECT_EQ(Field(defense), "15");
    EXPECT_EQ(Price(defense), "300");
}

// Typing, the slider and the server's limit all act on one number, and each of them must carry the
// field and the price along.
TEST_F(RecruitUnitsPageTest, TheNumberStaysWithinWhatMayBeRecruited)
{
    RecruitUnitsPage& page = Open();
    struct Case {
        const char* typed;
        const char* shown;
        const char* price;
        bool button;
    };
    const Case cases[] = {
        {"7", "7", "175", true},
        {"50", "20", "500", true},
        {"-3", "20", "500", true},
        {"0", "0", "25", false},
    };
    // The cases run on the same page, so each starts from the number before it. 7 costs 7 x 25 =
    // 175, 50 is cut to 20, and -3 leaves 20 in the field. At 0 the price is that of a single
    // trooper, 25, and the button is off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(page, c.typed);
        EXPECT_EQ(Field(page), c.shown);
        EXPECT_EQ(page.sliderNum->Value(), std::stof(c.shown));
        EXPECT_EQ(Price(page), c.price);
        EXPECT_EQ(page.btnRecruit->Interactable(), c.button);
    }
    // The slider writes the field; an emptied field waits for the next digit.
    page.sliderNum->SetValue(4);
    EXPECT_EQ(Field(page), "4");
    // Left empty and not filled with 0 or the limit, as otherwise a player could not delete the
    // number to type a new one. The 9 then gives 9 x 25 = 225.
    Type(page, "");
    EXPECT_EQ(Field(page), "");
    Type(page, "9");
    EXPECT_EQ(Price(page), "225");
    // A smaller limit from the server pulls the chosen number down with it.
    Type(page, "18");
    // 18 was allowed under the limit of 20 and exceeds the new one, so the field drops to 10
    // without any typing.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { Recruitable(town, 10); });
    EXPECT_EQ(Field(page), "10");
}

// Covers both ways to pay. Twelve troopers cost 300 of the 2400 money and are requested directly;
// later the money is short and a dialog comes first.
TEST_F(RecruitUnitsPageTest, RecruitingSendsTheCountWithMoneyOrAsksForTheCoinsOfTheMissingMoney)
{
    RecruitUnitsPage& page = Open();
    Type(page, "12");
    page.OnRecruitUnitsClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "recruitUnits");
    EXPECT_EQ(sent[0].Field("class"), "battle");
    EXPECT_EQ(sent[0].Field("num"), "12");
    EXPECT_FALSE(page.btnRecruit->Interactable()) << "the button waits for the answer";
    // The answer brings no new models, so it is the answer alone that releases the button.
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_TRUE(page.btnRecruit->Interactable());

    // Twenty troopers cost 500 and the town has 100, which gives the 400 missing in the message.
    // Nothing may be sent before the player agrees.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["wares"]["money"] = 100; });
    Type(page, "20");
    page.OnRecruitUnitsClick();
    EXPECT_TRUE(TakeRequests().empty());
    auto dialog = scene::ui::Dialog::Visible();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "Recruit now");
    const int coins = vorlApp::core::BuyAndStart::GetCoinsForMoney(500);
    EXPECT_EQ(dialog->message, "You lack 400 money.\nDo you want to spend " + std::to_string(coins) + " coins?");
    // The first dialog button confirms. The request then has a different action, one that buys and
    // starts together.
    scene::ui::Dialog::Click(0);
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "buyAndStartUnits");
    EXPECT_EQ(sent[0].Field("num"), "20");
}

// With a limit of 0 the job decides: without one there is nothing to do and the button is off,
// with one it offers to finish that job.
TEST_F(RecruitUnitsPageTest, WithEverythingQueuedTheButtonFinishesTheRecruitmentForCoins)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { Recruitable(town, 0); });
    RecruitUnitsPage& page = Open();
    EXPECT_EQ(Label(page), "Limit reached");
    EXPECT_FALSE(page.btnRecruit->Interactable());
    // Nothing more can be chosen, so the count has its normal colour, unlike the warning shown
    // when 20 units are selected.
    EXPECT_EQ(page.unitCount->FillColor(), RecruitUnitsPage::DEFAULT_COLOR);
    EXPECT_FALSE(page.sliderNum->Interactable());

    Replace<vorlApp::models::Town>("town", [](engine::Json& town) {
        // The limit is stated again beside the job, so both conditions hold in the same town.
        Recruitable(town, 0);
        BattleJob(town);
    });
    const int coins = Models::town()->next.Find(40)->GetCompletionCoins();
    EXPECT_EQ(Label(page), "Finish " + std::to_string(coins));
    EXPECT_TRUE(page.btnRecruit->Interactable());
    // One coin above the price, so the coins suffice and the click leads to the confirmation.
    Replace<vorlApp::models::User>("user", [coins](engine::Json& user) { user["coin"] = coins + 1; });
    page.OnRecruitUnitsClick();
    ASSERT_TRUE(scene::ui::Dialog::Visible().has_value());
    scene::ui::Dialog::Click(0);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "finishNext");
    EXPECT_EQ(sent[0].Field("nextID"), "40");
}

// At headquarters level 0 the whole page is locked: field, slider and button are off and the unit
// pictures are grey. Level 5 must undo this on the page already open.
TEST_F(RecruitUnitsPageTest, LockedUnitsAreGreyUntilTheHeadquartersUnlockThem)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["buildings"]["main"]["level"] = 0; });
    RecruitUnitsPage& page = Open();
    EXPECT_FALSE(page.inputNum->Interactable());
    EXPECT_FALSE(page.sliderNum->Interactable());
    EXPECT_FALSE(page.btnRecruit->Interactable());
    auto* assault = page.unitContainer->GetTransform().Find("assault")->GetGameObject().GetComponent<engine::Image>();
    EXPECT_EQ(assault->Material(), page.greyscaler);
    // Grey comes from the material alone; the unit keeps its own sprite.
    EXPECT_EQ(assault->GetSprite(), engine::SpriteLibrary::Get("units/assault"));

    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["buildings"]["main"]["level"] = 5; });
    // The same picture object as before, now without a material, so the page updates it in place.
    EXPECT_EQ(assault->Material(), nullptr);
    EXPECT_TRUE(page.btnRecruit->Interactable());
}

// Zero coins and no value mean different things. With 30 schnaps asked of the 35 held nothing is
// lacking, so the result is 0; with 40 the purchase is impossible, so there is no value and a
// dialog says why.
TEST_F(RecruitUnitsPageTest, APurchaseLackingTradeWaresIsRefusedWithAMessage)
{
    // The town holds 35 schnaps.
    EXPECT_EQ(vorlApp::town::CoinPurchase::CoinsFor(vorlApp::models::types::Ware(100, 0, 0, 30, 0)), 0);
    EXPECT_EQ(vorlApp::town::CoinPurchase::CoinsFor(vorlApp::models::types::Ware(100, 0, 0, 40, 0)), std::nullopt);
    auto dialog = scene::ui::Dialog::Visible();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->message, "You lack trade wares, which coins cannot buy.");
}

} // namespace
} // namespace worldtest
