/*
 * Drives the outpost window from its opening to the answers of the server: the hint that assigns
 * an outpost, the transport, the sale, the buildings and the history. Most tests shape the world
 * first, open a ware's page on a wished section, call that section's click handler directly, take
 * the requests out of the in-memory socket and answer them with later models. What the player sees
 * is read from the widgets, and refusals from the dialog. The order matters: a request must be
 * taken before it can be answered, and frames must run before the page shows the answer.
 */
#include "MapPageFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "map/OutpostBuilding.h"
#include "map/OutpostNavigation.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionBuildings.h"
#include "map/OutpostSectionHint.h"
#include "map/OutpostSectionList.h"
#include "map/OutpostSectionSell.h"
#include "map/OutpostSectionTransport.h"
#include "map/TransportEntry.h"
#include "map/TransportScroller.h"
#include "town/BuildingTexts.h"
#include "ui/hud/HudActions.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/windows/PageCollection.h"

namespace maptest {
namespace {

using vorlApp::map::OutpostBuilding;
using vorlApp::map::OutpostPage;
using vorlApp::map::OutpostSectionBuildings;
using vorlApp::map::OutpostSectionHint;
using vorlApp::map::OutpostSectionList;
using vorlApp::map::OutpostSectionSell;
using vorlApp::map::OutpostSectionTransport;

class OutpostPageTest : public MapPageTest {
protected:
    // How the pages colour amounts and names.
    const std::string Blue = "<color=" + std::string(scene::ui::StringExtensions::BLUE) + ">";

