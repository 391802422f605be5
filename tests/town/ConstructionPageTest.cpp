/*
 * Drives the construction overlay on a simulated town and checks what its tabs, rows and buttons
 * show. The page tests first fill the models with World, editing the fixture data through lambdas,
 * then open a page and look rows up by their path in the object tree. Replace later swaps one
 * model while the overlay stays open, so row references taken earlier show whether the rows follow
 * the data. Two smaller tests check the energy threshold and a requirement line without opening a
 * page.
 */
#include "support/TownPageFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMaterial.h"
#include "support/CapturedLog.h"
#include "town/BuildItem.h"
#include "town/BuildingRequirement.h"
#include "town/BuildPageItems.h"
#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/widgets/UpgradeButton2.h"

namespace {

using scene::ui::Build;
using worldtest::SentRequest;
using vorlApp::town::BuildItem;

class ConstructionPageTest : public worldtest::TownPageTest {
protected:
    Build& Overlay() { return *scene::ui::OverlayController::Current()->build.Get(); }

    // The frame after the call lets the page build and lay out before a test looks at it, so World
    // has to run before Open.
    void Open(const std::string& tag = Build::DEFAULT_PAGE)
    {
        scene::ui::OverlayController::Current()->ShowBuildMenuPage(tag);
        Frames(1);
    }

    // Finds a row by page tag and building type, which together form its path. A missing row
    // throws, so the test ends with the type's name instead of going on with a null reference.
    BuildItem& Row(const std::string& page, const std::string& type)
    {
        auto* row = Child<BuildItem>(Overlay(), "Panel/Pages/Page_" + page + "/" + type);
        if (!row)
            throw std::logic_error("no row " + type);
        return *row;
    }

    // The warning is read from the bar's fill colour alone, so this says nothing about whether the
    // bar is visible.
    static bool Warns(BuildItem& row) { return row.additional->FillColor() == BuildItem::_warningColor; }
    static bool Costs(BuildItem& row) { return Shown(row.costsContainer.Get()); }
    static bool ButtonShown(BuildItem& row) { return Shown(row.btnUpgrade.Get()); }
};

TEST_F(ConstructionPageTest, TheHudOpensTheBuildingsTabAndTheTabsSwitchPages)
{
    World();
    // Created after World so that it captures what opening the overlay writes, not the setup.
    testing_support::CapturedLog log;
    Open("build_storage");
    // The slide runs over several frames, and the "in place" line is written at its end, so a
    // single frame would be too early to look.
    Frames(30);
    EXPECT_TRUE(log.Contains("construction: in place")) << "the panel slides in when the overlay opens";
    EXPECT_FALSE(log.Contains("is not active and enabled"));
    EXPECT_TRUE(Shown(Child(Overlay(), "Panel/Pages/Page_build_storage")));
    EXPECT_FALSE(Shown(Child(Overlay(), "Panel/Pages/Page_build_strategic")));
    auto* storageTab = Child<engine::Button>(Overlay(), "Panel/Tabs/Tab_build_storage");
    // The open tab is recognised by its normal colour, since it carries the active background
    // there.
    EXPECT_EQ(storageTab->Colors().normalColor, Build::ACTIVE_BG_COLOR);
    EXPECT_EQ(Child<engine::Button>(Overlay(), "Panel/Tabs/Tab_build_strategic")->Colors().pressedColor, Build::PRESSED_BG_COLOR);

    Overlay().SlideOut();
    Frames(5);
    EXPECT_FALSE(Overlay().IsActive()) << "the end of the slide hides it";
    // Without clearing, the line from the first opening would still be in the log and the check
    // below would pass even if the second slide never ended.
    log.Clear();
    // Show takes no tag. The storage page was the last one open, so landing on build_strategic
    // proves that the last page is not remembered.
    Overlay().Show();
    Frames(30);
    EXPECT_TRUE(log.Contains("construction: in place")) << "and again when it opens again";
    EXPECT_FALSE(log.Contains("is not active and enabled"));
    EXPECT_TRUE(Shown(Child(Overlay(), "Panel/Pages/Page_build_strategic"))) << "it opens on the buildings every time";
    Child<engine::Button>(Overlay(), "Panel/Tabs/Tab_build_production")->Press();
    EXPECT_TRUE(Shown(Child(Overlay(), "Panel/Pages/Page_build_production")));
}

TEST_F(ConstructionPageTest, RowsShowLevelCostsRequirementsAndTheButtonForTheirState)
{
    // World takes its edits in the order user, town, wares, map, and an empty pair of braces
    // leaves that model as the fixture has it. Level 10 puts the wall at its maximum, and an empty
    // "next" means no upgrade is running, so the rows can offer "Upgrade".
    World({}, [](engine::Json& town) {
        town["buildings"]["wall"]["level"] = 10;
        town["next"] = engine::Json::object();
    });
    Open();
    // The references to main and gym are used again after the town is replaced below, which holds
    // only as long as a model change updates the rows in place instead of recreating them.
    BuildItem& main = Row("build_strategic", "main");
    EXPECT_EQ(TextOf(main.titleText.Get()), "Headquarters");
    EXPECT_TRUE(ButtonShown(main));
    EXPECT_EQ(main.btnUpgrade->label->GetText(), "Upgrade");
    EXPECT_TRUE(Costs(main));

    BuildItem& gym = Row("build_strategic", "gym");
    EXPECT_FALSE(ButtonShown(gym));
    EXPECT_EQ(TextOf(gym.requirementText.Get()), "Headquarters Level 4 missing");
    EXPECT_EQ(gym.image->Material(), engine::UiMaterial::Greyscale()) << "drawn in grey while a requirement is missing";

    BuildItem& wall = Row("build_strategic", "wall");
    EXPECT_EQ(TextOf(wall.requirementText.Get()), "Maximum level reached");
    EXPECT_FALSE(ButtonShown(wall));
    EXPECT_FALSE(Costs(wall));

    BuildItem& lawyer = Row("build_strategic", "lawyer");
    EXPECT_FALSE(Shown(lawyer.additional.Get())) << "level 0 has no bar";

    // Met the requirement: the picture gets its colour back.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) {
        // Replace starts from the fixture again, not from the town edited above, so the running
        // upgrades have to be cleared a second time.
        town["next"] = engine::Json::object();
        town["buildings"]["main"]["level"] = 4;
    });
    EXPECT_TRUE(ButtonShown(gym));
    EXPECT_EQ(gym.image->Material(), nullptr);

    main.btnUpgrade->button->Press();
    // TakeSent also empties the list, so a later call returns just the requests made since.
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"upgradeBuilding", "type=main"}}));
}

