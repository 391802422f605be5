/*
 * Checks the buildings and decorations of a built town against changing models: labels, tints,
 * wares icons and what happens when wares are collected. Models are applied or replaced first, and
 * the views are then read back or tapped. The fixture records storage messages and flyers, the two
 * answers a collection can give. The handlers for a finished collection or unload are given the
 * stock from before and take the gain from the town model, so the new stock has to be in place
 * when they are called. Icon rotation runs by frames and is stopped by a full building.
 */
#include "support/WorldFixture.h"

#include "engine/codec/Iso8601.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "town/BuildingController.h"
#include "town/DecorationController.h"
#include "town/DecorationWaresIcon.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "town/WaresFeedback.h"
#include "town/WaresIcon.h"
#include "town/StorageMessages.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiRootBuilder.h"
#include "ui/hud/TransferWaresAni.h"

#include <gtest/gtest.h>

namespace worldtest {
namespace {

using engine::GameObject;
using vorlApp::town::ASpinningWaresIcon;
using vorlApp::town::BuildingController;
using vorlApp::town::TownController;
using vorlApp::town::WaresIcon;

// The built town over the fixture world, with the flyers it starts written down.
class BuildingsTest : public WorldTest {
protected:
    BuildingsTest()
    {
        town = &vorlApp::town::BuildTownView(GameObject::Create("Root"));
        town->Init();
        Frames(1);
        // Title and message are joined with ": ", which is why tests look for a start such as
        // "Storage full: ". The flyer's position is left out of its record below.
        _messages = vorlApp::town::StorageMessages::Shown.Subscribe(
            [this](const std::string& title, const std::string& message) { messages.push_back(title + ": " + message); });
        _collected = vorlApp::town::WaresFeedback::Collected.Subscribe(
            [this](const std::string& resource, std::int32_t amount, engine::Vector2) { flyers.push_back(resource + " +" + std::to_string(amount)); });
    }

    // The type must name a building of the town, because the result is dereferenced without a
    // check.
    BuildingController& Building(const std::string& type) { return *town->Building(type); }
    GameObject& IconOf(const std::string& type) { return Building(type).waresIcon->GetGameObject(); }

    static bool SameRotation(engine::Quaternion a, engine::Quaternion b)
    {
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped. The limit of 0.9999 accepts a difference of about 1.6 degrees.
        return std::abs(engine::Quaternion::Dot(a, b)) > 0.9999f;
    }