    // T is the section the opener wishes for, buildings by default. The page has the last word: a
    // ware without an outpost lands on its hint, so tests check the section instead of taking it
    // for granted.
    template<class T = OutpostSectionBuildings>
    OutpostPage& Open(const std::string& ware)
    {
        OutpostPage::Open<T>("outpost." + ware);
        Frames(2);
        auto* pages = dynamic_cast<scene::ui::PageCollection*>(Current());
        EXPECT_NE(pages, nullptr) << "the outpost window is open";
        return *dynamic_cast<OutpostPage*>(pages->Active()->Page());
    }
    static std::string SectionOf(const OutpostPage& page) { return page.CurrentSection() ? page.CurrentSection()->GetName() : "(none)"; }
    // Names the target sections of the buttons that are both active as components and switched on
    // as objects, in the page's own order.
    static std::vector<std::string> ActiveNavigations(const OutpostPage& page)
    {
        std::vector<std::string> names;
        for (const auto& navigation : page.navigations)
            if (navigation->IsActive() && navigation->GetGameObject().ActiveSelf())
                names.push_back(navigation->target->GetName());
        return names;
    }
    // A lit star has alpha 1 and a dim one 0.2, so a rating of 3 reads 1, 1, 1, 0.2, 0.2.
    static std::vector<float> Stars(const std::vector<engine::WeakRef<engine::CanvasGroup>>& row)
    {
        std::vector<float> alphas;
        for (const auto& star : row)
            alphas.push_back(star->Alpha());
        return alphas;
    }
    // A missing widget gives a text that no check expects, so the comparison fails with a readable
    // message and without a crash. The text of a hidden widget is still returned.
    static std::string Text(engine::Text* text) { return text ? text->GetText() : "(none)"; }
    // Looks at the object's own switch and not at its parents. Null counts as hidden, here and in
    // the overload below.
    static bool Shows(engine::Component* component) { return component && component->GetGameObject().ActiveSelf(); }
    static bool Shows(engine::GameObject* object) { return object && object->ActiveSelf(); }
};

TEST_F(OutpostPageTest, AWareWithoutOutpostShowsOnlyItsHintWhateverTheOpenerAsked)
{
    // The sale is asked for on purpose: whisky has no outpost in the fixture, and the hint has to
    // override the wish.
    OutpostPage& whisky = Open<OutpostSectionSell>("whisky");
    EXPECT_EQ(SectionOf(whisky), "hint");
    EXPECT_EQ(ActiveNavigations(whisky), (std::vector<std::string>{"hint"}));
    // Three of whisky's five risk stars; the outpost it would go to, 3, rates its speed 3.
    EXPECT_EQ(Stars(whisky.riskStats), (std::vector<float>{1, 1, 1, 0.2f, 0.2f}));
    EXPECT_EQ(Stars(whisky.transportStats), (std::vector<float>{1, 1, 1, 0.2f, 0.2f}));
    EXPECT_EQ(Text(whisky.stateText.Get()), "Goes to <color=#01ADEF><noparse>Market</noparse></color>") << "bright on the dark header";
    auto& hint = *whisky.FirstSection<OutpostSectionHint>();
    EXPECT_EQ(Text(hint.hintText.Get()), "The outpost " + Blue + "<noparse>Market</noparse></color> is ready for your trade. Open it now!");
    // Outpost 3 lies behind the fixture's iteration 5, so it can be opened at once; the next test
    // shows the same button with the region still being liberated.
    EXPECT_TRUE(hint.btnStart->IsInteractable());
    scene::ui::Window::Hide(false);

    // A ware with its outpost opens on its buildings first, then on the section shown last.
    OutpostPage& beer = Open("beer");
    EXPECT_EQ(SectionOf(beer), "buildings");
    EXPECT_FALSE(Shows(beer.navigations[4].Get())) << "nothing to assign";
    beer.ActivateSection<OutpostSectionList>();
    // Reading the actions also takes them out, which is why the check after the second activation
    // can expect an empty list.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"getTransports", "markTransportsRead"}));
    beer.ActivateSection<OutpostSectionList>();
    EXPECT_TRUE(Actions().empty()) << "the section shown already is left as it is";
    scene::ui::Window::Hide(false);
    // Shown by its tag alone, without a wished section, so the page falls back on the one it
    // showed last.
    scene::ui::Window::Show("outpost.beer");
    Frames(2);
    EXPECT_EQ(SectionOf(beer), "list");
    scene::ui::Window::Hide(false);

    // The HUD's ware counters open the sale.
    scene::ui::HudActions::ShowOutpostSell("beer");
    // The page last stood on its list, so the sale can only come from the counter's wish.
    Frames(2);
    EXPECT_EQ(SectionOf(beer), "sell");
}

TEST_F(OutpostPageTest, TheHintAssignsTheNextFreeOutpostOnceItsRegionIsLiberated)
{
    // At iteration 3 region 3 is the current one and not liberated yet, while it is still the next
    // outpost in line.
    World([](engine::Json& user) { user["iteration"] = 3; });
    OutpostPage& whisky = Open("whisky");
    auto& hint = *whisky.FirstSection<OutpostSectionHint>();
    EXPECT_EQ(Text(hint.hintText.Get()), "Liberate the region of " + Blue + "<noparse>Market</noparse></color> to open its outpost.");
    EXPECT_FALSE(hint.btnStart->IsInteractable()) << "outpost 3 is the region being liberated";
    scene::ui::Window::Hide(false);

    World();
    // The fixture's world is back, with region 3 liberated and outposts 1 and 2 taken, so 3 is the
    // next free one for any ware without an outpost.
    OutpostPage& bubbly = Open("bubbly");
    auto& start = *bubbly.FirstSection<OutpostSectionHint>();
    ASSERT_TRUE(start.btnStart->IsInteractable());
    start.OnStartClick();
    auto sent = TakeRequests();
    // Stops the test when nothing was sent, because the lines below index the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "assignOutpost");
    EXPECT_EQ(sent[0].Field("wareType"), "bubbly");
    EXPECT_EQ(sent[0].Field("outpostID"), "3");
    EXPECT_FALSE(start.btnStart->IsInteractable()) << "while the request runs";
    // The server gave it outpost 6.
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"map", MapModel([](engine::Json& map) {
        // The answer names outpost 6 although 3 was asked for, so that a page which kept its own
        // request would be caught.
        map["transports"]["bubbly"] = {{"outpostID", 6}, {"wareType", "bubbly"}, {"status", "loading"}, {"amount", 0}};
    })}});
    Frames(2);
    EXPECT_EQ(SectionOf(bubbly), "buildings");
    // Stockyards is outpost 6: name and speed rating follow the model in the answer, not the
    // request.
    EXPECT_EQ(Text(bubbly.stateText.Get()), "Goes to <color=#01ADEF><noparse>Stockyards</noparse></color>");
    EXPECT_EQ(Stars(bubbly.transportStats), (std::vector<float>{1, 1, 1, 0.2f, 0.2f}));
}