TEST_F(ConstructionPageTest, TheBarWarnsWhenStoresAreFullPointsUnspentOrEnergyLow)
{
    // Sets up three reasons to warn at once: money at its limit of 5,000, no units at all, and the
    // butcher's store at its limit of 160.
    World({},
        [](engine::Json& town) {
            town["wares"]["money"] = 5000;
            town["units"] = engine::Json::object();
        },
        [](engine::Json& wares) { wares["buildings"]["butcher"]["wares"] = 160; });
    Open();
    EXPECT_TRUE(Warns(Row("build_strategic", "gym"))) << "1 of 3 training points spent";
    EXPECT_EQ(TextOf(Row("build_strategic", "gym").additionalInfo.Get()), "1 | 3");
    EXPECT_TRUE(Warns(Row("build_strategic", "barracks"))) << "battle units can be recruited";
    EXPECT_FALSE(Warns(Row("build_strategic", "energy")));
    Overlay().ShowPage("build_storage");
    Frames(1);
    EXPECT_TRUE(Warns(Row("build_storage", "moneyDepot")));
    EXPECT_EQ(TextOf(Row("build_storage", "moneyDepot").additionalInfo.Get()), "5,000 | 5,000");
    Overlay().ShowPage("build_production");
    Frames(1);
    EXPECT_TRUE(Warns(Row("build_production", "butcher")));
    EXPECT_FALSE(Warns(Row("build_production", "pizza")));

    // Only the bar follows the wares.
    Replace<vorlApp::models::Wares>("wares", [](engine::Json& wares) { wares["buildings"]["butcher"]["wares"] = 10; });
    EXPECT_FALSE(Warns(Row("build_production", "butcher")));
    EXPECT_EQ(TextOf(Row("build_production", "butcher").additionalInfo.Get()), "10 | 160");
}

