/*
 * Drives the sector, transport and outpost pages and the liberation window, and checks what a
 * player would see: texts, unit icons, dialogs and which windows stay open. Tests open a page,
 * change the map model with Replace or fire an event, then let frames run before they look, since
 * the pages follow the model over frames. Dialogs and windows are reached through static calls and
 * so shared within a test, which is why one step clears what it opened before the next begins.
 */
#include "MapPageFixture.h"

#include "core/serverEvent/ClearMapEvent.h"
#include "engine/ui/Image.h"
#include "map/LiberationRewardItem.h"
#include "map/OutpostDetailsPage.h"
#include "map/SectorDetailsPage.h"
#include "map/SectorLiberation.h"
#include "map/TransportDetailsPage.h"
#include "ui/widgets/UnitImage.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/ResourceHolder.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/widgets/ResourceEntity.h"

namespace maptest {
namespace {

using vorlApp::map::SectorDetailsPage;
using vorlApp::models::Map;

class SectorPagesTest : public MapPageTest {
protected:
    // Opens the page by the sector's position in the map's list and returns the page that is
    // current after two frames. The cast result is dereferenced unchecked, so the index must lead
    // to a page that does open.
    SectorDetailsPage& OpenSector(int index)
    {
        SectorDetailsPage::Open(index);
        Frames(2);
        return *dynamic_cast<SectorDetailsPage*>(Current());
    }
    // A null text reads as "(none)", so a widget that was not wired fails a comparison with a
    // readable message instead of crashing the run.
    static std::string Text(engine::Text* text) { return text ? text->GetText() : "(none)"; }
    // Null counts as not shown, so a false result covers both a missing widget and an inactive
    // one.
    static bool Shows(engine::Component* component) { return component && component->GetGameObject().ActiveSelf(); }
    static bool Shows(engine::GameObject* object) { return object && object->ActiveSelf(); }
    // The unit icons under a page's container: type and whether it is drawn solid.
    static std::vector<std::string> Units(engine::GameObject& container)
    {
        std::vector<std::string> units;
        for (engine::GameObject& child : container.Children()) {
            auto* image = child.GetComponent<scene::ui::UnitImage>();
            // Only an alpha of exactly 1 counts as solid; anything fainter is reported as absent.
            const bool solid = child.GetComponent<engine::Image>()->GetColor().a == 1.0f;
            units.push_back(image->Type() + (solid ? "" : " (absent)"));
        }
        return units;
    }
    // Fires a liberation with fixed statistics, so that only the region differs between calls, and
    // then asks the feedback queue to show it. Beer is sent as 0 while whisky is left out, which
    // gives the two ways a reward can be empty.
    static void Liberated(int iteration)
    {
        vorlApp::core::serverEvent::ClearMapEvent e;
        e.townMapStats.iteration = iteration;
        e.townMapStats.killed = 1234;
        e.townMapStats.lost = 56;
        e.townMapStats.ops = 12;
        e.townMapStats.duration = 3660;
        e.townMapStats.rankPoints = 80;
        e.townMapStats.rewards.InsertOrAssign("money", 5000);
        e.townMapStats.rewards.InsertOrAssign("beer", 0);
        e.Fire();
        scene::ui::FeedbackController::ShowInOverlay();
    }
    static scene::ui::FullscreenWindowController& Fullscreen()
    {
        return *scene::ui::OverlayController::Current()->fullscreenWindow.Get();
    }
};

TEST_F(SectorPagesTest, FifteenUnitsMayBeSwappedForANewOpponentForCoins)
{
    SectorDetailsPage& fifteen = OpenSector(1);
    EXPECT_TRUE(Shows(fifteen.btnChangeOpponent.Get()));
    EXPECT_FALSE(Shows(fifteen.btnChangeOpponentDisabled.Get()));
    EXPECT_EQ(Text(fifteen.txtUnitNum.Get()), "15");
    // The whole list is compared, so the order of the icons counts, and unit types the sector
    // lacks must still be drawn.
    EXPECT_EQ(Units(*fifteen.unitContainer.Get()),
              (std::vector<std::string>{"trooper2", "gunner", "support2", "assault2 (absent)", "sniper (absent)", "response (absent)"}));
    // 15 × 25 × 0.5 = 187.5, which lies between 187 and 188 and goes to the even 188.
    EXPECT_EQ(Text(fifteen.money->textNum.Get()), "188") << "15 units at half of 25 money, halves to even";
    EXPECT_EQ(Text(fifteen.beer->textNum.Get()), "0");

    fifteen.OnChangeOpponentClick();
    EXPECT_EQ(DialogText(), "Do you want a new opponent for this sector for 5 coins?");
    // The request goes out only after the dialog's first button is clicked, so the requests are
    // taken after this line.
    scene::ui::Dialog::Click(0);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "changeOpponent");
    EXPECT_EQ(sent[0].Field("sectorID"), "1") << "the sector's index";
    // The first page is closed here so that the next sector opens on its own.
    scene::ui::Window::Hide(false);