TEST_F(OutpostPageTest, WithNoFreeOutpostLeftNothingIsOffered)
{
    World({}, {}, {}, [](engine::Json& map) {
        // Emptied first, so that the fixture's other transports are gone and bubbly's is the
        // single one left.
        map["transports"] = engine::Json::object();
        map["transports"]["bubbly"] = {{"outpostID", 9}, {"wareType", "bubbly"}, {"status", "loading"}, {"amount", 0}};
    });
    OutpostPage& whisky = Open("whisky");
    auto& hint = *whisky.FirstSection<OutpostSectionHint>();
    // Outposts 1 to 4 have no ware here, yet none is offered: places left behind the taken outpost
    // 9 do not count as free.
    EXPECT_EQ(Text(hint.hintText.Get()), "Every outpost trades another ware already.");
    EXPECT_FALSE(hint.btnStart->IsInteractable());
    EXPECT_EQ(Text(whisky.stateText.Get()), "");
    // Speed belongs to the outpost, so without one its five stars stay dim; revenue belongs to the
    // ware and keeps its rating.
    EXPECT_EQ(Stars(whisky.transportStats), (std::vector<float>(5, 0.2f)));
    EXPECT_EQ(Stars(whisky.revenueStats), (std::vector<float>{1, 1, 1, 1, 0.2f})) << "the ware's own ratings stay";
}

TEST_F(OutpostPageTest, TheTransportButtonOffersWhatTheTransportsStateAllows)
{
    using Edit = worldtest::WorldTest::Edit;
    // One row per state of the transport. An empty edit leaves that model as the fixture has it:
    // beer loading, with 120 in the depot.
    struct Case {
        const char* what;
        Edit map;
        Edit town;
        Edit wares;
        const char* caption;
        engine::Color color;
        bool enabled;
        bool roadblock;
        bool robbery;
    };
    const engine::Color green = OutpostSectionTransport::GREEN;
    const engine::Color gold = OutpostSectionTransport::GOLD;
    const engine::Color grey = OutpostSectionTransport::GREY;
    // Builds an edit for a beer transport under way with 40 on board. The two directions differ in
    // their status only, so both must offer the same price.
    auto driving = [](const char* status) {
        return [status](engine::Json& map) {
            auto& beer = map["transports"]["beer"];
            beer["status"] = status;
            beer["dtStart"] = "2026-05-28T19:00:00Z";
            beer["dtEnd"] = "2026-05-28T22:00:00Z";
            beer["amount"] = 40;
        };
    };
    const Case cases[] = {
        {"loading with 120 in the depot", {}, {}, {}, "Start transport", green, true, false, false},
        {"loading with an empty depot", {}, {}, [](engine::Json& w) { w["buildings"]["beerDepot"]["wares"] = 0; }, "Start transport", green,
         false, false, false},
        {"loading without a transport building", {}, [](engine::Json& t) { t["buildings"]["beerTransport"]["level"] = 0; }, {},
         "Start transport", green, false, false, false},
        {"on the way out", driving("active"), {}, {}, "Finish for 19 coins", gold, true, false, false},
        {"on the way back", driving("return"), {}, {}, "Finish for 19 coins", gold, true, false, false},
        {"blocked on the way out",
         [&](engine::Json& map) {
             // Starts from the outbound drive and adds a block half an hour after its start, which
             // takes away the offer to finish.
             driving("active")(map);
             map["transports"]["beer"]["dtBlocked"] = "2026-05-28T19:30:00Z";
         },
         {}, {}, "Road blocked", grey, false, true, false},
        {"loading at a robbed outpost",
         [](engine::Json& map) { map["outpostSectors"] = engine::Json::parse(R"([{"sectorID": 702, "dtEnd": "2030-01-01T00:00:00Z"}])"); },
         {}, {}, "Start transport", green, true, false, true},
        {"unloading 80", [](engine::Json& map) {
             map["transports"]["beer"]["status"] = "unloading";
             map["transports"]["beer"]["amount"] = 80;
         }, {}, {}, "Unload", green, true, false, false},
        {"unloading nothing", [](engine::Json& map) { map["transports"]["beer"]["status"] = "unloading"; }, {}, {}, "Unload", green, false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Applies the whole fixture again for each row, so that the edits of one case do not reach
        // the next.
        World({}, c.town, c.wares, c.map);
        OutpostPage& beer = Open<OutpostSectionTransport>("beer");
        auto& section = *beer.FirstSection<OutpostSectionTransport>();
        EXPECT_EQ(Text(section.buttonCaption.Get()), c.caption);
        // Colour and enabling are checked apart: the colour shows the kind of action, and a start
        // that is impossible stays green but cannot be pressed.
        EXPECT_EQ(section.button->TargetGraphic()->GetColor(), c.color);
        EXPECT_EQ(section.button->IsInteractable(), c.enabled);
        EXPECT_EQ(Shows(section.roadblockOverlay.Get()), c.roadblock);
        EXPECT_EQ(Shows(section.robberyOverlay.Get()), c.robbery);
        // The next row opens the window anew, with its own wished section.
        scene::ui::Window::Hide(false);
    }
}

TEST_F(OutpostPageTest, TheTransportAnnouncesItsLoadAndCountsDown)
{
    OutpostPage& beer = Open<OutpostSectionTransport>("beer");
    auto& section = *beer.FirstSection<OutpostSectionTransport>();
    EXPECT_EQ(Text(section.transportMessage.Get()),
              "Your transport is ready to carry " + Blue + "100 beer</color> to " + Blue + "<noparse>Old Town</noparse></color>.")
        << "the smaller of 120 in the depot and a capacity of 100";
    // One and a half hours, the same span that the answer below puts between start and end:
    // 20:26:40 to 21:56:40.
    EXPECT_EQ(Text(section.progressText.Get()), "Travel time: 01h 30m");
    section.OnButtonClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "startTransport");
    EXPECT_EQ(sent[0].Field("wareType"), "beer");
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"map", MapModel([](engine::Json& map) {
        // Sets the transport driving and blocked in one answer, so the button has to go straight
        // from the start to the blocked road.
        auto& t = map["transports"]["beer"];
        t["status"] = "active";
        t["dtStart"] = "2026-05-28T20:26:40Z";
        t["dtEnd"] = "2026-05-28T21:56:40Z";
        t["dtBlocked"] = "2026-05-28T20:36:40Z";
        t["amount"] = 100;
    })}});
    Frames(2);
    EXPECT_NE(Text(section.transportMessage.Get()).find("100 beer"), std::string::npos) << "its load once driving";
    EXPECT_EQ(Text(section.buttonCaption.Get()), "Road blocked");
    // Moves the clock and runs frames so that the countdown gets to tick. A tick must not put the
    // finish offer over the blocked caption.
    clock->Advance(2);
    Frames(12);
    EXPECT_EQ(Text(section.buttonCaption.Get()), "Road blocked") << "the countdown does not offer the finish";
}