    TownController* town = nullptr;
    std::vector<std::string> flyers;
    std::vector<std::string> messages;

private:
    // Both subscriptions are declared after the lists they fill, so they are destroyed before
    // them.
    engine::Subscription _messages;
    engine::Subscription _collected;
};

TEST_F(BuildingsTest, TheMoneyIconShowsWhenMoreThanOnePercentOfTheMaximumProductionWaits)
{
    // One percent of 1000 is 10. Exactly 10 must keep the icon hidden, and 11 shows it.
    for (const int waiting : {10, 11}) {
        SCOPED_TRACE(waiting);
        ApplyWorld({}, [](engine::Json& json) { json["maxProduction"]["money"] = 1000; },
                   [waiting](engine::Json& json) { json["buildings"]["pizza"]["wares"] = waiting; });
        EXPECT_EQ(IconOf("pizza").ActiveSelf(), waiting == 11);
    }
    // Green while the town can take more money, red when it cannot.
    auto* rotator = Building("pizza").waresIcon->rotator;
    EXPECT_EQ(rotator->SharedMesh(), Building("pizza").waresIcon->greenMesh);
    // 5000 money fills the store. The production limit and the 11 waiting wares are set again, so
    // the icon stays over its threshold and the mesh is what changes.
    Replace<vorlApp::models::Town>("town", [](engine::Json& json) {
        json["maxProduction"]["money"] = 1000;
        json["wares"]["money"] = 5000;
    });
    Replace<vorlApp::models::Wares>("wares", [](engine::Json& json) { json["buildings"]["pizza"]["wares"] = 11; });
    EXPECT_EQ(rotator->SharedMesh(), Building("pizza").waresIcon->redMesh);
}

TEST_F(BuildingsTest, TheTintFollowsSelectionBeforeHover)
{
    BuildingController& gym = Building("gym");
    // Reads the property block of the first child anew on each call, so the same lambda serves
    // after every step.
    auto tint = [&gym] { return gym.built->GetChild(0).GetComponent<engine::Renderer>()->PropertyBlock().FindColor(engine::Shader::COLOR_ID); };
    gym.Hover();
    EXPECT_NEAR(tint()->r, 153 / 255.0f, 1e-3f);
    gym.Select();
    EXPECT_NEAR(tint()->r, 135 / 255.0f, 1e-3f);
    // The hover from before the selection is still on, so its tint of 153 returns. Hover and
    // selection must be remembered separately, with selection winning while both hold.
    gym.Unselect();
    EXPECT_NEAR(tint()->r, 153 / 255.0f, 1e-3f);
    // Clearing both brings the red back to 1, which is untinted.
    gym.UnhoverAndUnselect();
    EXPECT_NEAR(tint()->r, 1.0f, 1e-3f);
}

TEST_F(BuildingsTest, TheLabelFollowsTheLevelSettingAndTheRunningUpgrade)
{
    ApplyWorld();
    struct Case {
        bool setting;
        const char* type;
        bool shown;
        int maxSize;
    };
    // The pizza's upgrade runs; the gym has none.
    const Case cases[] = {{true, "gym", true, 80}, {true, "pizza", true, 60}, {false, "pizza", true, 60}, {false, "gym", false, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.setting ? " on" : " off"));
        // Replaces the user alone, so the label has to react to the setting without the town being
        // applied again. A running upgrade shows the label whatever the setting, at maximum size
        // 60; otherwise the setting decides and the size is 80, even while hidden.
        Replace<vorlApp::models::User>("user", [&c](engine::Json& json) { json["settings"]["buildingLevel"] = c.setting; });
        const engine::Text& label = *Building(c.type).infoText;
        EXPECT_EQ(label.GetGameObject().ActiveSelf(), c.shown);
        EXPECT_EQ(label.ResizeTextMaxSize(), c.maxSize);
    }
}

TEST_F(BuildingsTest, AnUpgradeShowsItsProgressInWholePercent)
{
    // Read once, so that both dates of a job are measured from the same instant.
    const auto now = clock->UtcNow();
    struct Case {
        int startedAgo;
        int endsIn;
        const char* label;
    };
    // A job whose start is its end is done.
    const Case cases[] = {{100, 300, "25%"}, {0, 0, "100%"}};
    // For the first case 100 of 100 + 300 seconds have passed, which is 25%. The second has a
    // length of zero, where a plain division has no result, and must read as 100%.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ApplyWorld({}, [&](engine::Json& json) {
            auto& job = json["next"]["9001"];
            job["dtStart"] = engine::FormatIso8601(now - engine::FromSeconds(c.startedAgo));
            job["dtEnd"] = engine::FormatIso8601(now + engine::FromSeconds(c.endsIn));
        });
        // Passes the remaining seconds directly instead of waiting for the timer.
        Building("pizza").OnSecondTick(c.endsIn);
        EXPECT_EQ(Building("pizza").infoText->GetText(), c.label);
    }
}

TEST_F(BuildingsTest, AFullStoreShowsTheStorageMessageAndSendsNothing)
{
    ApplyWorld({}, [](engine::Json& json) { json["wares"]["money"] = 5000; },
               [](engine::Json& json) { json["buildings"]["pizza"]["wares"] = 200; });
    ASSERT_TRUE(IconOf("pizza").ActiveSelf());
    // The store is full and 200 wait, so the tap ends in the message. No collection starts, so the
    // icon has to stay visible and keep taking taps.
    Building("pizza").waresIcon->OnClick({10, 10});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Storage full: ", 0), 0u);
    EXPECT_TRUE(IconOf("pizza").ActiveSelf());
    EXPECT_TRUE(Building("pizza").waresIcon->IsAcceptingTaps());
}