    SectorDetailsPage& eight = OpenSector(6);
    EXPECT_FALSE(Shows(eight.btnChangeOpponent.Get()));
    EXPECT_TRUE(Shows(eight.btnChangeOpponentDisabled.Get()));
}

TEST_F(SectorPagesTest, ASectorLiberatedOrGoneClosesItsPageAndABattleIsWatchedOnce)
{
    OpenSector(1);
    // The page is open on index 1, and this changes that same entry under it.
    Replace<Map>("map", [](engine::Json& map) { map["sectors"][1]["isLiberated"] = true; });
    Frames(2);
    EXPECT_EQ(DialogText(), "This sector has been liberated already.");
    EXPECT_FALSE(scene::ui::Window::IsVisible());
    scene::ui::Dialog::Click(0);
    Frames(4);

    OpenSector(7);
    // Cutting the list to two entries leaves only indices 0 and 1, so the open page's 7 no longer
    // exists. The kept entries are copied out before the list is overwritten.
    Replace<Map>("map", [](engine::Json& map) {
        engine::Json kept = engine::Json::array({map["sectors"][0], map["sectors"][1]});
        map["sectors"] = kept;
    });
    Frames(2);
    EXPECT_EQ(DialogText(), "This sector has been liberated already.") << "its index left the list";
    EXPECT_FALSE(scene::ui::Window::IsVisible());
    scene::ui::Dialog::Click(0);
    Frames(4);

    OpenSector(1);
    // Both rounds carry the same battle 31 but different trooper counts, 9 and then 10, so the map
    // really changes the second time and the page has a reason to refresh.
    for (int change : {1, 2}) {
        Replace<Map>("map", [change](engine::Json& map) {
            map["activeBattles"]["1"] = {{"sectorID", 1}, {"battleID", 31}, {"dtEnd", "2030-01-01T00:00:00Z"}};
            map["sectors"][1]["units"]["trooper2"] = 8 + change;
        });
        Frames(1);
    }
    EXPECT_EQ(battles->watched, (std::vector<int>{31})) << "asked for once, not at every change";
}

TEST_F(SectorPagesTest, TheOpponentsOfTransportsAndOutpostsFollowTheMap)
{
    World({}, {}, {}, [](engine::Json& map) {
        // The gunner is listed with 0, so the total is 3 + 0 = 3 while its icon still appears,
        // drawn as absent.
        map["transportSectors"] = engine::Json::parse(R"([{"sectorID": 601, "units": {"trooper2": 3, "gunner": 0}}])");
        map["outpostSectors"] = engine::Json::parse(R"([{"sectorID": 702, "units": {"sniper": 2}, "dtEnd": "2026-05-28T20:26:43Z"}])");
    });
    vorlApp::map::TransportDetailsPage::Open(Models::map()->transportSectors[0]);
    Frames(2);
    auto& transport = *dynamic_cast<vorlApp::map::TransportDetailsPage*>(Current());
    EXPECT_EQ(transport.GetTitle(), "Road block");
    EXPECT_EQ(Text(transport.txtUnitNum.Get()), "3");
    EXPECT_EQ(Units(*transport.unitContainer.Get())[1], "gunner (absent)") << "a count of 0";
    transport.OnStartBattleClick();
    Frames(12);
    EXPECT_EQ(&root->StateHistory().back()->GetView(), root->transport.Get()) << "the attack is staged at the transport location";
    // Leaves the battle view again, so that the outpost page is opened from the map.
    root->ViewBackInstant();
    Frames(2);

    vorlApp::map::OutpostDetailsPage::Open(Models::map()->outpostSectors[0]);
    Frames(2);
    auto& outpost = *dynamic_cast<vorlApp::map::OutpostDetailsPage*>(Current());
    EXPECT_EQ(Text(outpost.countdown.Get()), "00m 03s");
    // Three seconds were left, so four take the clock one second past the end.
    clock->Advance(4);
    Frames(12);
    EXPECT_FALSE(scene::ui::Window::IsVisible()) << "the robbery is over";
    EXPECT_FALSE(outpost.HasCountdown());

    vorlApp::map::TransportDetailsPage::Open(Models::map()->transportSectors[0]);
    Frames(2);
    // Emptying the list while the page is open takes away the transport it shows, which must close
    // it with a message.
    Replace<Map>("map", [](engine::Json& map) { map["transportSectors"] = engine::Json::array(); });
    Frames(2);
    EXPECT_EQ(DialogText(), "The road is free again.");
    EXPECT_FALSE(scene::ui::Window::IsVisible());
}

TEST_F(SectorPagesTest, TheLiberationOfARegionPastTheLastShowsTheLastWithItsRewards)
{
    // The resource holder has to exist before the event fires, because the medal is compared with
    // a sprite taken from it.
    scene::ui::BuildResourceHolder();
    Frames(1);
    Liberated(40);
    Frames(2);
    ASSERT_TRUE(Fullscreen().IsVisible());
    EXPECT_EQ(Fullscreen().activeTag(), "sectorLiberation");
    auto* window = Fullscreen().GetGameObject().GetComponentInChildren<vorlApp::map::SectorLiberation>(true);
    ASSERT_NE(window, nullptr);
    // The region is clamped for display, but the log keeps the number that came with the event.
    EXPECT_TRUE(log.Contains("iteration = 40"));
    EXPECT_EQ(Text(window->_txtRegionName.Get()), "Borderlands");
    EXPECT_EQ(window->_imgMedal->GetSprite(), scene::ui::ResourceHolder::Instance()->mapImagesNamed.Item(31));
    // 3660 seconds are one hour and one minute.
    EXPECT_EQ(Text(window->_txtTime.Get()), "Time: 01h 01m");
    EXPECT_EQ(Text(window->_txtKilled.Get()), "Enemies defeated: 1,234");
    // Rows are gathered by reward type. A type without a row would read as an empty string, so
    // expecting "hidden" also proves that the row exists.
    std::map<std::string, std::string> rewards;
    for (const auto& row : window->rewards)
        rewards[row->type] = Shows(row.Get()) ? Text(row->amount.Get()) : "hidden";
    EXPECT_EQ(rewards["rankPoints"], "80");
    EXPECT_EQ(rewards["money"], "5,000");
    EXPECT_EQ(rewards["beer"], "hidden") << "nothing of it";
    EXPECT_EQ(rewards["whisky"], "hidden") << "not in the event";
    EXPECT_EQ(Heard()["victory"], 1);

    // A second liberation waits behind the first and comes up when it is closed.
    Liberated(7);
    window->OnCloseClick();
    Frames(2);
    ASSERT_TRUE(Fullscreen().IsVisible());
    // The same window component is filled anew for the second liberation, so the pointer found
    // earlier still serves.
    EXPECT_EQ(Text(window->_txtRegionName.Get()), "Foundry");
    window->OnCloseClick();
    Frames(2);
    EXPECT_FALSE(Fullscreen().IsVisible());
}

} // namespace
} // namespace maptest