TEST_F(OutpostPageTest, AnUnloadThatDoesNotFitReportsWhatWentIn)
{
    // The cellar holds 100, as the full store further down shows, so 50 of the 80 on board find
    // room.
    World({}, [](engine::Json& town) { town["wares"]["beer"] = 50; }, {}, [](engine::Json& map) {
        map["transports"]["beer"]["status"] = "unloading";
        map["transports"]["beer"]["amount"] = 80;
    });
    OutpostPage& beer = Open<OutpostSectionTransport>("beer");
    beer.FirstSection<OutpostSectionTransport>()->OnButtonClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "unloadTransport");
    // The answer carries both sides of the transfer: the cellar rises from 50 to 100 and the
    // transport falls from 80 to 30. The dialog's 50 is what went in, and 30 stays on board.
    Answer(sent[0].requestID, {{"status", "ok"}},
           {{"town", TownModel([](engine::Json& town) { town["wares"]["beer"] = 100; })},
            {"map", MapModel([](engine::Json& map) {
                 map["transports"]["beer"]["status"] = "unloading";
                 map["transports"]["beer"]["amount"] = 30;
             })}});
    Frames(2);
    EXPECT_EQ(DialogText(), "Only 50 of 80 beer fit into your Beer cellar. The rest stays in the transport.");
    // With a full cellar selling is the next useful step, so the page moves there by itself.
    EXPECT_EQ(SectionOf(beer), "sell");
    EXPECT_EQ(Heard()["transferWares"], 1);
    // Closes the report first, so that the title checked at the end belongs to the second dialog.
    scene::ui::Dialog::Click(0);
    Frames(4);

    // A full store takes nothing: the player is told, and nothing is sent.
    World({}, [](engine::Json& town) { town["wares"]["beer"] = 100; }, {}, [](engine::Json& map) {
        map["transports"]["beer"]["status"] = "unloading";
        map["transports"]["beer"]["amount"] = 80;
    });
    // The first unload moved the page on to the sale, so the transport section has to be brought
    // back before its button is used.
    beer.ActivateSection<OutpostSectionTransport>();
    beer.FirstSection<OutpostSectionTransport>()->OnButtonClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(DialogTitle(), "Storage full");
}

