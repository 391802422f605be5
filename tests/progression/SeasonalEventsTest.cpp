/*
 * Checks the Halloween and Christmas decorations in the town and the event pages that go with
 * them. The user record carries one optional record per event; the controller passes it on to the
 * two handlers, which switch objects, material colours and reward indicators. During the intro the
 * controller holds the records back. The boss is different: it comes from the map, so its tests
 * replace the map instead of the user. Page tests set the data first, show the window by its tag,
 * run a frame and then read the current page.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/profiles/INpcProfile.h"
#include "progression/ProgressionFixture.h"
#include "progression/events/HalloweenBossDetailsPage.h"
#include "progression/events/HalloweenEventPage.h"
#include "progression/events/HalloweenHandler.h"
#include "progression/events/SeasonalEventsController.h"
#include "progression/events/XmasEventPage.h"
#include "progression/events/XmasHandler.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/Dialog.h"
#include "ui/Window.h"

namespace {

using vorlApp::models::User;
using vorlApp::progression::HalloweenBossDetailsPage;
using vorlApp::progression::HalloweenEventPage;
using vorlApp::progression::HalloweenHandler;
using vorlApp::progression::SeasonalEventsController;
using vorlApp::progression::XmasEventPage;
using vorlApp::progression::XmasHandler;
using worldtest::Models;

// Two plain colours take the place of the ground textures, so a change of look can be read back
// from the material with GetColor().
constexpr engine::Color DUSK{0.2f, 0.2f, 0.3f, 1};
constexpr engine::Color DAY{0.5f, 0.7f, 0.3f, 1};

// Each kind has a different standing: spiders are complete at 3 of 3, bats are partway at 2 of 5
// and pumpkins have not begun. One ready kind is enough for the reward indicator.
const engine::Json HALLOWEEN = {{"bats", 2}, {"batsNeeded", 5}, {"pumpkins", 0}, {"pumpkinsNeeded", 4}, {"spiders", 3}, {"spidersNeeded", 3}};
const engine::Json XMAS = {{"stars", 4}, {"starsNeeded", 10}};
// The units add up to 26 and the state is 40, the numbers which the boss page has to show.
const engine::Json BOSS = {{"sectorID", 300}, {"units", {{"trooper2", 20}, {"gunner", 6}}}, {"positions", {{"trooper2", 1}, {"gunner", 2}}},
    {"state", 40}};

// The decorations on objects of their own, as the town part wires them.
class SeasonalEventsTest : public progressiontest::ProgressionTest {
protected:
    // The reward indicators hang below the tree and the house, so hiding the parent takes them out
    // of view as well. The tests therefore read ActiveSelf(), the object's own switch.
    SeasonalEventsTest()
    {
        auto& root = engine::GameObject::Create("SeasonalEvents");
        auto& xmasObject = engine::GameObject::Create("Xmas", &root);
        xmas = &xmasObject.AddComponent<XmasHandler>();
        xmas->tree = &engine::GameObject::Create("Tree", &xmasObject);
        xmas->rewardIndicator = &engine::GameObject::Create("Reward", xmas->tree.Get());
        auto& halloweenObject = engine::GameObject::Create("Halloween", &root);
        halloween = &halloweenObject.AddComponent<HalloweenHandler>();
        halloween->house = &engine::GameObject::Create("House", &halloweenObject);
        halloween->rewardIndicator = &engine::GameObject::Create("Reward", halloween->house.Get());
        halloween->scarecrow = &engine::GameObject::Create("Scarecrow", &halloweenObject);
        halloween->cameraMask = &engine::GameObject::Create("Mask", &halloweenObject);
        halloween->groundMat = ground;
        // The first entry is the Halloween look and the second the normal one; the atlas textures
        // below follow the same order.
        halloween->groundTextures = {DUSK, DAY};
        halloween->atlasMat = {atlas};
        halloween->atlasTextures = {DUSK, engine::Color::WHITE};
        controller = &root.AddComponent<SeasonalEventsController>();
        controller->xmas = xmas;
        controller->halloween = halloween;
        // Runs only after every reference is set, because the components work with them from their
        // first frame on.
        Frames(1);
    }

    // Both records are replaced in one step, and a null record means that the event is not
    // running. Passing null for the other event keeps a test to one decoration.
    void Season(const engine::Json& halloweenRecord, const engine::Json& xmasRecord)
    {
        ReplaceUser([&](engine::Json& user) {
            user["halloweenEvent"] = halloweenRecord;
            user["xmasEvent"] = xmasRecord;
        });
    }

    // Shared with the handler, so a test sees the colours it sets. The materials exist before the
    // constructor body uses them, since members are initialised first.
    std::shared_ptr<engine::Material> ground = std::make_shared<engine::Material>("Grass", DAY);
    std::shared_ptr<engine::Material> atlas = std::make_shared<engine::Material>("Building");
    // The game objects own these components; the fixture only points to them.
    XmasHandler* xmas = nullptr;
    HalloweenHandler* halloween = nullptr;
    SeasonalEventsController* controller = nullptr;
};

TEST_F(SeasonalEventsTest, TheHalloweenLookChangesOnlyWhenTheRecordComesOrGoes)
{
    // Without a boss sector at the start, the scarecrow can appear only through the later change
    // of the map.
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) { map["bossSectors"] = engine::Json::array(); });
    EXPECT_EQ(halloween->LookChanges(), 1) << "the first record (none) sets the normal look";
    EXPECT_FALSE(halloween->house->ActiveSelf());
    EXPECT_EQ(ground->GetColor(), DAY);

    // The count tells a real change of look from a mere refresh: 1 for the initial look without a
    // record, 2 when the record comes, still 2 when only its numbers change, and 3 when it goes.
    Season(HALLOWEEN, nullptr);
    EXPECT_EQ(halloween->LookChanges(), 2);
    EXPECT_TRUE(halloween->house->ActiveSelf());
    EXPECT_TRUE(halloween->cameraMask->ActiveSelf());
    EXPECT_EQ(ground->GetColor(), DUSK);
    EXPECT_EQ(atlas->GetColor(), DUSK);
    EXPECT_TRUE(halloween->rewardIndicator->ActiveSelf()) << "spiders = spidersNeeded";
    EXPECT_FALSE(halloween->scarecrow->ActiveSelf()) << "the map has no boss sector";

    // With 2 of 3 spiders no kind is complete any more, so the indicator must go out although
    // house and ground stay as they are.
    engine::Json fewer = HALLOWEEN;
    fewer["spiders"] = 2;
    Season(fewer, nullptr);
    EXPECT_EQ(halloween->LookChanges(), 2) << "the record stays: only the indicator";
    EXPECT_FALSE(halloween->rewardIndicator->ActiveSelf());

    // The scarecrow follows the map while the user record is unchanged, so the handler has to
    // react to both.
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) { map["bossSectors"] = {BOSS}; });
    EXPECT_TRUE(halloween->scarecrow->ActiveSelf());

    Season(nullptr, nullptr);
    EXPECT_EQ(halloween->LookChanges(), 3);
    EXPECT_FALSE(halloween->house->ActiveSelf());
    EXPECT_FALSE(halloween->cameraMask->ActiveSelf());
    EXPECT_EQ(ground->GetColor(), DAY);
    // Back to the second entry of the atlas textures, not to a colour remembered from before the
    // event.
    EXPECT_EQ(atlas->GetColor(), engine::Color::WHITE);
}

TEST_F(SeasonalEventsTest, TheChristmasTreeShowsItsPresentOnceEnoughStarsAreCollected)
{
    // 4 of 10 stars show the tree alone; exactly 10 of 10 is already enough for the present.
    Season(nullptr, XMAS);
    EXPECT_TRUE(xmas->tree->ActiveSelf());
    EXPECT_FALSE(xmas->rewardIndicator->ActiveSelf());
    Season(nullptr, {{"stars", 10}, {"starsNeeded", 10}});
    EXPECT_TRUE(xmas->rewardIndicator->ActiveSelf());
    Season(nullptr, nullptr);
    EXPECT_FALSE(xmas->tree->ActiveSelf());
}

TEST_F(SeasonalEventsTest, DuringTheIntroTheDecorationsGetNoRecordAndAfterItTheRememberedOnes)
{
    Season(HALLOWEEN, XMAS);
    // The handlers see the same as when no event runs, so they need no rule of their own for the
    // intro.
    controller->PrepareForIntro(true);
    EXPECT_FALSE(halloween->Event().has_value());
    EXPECT_FALSE(xmas->tree->ActiveSelf());
    // The stars change from 4 to 5 while the intro runs. Finding 5 afterwards proves that the
    // controller keeps the latest record and not the one it had when the intro began.
    Season(HALLOWEEN, {{"stars", 5}, {"starsNeeded", 10}});
    EXPECT_FALSE(xmas->Event().has_value()) << "remembered, not forwarded";
    controller->PrepareForIntro(false);
    ASSERT_TRUE(xmas->Event().has_value());
    EXPECT_EQ(xmas->Event()->stars, 5);
    EXPECT_TRUE(halloween->house->ActiveSelf());
}

TEST_F(SeasonalEventsTest, TheHalloweenPageShowsEachKindAndClaimsWhatIsReady)
{
    Season(HALLOWEEN, nullptr);
    scene::ui::Window::Show(HalloweenEventPage::TAG);
    Frames(1);
    // The cast gives null when another page is current, so the check must stand before the first
    // access.
    auto* page = dynamic_cast<HalloweenEventPage*>(Current());
    ASSERT_NE(page, nullptr);
    // A complete kind is written in green and its button can be pressed; an incomplete one is grey
    // and its button is off.
    EXPECT_EQ(page->spidersProgress->GetText(), "<color=#00AA3DFF><b>3 / 3</b></color>");
    EXPECT_EQ(page->batsProgress->GetText(), "<color=#CCCCCCFF><b>2 / 5</b></color>");
    EXPECT_TRUE(page->spiderClaimReward->Interactable());
    EXPECT_FALSE(page->batClaimReward->Interactable());
    EXPECT_NE(page->description->GetText().find("5 bats"), std::string::npos);

    // The claim names the kind in the singular, although the record calls the same count
    // "spiders", and the name goes to the server unchanged.
    page->OnClaimClick("spider");
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "claimHalloweenReward");
    EXPECT_EQ(sent[0].Field("tokenType"), "spider");
}

TEST_F(SeasonalEventsTest, TheChristmasPageClaimsOnceTheStarsAreThere)
{
    Season(nullptr, {{"stars", 10}, {"starsNeeded", 10}});
    scene::ui::Window::Show(XmasEventPage::TAG);
    Frames(1);
    auto* page = dynamic_cast<XmasEventPage*>(Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->progressText->GetText(), "10 / 10");
    EXPECT_TRUE(page->claimReward->Interactable());
    // The whole list is compared, so opening the page must not have sent anything either.
    page->OnClaimClick();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"claimXmasReward"}));
}

TEST_F(SeasonalEventsTest, TheBossPageWithoutTheBossSaysItIsBeatenAndCloses)
{
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) { map["bossSectors"] = engine::Json::array(); });
    scene::ui::Window::Show(HalloweenBossDetailsPage::TAG);
    Frames(1);
    // The message replaces the page: the dialog stays while the window behind it is closed.
    // Visible() is checked first because its message is read next.
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    EXPECT_EQ(scene::ui::Dialog::Visible()->message, "The scarecrow has already been defeated.");
    EXPECT_FALSE(scene::ui::Window::IsVisible());
}

TEST_F(SeasonalEventsTest, TheBossPageShowsTheSectorAndAttacksItAsTheScarecrow)
{
    Replace<vorlApp::models::Map>("map", [](engine::Json& map) { map["bossSectors"] = {BOSS}; });
    scene::ui::Window::Show(HalloweenBossDetailsPage::TAG);
    Frames(1);
    auto* page = dynamic_cast<HalloweenBossDetailsPage*>(Current());
    ASSERT_NE(page, nullptr);
    // The unit number is the sum over all types, 20 + 6 = 26. The slider takes the state as a
    // percentage, so its value is 40 and not 0.4.
    EXPECT_EQ(page->_txtUnitNum->GetText(), "26");
    EXPECT_EQ(page->progressText->GetText(), "40%");
    EXPECT_FLOAT_EQ(page->progress->Value(), 40);

    // Builds the battle target straight from the sector. The sector is dereferenced here, so the
    // map set at the start of the test must contain a boss.
    const auto target = HalloweenBossDetailsPage::Target(*Models::map()->GetHalloweenBossSector());
    EXPECT_EQ(target.sectorID(), 300);
    EXPECT_EQ(target.skin(), "default");
    // The faction belongs to the NPC profile, hence the cast from the general profile type; a
    // target with a player's profile would stop the test at the next line.
    auto npc = std::dynamic_pointer_cast<const vorlApp::models::profiles::INpcProfile>(target.profile());
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->faction(), "scarecrow");
    // Find() gives a pointer, and the fallback to 0 turns a missing type into a failed comparison
    // instead of a null access.
    EXPECT_EQ(target.units().Find("trooper2") ? *target.units().Find("trooper2") : 0, 20);
    EXPECT_EQ(target.positions().Find("gunner") ? *target.positions().Find("gunner") : 0, 2);
}

} // namespace