TEST_F(BuildingsTest, ACollectionHidesTheIconAndIgnoresTapsWhileItsRequestRuns)
{
    ApplyWorld({}, {}, [](engine::Json& json) { json["buildings"]["pizza"]["wares"] = 200; });
    WaresIcon& icon = *Building("pizza").waresIcon;
    // With room in the store the tap starts a collection. Hiding the icon and refusing taps keeps
    // a second request from being sent for the same wares.
    icon.OnClick({10, 10});
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    EXPECT_FALSE(icon.IsAcceptingTaps());
    // The store filled meanwhile: a second tap would show the message, but is not taken.
    Replace<vorlApp::models::Town>("town", [](engine::Json& json) { json["wares"]["money"] = 5000; });
    icon.OnClick({10, 10});
    EXPECT_TRUE(messages.empty());

    // 2400 is the stock before the collection and the town now holds 5000, so the flyer carries
    // 2600.
    WaresIcon::Collected("money", 2400, {10, 10});
    EXPECT_EQ(flyers, (std::vector<std::string>{"money +2600"}));
}

TEST_F(BuildingsTest, CollectedWaresFlyFromTheTapToTheirCounterOnTheHud)
{
    ApplyWorld();
    engine::GameObject& hud = scene::ui::BuildUiRoot().hud.GetGameObject();
    Frames(1);
    auto& flyer = *hud.GetTransform().Find("TransferWares")->GetGameObject().GetComponent<scene::ui::TransferWaresAni>();
    ASSERT_FALSE(flyer.IsRunning());
    // The new stock has to be in the model before Collected is called, since the amount is the
    // difference to it.
    Replace<vorlApp::models::Town>("town", [](engine::Json& json) { json["wares"]["money"] = 5000; });
    WaresIcon::Collected("money", 2400, {120, 80});
    EXPECT_TRUE(flyer.IsRunning());
    // The HUD shortens the amount, while the event below carries the full number.
    EXPECT_EQ(flyer.amount->GetText(), "+2.60k");
    // Read before a frame runs, so the flyer is still at the tap's position.
    const engine::Vector3 at = flyer.GetTransform().Position();
    EXPECT_EQ(at.x, 120);
    EXPECT_EQ(at.y, 80);
    EXPECT_EQ(flyers, (std::vector<std::string>{"money +2600"}));
}