TEST_F(OutpostPageTest, TheSaleShowsThePriceAgainstTheAverageAndTheTotalRoundedToEven)
{
    // Inputs first, then what Compute should return. Price and ratio may be missing: no price
    // means nothing to compare, and an average of 0 cannot be divided by.
    struct Figures {
        int stock;
        std::optional<double> price;
        double average;
        std::optional<double> ratio;
        double shownPrice;
        double total;
    };
    // Halves go to the even neighbour: 5 × 2.5 = 12.5 gives 12, while 27 × 0.5 = 13.5 gives 14.
    // Rounding halves up would give 13 for the first. A missing price counts as 0 in price and
    // total, and an average of 0 drops the ratio but keeps the total of 40.
    const Figures cases[] = {
        {10, 10.5, 10, 1.05, 10.5, 105},
        {5, 2.5, 2.5, 1, 2.5, 12},
        {27, 0.5, 0.5, 1, 0.5, 14},
        {10, std::nullopt, 4.5, std::nullopt, 0, 0},
        {10, 4, 0, std::nullopt, 4, 40},
    };
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.stock);
        const auto figures = OutpostSectionSell::Compute(c.stock, c.price, c.average);
        // Guards the dereference below: when the case expects a ratio, the result has one too.
        ASSERT_EQ(figures.ratio.has_value(), c.ratio.has_value());
        if (c.ratio) {
            EXPECT_NEAR(*figures.ratio, *c.ratio, 1e-12);
        }
        EXPECT_NEAR(figures.price, c.shownPrice, 1e-12);
        EXPECT_EQ(figures.total, c.total);
    }

    Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(Edited("all", [](engine::Json& all) {
                       all["version"] = 5;
                       all["tradePrices"]["beer"] = 4.725;
                   }))},
                  Models::ApplyOrder::Answer);
    OutpostPage& beer = Open<OutpostSectionSell>("beer");
    auto& sell = *beer.FirstSection<OutpostSectionSell>();
    // The average is 4.5, so 4.725 / 4.5 = 1.05 shows as a gain of 5 percent with the upward
    // arrow.
    EXPECT_EQ(Text(sell.ratio.Get()), "+5.00%");
    EXPECT_EQ(sell.ratio->GetColor(), OutpostSectionSell::POSITIVE);
    EXPECT_EQ(sell.tendency->GetSprite(), sell.tendencyUp);
    EXPECT_EQ(Text(sell.price.Get()), "4.73");
    // 10 beer at 4.725 make 47.25, which rounds to 47.
    EXPECT_EQ(Text(sell.total.Get()), "47");
    EXPECT_EQ(Text(sell.sellMessage.Get()), "You have " + Blue + "10 beer</color> in stock to sell.");
    // Applied while the page is open, with a higher version than the snapshot before, so the
    // section has to refresh itself.
    Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(Edited("all", [](engine::Json& all) {
                       all["version"] = 6;
                       all["tradePrices"]["beer"] = 4.5;
                   }))},
                  Models::ApplyOrder::Answer);
    // A ratio of exactly 1 has no direction, so figure and arrow are both hidden and no +0.00%
    // appears.
    EXPECT_FALSE(Shows(sell.ratio.Get())) << "the average price";
    EXPECT_FALSE(Shows(sell.tendency.Get()));
}

TEST_F(OutpostPageTest, ASaleThatWouldOverfillTheSafeIsRefused)
{
    // Leaves room for 10 money, while the stock of 10 beer at a price of 15 would bring in 150.
    World({}, [](engine::Json& town) {
        town["wares"]["money"] = 9990;
        town["maxWares"]["money"] = 10000;
    });
    Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(Edited("all", [](engine::Json& all) {
                       all["version"] = 5;
                       all["tradePrices"]["beer"] = 15;
                   }))},
                  Models::ApplyOrder::Answer);
    OutpostPage& beer = Open<OutpostSectionSell>("beer");
    beer.FirstSection<OutpostSectionSell>()->OnSellClick();
    // The refusal comes before the request: the server is not asked at all.
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(DialogText(), "Your money storage is full. Upgrade it or use what you have first.");
    scene::ui::Dialog::Click(0);
    Frames(4);

    // Sold out with wares waiting in the depot: the transport is next.
    World();
    // World() has restored room in the safe and the usual price, so the same click now goes
    // through.
    beer.ActivateSection<OutpostSectionSell>();
    beer.FirstSection<OutpostSectionSell>()->OnSellClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sellTradeWare");
    // The answer empties the stock while the depot still holds 120, and that is what moves the
    // page on to the transport.
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"town", TownModel([](engine::Json& town) { town["wares"]["beer"] = 0; })}});
    Frames(2);
    EXPECT_EQ(SectionOf(beer), "transport");
}