// The nearest float to 0.9 is about 0.89999998. Widened to double it is still below the double
// 0.9, so the comparison is true; a threshold written as 0.9f would make the two equal and the
// warning would vanish at exactly 90 %.
TEST(ConstructionEnergy, TheWarningComparesTheSinglePrecisionLevelWithADoubleThreshold)
{
    EXPECT_TRUE(BuildItem::IsEnergyWarning(0.89f));
    EXPECT_TRUE(BuildItem::IsEnergyWarning(0.9f)) << "0.9f lies just below 0.9";
    EXPECT_FALSE(BuildItem::IsEnergyWarning(0.95f));
    EXPECT_FALSE(BuildItem::IsEnergyWarning(1.0f));
}

TEST_F(ConstructionPageTest, ALockedShopShowsOnlyItsLockPaneUntilItsOutpostIsUnlocked)
{
    // Without a "beer" entry among the transports the beer shop counts as locked, while schnaps
    // keeps its entry and serves as the counterexample.
    World({}, {}, {}, [](engine::Json& map) { map["transports"].erase("beer"); });
    Open("build_storage");
    BuildItem& beer = Row("build_storage", "beer");
    EXPECT_TRUE(Shown(beer.lockPane.Get()));
    EXPECT_FALSE(Costs(beer));
    EXPECT_FALSE(Shown(beer.additional.Get()));
    EXPECT_FALSE(Shown(Row("build_storage", "schnaps").lockPane.Get()));

    // An empty edit brings back the fixture's map, including the beer transport, and so unlocks
    // the shop while its page is open.
    Replace<vorlApp::models::Map>("map", {});
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["buildings"].erase("whisky"); });
    EXPECT_FALSE(Shown(beer.lockPane.Get()));
    EXPECT_TRUE(Shown(beer.additional.Get()));

    // A shop the town does not list has no row.
    EXPECT_FALSE(Shown(Child(Overlay(), "Panel/Pages/Page_build_storage/whisky")));
    EXPECT_TRUE(log.Contains("the town does not list \"whisky\""));
}

TEST_F(ConstructionPageTest, ARunningUpgradeShowsTheCompleteButtonAndItsCountdown)
{
    World({}, [](engine::Json& town) {
        // The upgrade lasts 20 minutes, or 1,200 seconds. The 50% expected below means the test
        // clock stands 600 seconds after the start, at 20:26:40.
        town["next"]["9001"]["dtStart"] = "2026-05-28T20:16:40Z";
        town["next"]["9001"]["dtEnd"] = "2026-05-28T20:36:40Z";
    });
    Open("build_production");
    BuildItem& pizza = Row("build_production", "pizza");
    EXPECT_EQ(pizza.btnUpgrade->label->GetText(), "Complete");
    EXPECT_FALSE(Costs(pizza));
    EXPECT_EQ(TextOf(pizza.upgradeText.Get()), "50%");
    EXPECT_TRUE(pizza.HasCountdown());
    // 600 + 300 of 1,200 seconds are gone, which gives 75%. Moving the clock does not redraw
    // anything by itself; the frames after it let the countdown update the text.
    clock->Advance(300);
    Frames(11);
    EXPECT_EQ(TextOf(pizza.upgradeText.Get()), "75%");

    // Hiding disables the row but does not destroy it, so the reference can still be asked whether
    // it let go of its countdown.
    Overlay().Hide();
    EXPECT_FALSE(pizza.HasCountdown()) << "the rows let go when their page is disabled";
}

} // namespace

namespace {

TEST_F(ConstructionPageTest, ARequirementLineNamesTheBuildingAndItsLevel)
{
    World();
    auto& object = engine::GameObject::Create("Requirement");
    auto& requirement = object.AddComponent<vorlApp::town::BuildingRequirement>();
    auto& name = engine::GameObject::Create("Name", &object).AddComponent<engine::Text>();
    auto& level = engine::GameObject::Create("Level", &object).AddComponent<engine::Text>();
    // The component is built by hand here, so its two text fields must be connected before SetData
    // writes to them.
    requirement._textRequirement = &name;
    requirement._textLevel = &level;
    // The call goes through the base type ARequirement. The type "main" has to come out as its
    // display name, and 4 as "Level 4".
    static_cast<vorlApp::town::ARequirement&>(requirement).SetData("main", 4);
    EXPECT_EQ(name.GetText(), "Headquarters");
    EXPECT_EQ(level.GetText(), "Level 4");
}

} // namespace