TEST_F(BuildingsTest, AnUnloadThatLeavesWaresInTheTransportSaysHowMuchFitted)
{
    // 500 schnaps arrive with room for 200: the answer's models hold the town's new stock and the
    // transport's rest.
    ApplyWorld({}, [](engine::Json& json) {
        json["wares"]["schnaps"] = 235;
        json["maxWares"]["schnaps"] = 235;
    }, {}, [](engine::Json& json) { json["transports"]["schnaps"]["amount"] = 300; });
    // The stock went from 35 to 235, so 200 fitted. The 300 left in the transport are what call
    // for the message, and 500 is the amount that arrived.
    WaresIcon::Unloaded("schnaps", 35, 500, {10, 10});
    EXPECT_EQ(flyers, (std::vector<std::string>{"schnaps +200"}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Storage full: Only 200 of 500 ", 0), 0u) << messages[0];

    // The server removed the emptied transport: nothing is left, no message.
    messages.clear();
    Replace<vorlApp::models::Map>("map", [](engine::Json& json) { json["transports"].erase("schnaps"); });
    // The gain is 200 again and so is the amount that arrived. With the transport gone from the
    // map there is no rest to report.
    WaresIcon::Unloaded("schnaps", 35, 200, {10, 10});
    EXPECT_TRUE(messages.empty());
}

TEST_F(BuildingsTest, AnUnloadingTransportShowsItsIconAndARoomlessStoreRefusesIt)
{
    // The store for schnaps holds 100, so it has no room. The status in the map is what shows the
    // icon; the beer icon beside it stays hidden.
    ApplyWorld({}, [](engine::Json& json) { json["wares"]["schnaps"] = 100; }, {},
               [](engine::Json& json) { json["transports"]["schnaps"]["status"] = "unloading"; });
    ASSERT_TRUE(IconOf("schnaps").ActiveSelf());
    EXPECT_FALSE(IconOf("beer").ActiveSelf());
    Building("schnaps").waresIcon->OnClick({10, 10});
    EXPECT_EQ(messages.size(), 1u);
    // A refused unload leaves the icon in place, so the player can try again once there is room.
    EXPECT_TRUE(IconOf("schnaps").ActiveSelf());
}

TEST_F(BuildingsTest, AFullBuildingStopsItsIconMoneyUprightAndTradeWaresWhereTheyAre)
{
    WaresIcon& money = *Building("pizza").waresIcon;
    WaresIcon& schnaps = *Building("schnaps").waresIcon;
    IconOf("pizza").SetActive(true);
    IconOf("schnaps").SetActive(true);
    Frames(5);
    // The icons must have turned away from the start first, or the later check for the upright
    // position would prove nothing.
    ASSERT_FALSE(SameRotation(money.rotator->GetTransform().LocalRotation(), ASpinningWaresIcon::START_ROTATION));
    const engine::Quaternion turned = schnaps.rotator->GetTransform().LocalRotation();
    ASSERT_FALSE(SameRotation(turned, ASpinningWaresIcon::START_ROTATION));
    // Equal values mean the building is full. Frames run afterwards, so an icon that was still
    // spinning would have moved on.
    money.AdjustRotation(240, 240);
    schnaps.AdjustRotation(240, 240);
    Frames(3);
    EXPECT_TRUE(SameRotation(money.rotator->GetTransform().LocalRotation(), ASpinningWaresIcon::START_ROTATION));
    EXPECT_TRUE(SameRotation(schnaps.rotator->GetTransform().LocalRotation(), turned));
    EXPECT_FALSE(money.IsRotating());
    // With 10 of 240 there is room again and the rotation resumes.
    money.AdjustRotation(10, 240);
    EXPECT_TRUE(money.IsRotating());
}

TEST_F(BuildingsTest, DecorationsShowWhenOwnedAndTheirMoneyIconFollowsTheWares)
{
    ApplyWorld([](engine::Json& json) { json["townDecorationInventory"]["1"] = false; });
    // Must hold before front() is used, which needs a list that is not empty.
    ASSERT_EQ(town->townDecorations.size(), 1u);
    vorlApp::town::DecorationController& statue = *town->townDecorations.front();
    EXPECT_FALSE(statue.GetGameObject().ActiveSelf());

    // Bought: decoration 1 stands at position 3, where 5 money wait.
    Replace<vorlApp::models::User>("user", [](engine::Json& json) { json["townDecorationInventory"]["1"] = true; });
    EXPECT_TRUE(statue.GetGameObject().ActiveSelf());
    auto& icon = *statue.waresIcon;
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_FALSE(statue.visitIcon->ActiveSelf());
    EXPECT_EQ(icon.rotator->SharedMesh(), icon.greenMesh);

    // The icon shows from 1 on, and 20 is the full amount for this decoration, where it stops. At
    // 0 it is hidden but still counts as rotating.
    for (const int waiting : {0, 1, 20}) {
        SCOPED_TRACE(waiting);
        Replace<vorlApp::models::Wares>("wares", [waiting](engine::Json& json) { json["decorations"]["3"]["wares"] = waiting; });
        EXPECT_EQ(icon.GetGameObject().ActiveSelf(), waiting > 0);
        EXPECT_EQ(icon.IsRotating(), waiting < 20);
    }
    // The loop ended on the full amount, so the money icon has come to rest upright, as on a
    // building.
    EXPECT_TRUE(SameRotation(icon.rotator->GetTransform().LocalRotation(), ASpinningWaresIcon::START_ROTATION));

    // The own town's money store is full: collecting shows the message instead.
    Replace<vorlApp::models::Town>("town", [](engine::Json& json) { json["wares"]["money"] = 5000; });
    // Starts the transfer directly instead of through a tap; the full store has to be noticed here
    // as well.
    icon.TransferWares({5, 5});
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace worldtest