TEST_F(OutpostPageTest, BuildingRowsShowTheirBarTheirFirstMissingRequirementAndTheirUpgrade)
{
    // Gives each row its own state: the shop is full at 100, the transport stands at its maximum
    // level, the depot is not built, and money is short.
    World({}, [](engine::Json& town) {
        town["wares"]["beer"] = 100;
        town["wares"]["money"] = 100;
        town["buildings"]["beerTransport"]["level"] = 15;
        town["buildings"]["beerDepot"]["level"] = 0;
    });
    OutpostPage& beer = Open("beer");
    auto& section = *beer.FirstSection<OutpostSectionBuildings>();
    OutpostBuilding& production = *section.production.Get();
    EXPECT_EQ(Text(production.requirementText.Get()), "Headquarters Level 5 missing") << "the first of two";
    // While a requirement is missing, neither the button nor the costs are offered.
    EXPECT_FALSE(Shows(production.btnUpgrade.Get()));
    EXPECT_FALSE(Shows(production.costsContainer.Get()));
    EXPECT_EQ(Text(production.additionalInfo.Get()), "20 per hour");

    OutpostBuilding& shop = *section.shop.Get();
    EXPECT_EQ(Text(shop.levelText.Get()), "Level " + vorlApp::town::BuildingTexts::LevelAndMax(1, 10));
    EXPECT_EQ(Text(shop.additionalInfo.Get()), "100 | 100");
    EXPECT_EQ(shop.additional->FillColor(), OutpostBuilding::WARNING_COLOR) << "full";

    OutpostBuilding& transport = *section.transport.Get();
    // The costs go together with the button, since level 15 has no next level to pay for.
    EXPECT_FALSE(Shows(transport.btnUpgrade.Get())) << "at its maximum level";
    EXPECT_FALSE(Shows(transport.costsContainer.Get()));

    // Too little money and no free builder: both in the offer, in that order.
    OutpostBuilding& depot = *section.storage.Get();
    EXPECT_FALSE(Shows(depot.additional.Get())) << "not built yet: no bar";
    ASSERT_TRUE(Shows(depot.btnUpgrade.Get()));
    depot.OnClick();
    // With 100 money in hand a lack of 200 puts the price at 300. Money and builder are settled in
    // a single offer of 22 coins.
    EXPECT_EQ(DialogText(), "You lack 200 money. All builders are busy: buy one more.\nDo you want to spend 22 coins?");
}

TEST_F(OutpostPageTest, ARunningUpgradeCountsDownAndAJobWithoutDurationIsDone)
{
    vorlApp::models::Town::NextEntry instant;
    // Start and end come from one reading of the clock, so they are exactly equal and the duration
    // is zero.
    instant.dtStart = instant.dtEnd = vorlApp::App::ServerNow();
    // The share would be a division by zero; a job without duration counts as complete instead.
    EXPECT_EQ(OutpostBuilding::JobProgress(instant, 0), 1) << "start equal to end";
    vorlApp::models::Town::NextEntry job;
    job.dtStart = vorlApp::App::ServerNow() - std::chrono::seconds(300);
    job.dtEnd = vorlApp::App::ServerNow() + std::chrono::seconds(100);
    // The second argument matches the seconds left: of 400 in all, 100 remain, so (400 - 100) /
    // 400 = 0.75.
    EXPECT_EQ(OutpostBuilding::JobProgress(job, 100), 0.75);

    World({}, [](engine::Json& town) {
        // Start and end are the same moment, but completed is still 0: the job has run out and
        // waits to be completed, which the button then offers.
        town["next"]["9002"] = {{"nextID", 9002}, {"clazz", "building"}, {"type", "beerDepot"}, {"num", 2}, {"total", 0},
                                {"dtStart", "2026-05-28T20:26:40Z"}, {"dtEnd", "2026-05-28T20:26:40Z"}, {"completed", 0}};
    });
    OutpostBuilding& depot = *Open("beer").FirstSection<OutpostSectionBuildings>()->storage.Get();
    EXPECT_EQ(Text(depot.upgradeText.Get()), "100%");
    EXPECT_EQ(Text(depot.btnUpgrade->label.Get()), "Complete");
    // The countdown stays on screen as long as the job is listed, even at 100%.
    EXPECT_TRUE(Shows(depot.countdown.Get()));
}

TEST_F(OutpostPageTest, TheHistoryLoadsMarksTheNewEntriesReadOnceAndColoursLosses)
{
    OutpostPage& beer = Open<OutpostSectionList>("beer");
    auto& list = *beer.FirstSection<OutpostSectionList>();
    EXPECT_TRUE(Shows(list.loadingHint.Get()));
    auto sent = TakeRequests();
    // The fixture's beer has unread entries, so opening the list both loads them and marks them
    // read.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].action, "getTransports");
    EXPECT_EQ(sent[1].action, "markTransportsRead");
    EXPECT_EQ(sent[1].Field("wareType"), "beer");
    // Answers the loading only. The marking stays open for now, so the rows are checked before its
    // map arrives.
    Answer(sent[0].requestID, {{"status", "ok"}, {"transports", engine::Json::parse(R"([
        {"result": "block", "amount": 20, "dt": "2026-05-28T18:00:00Z"},
        {"result": "patrol", "amount": 8, "dt": "2026-05-28T17:00:00Z"},
        {"result": "unblock", "amount": 5, "dt": "2026-05-28T16:00:00Z"}])")}});
    Frames(2);
    EXPECT_FALSE(Shows(list.loadingHint.Get()));
    EXPECT_FALSE(Shows(list.noDataHint.Get()));
    auto& rows = list.transportScroller->GetGameObject();
    // Row i is the i-th child of the scroller and shows the i-th entry of the answer.
    auto row = [&rows](int i) -> vorlApp::map::TransportEntry& { return *rows.Children()[static_cast<std::size_t>(i)].GetComponent<vorlApp::map::TransportEntry>(); };
    EXPECT_EQ(Text(row(0).amount.Get()), "20");
    EXPECT_EQ(row(0).amount->GetColor(), vorlApp::map::TransportEntry::LOSS_COLOR);
    // Both block and patrol have the colour of a loss, but only the patrol's amount gets a minus
    // sign.
    EXPECT_EQ(Text(row(1).amount.Get()), "-8");
    EXPECT_EQ(row(1).amount->GetColor(), vorlApp::map::TransportEntry::LOSS_COLOR);
    EXPECT_EQ(row(2).amount->GetColor(), vorlApp::map::TransportEntry::SUCCESS_COLOR);
    EXPECT_EQ(row(2).resultIcon->GetSprite(), row(2).blockIcon);
    EXPECT_EQ(Text(row(2).resultText.Get()), "Road cleared");
    // Three entries came, so the fourth row exists but has to be switched off.
    EXPECT_FALSE(Shows(&row(3))) << "past the entries";

    // The answer's map has the entries read: the list loads again, and nothing more is marked.
    Answer(sent[1].requestID, {{"status", "ok"}}, {{"map", MapModel([](engine::Json& map) {
        map["transports"]["beer"]["hasUnreadTransports"] = false;
    })}});
    Frames(2);
    // A new map makes the open list load again. Marking has to depend on the unread flag, or each
    // answer to a mark would bring about the next one.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"getTransports"}));
}

TEST_F(OutpostPageTest, AnEmptyHistoryShowsOnlyItsHint)
{
    OutpostPage& schnaps = Open<OutpostSectionList>("schnaps");
    auto& list = *schnaps.FirstSection<OutpostSectionList>();
    auto sent = TakeRequests();
    // The loading request comes first, and it is the one answered here; whether a marking follows
    // it is left open.
    ASSERT_FALSE(sent.empty());
    Answer(sent[0].requestID, {{"status", "ok"}, {"transports", engine::Json::array()}});
    Frames(2);
    EXPECT_TRUE(Shows(list.noDataHint.Get()));
    EXPECT_FALSE(Shows(list.loadingHint.Get()));
    // Checks the scroller's parent, because it is the container around the rows that is hidden and
    // not the scroller itself.
    EXPECT_FALSE(Shows(list.transportScroller->GetGameObject().Parent()));
}

} // namespace
} // namespace maptest
