/*
 * Checks the registry that turns lists of sprites into lookups by name or number. The first test
 * covers the load event, the second feeds the holder bad names by hand, and the third builds the
 * real holder and looks up the ids of a fixture catalogue. A lookup that finds nothing returns the
 * holder's empty sprite, so the tests tell a hit from a miss by comparing pointers with it.
 */
#include "ui/ResourceHolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/codec/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/UiTest.h"

namespace {

using scene::ui::ResourceHolder;

class ResourceHolderTest : public uitest::UiTest {};

// The sprite carries nothing but a name, which is what the holder derives its key from.
std::shared_ptr<const engine::Sprite> Named(std::string name)
{
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

TEST_F(ResourceHolderTest, HandlersWaitForTheFirstLoadAndLateOnesRunAtOnce)
{
    std::vector<std::string> calls;
    engine::Subscription early = ResourceHolder::LoadResourceEvent.Add([&](ResourceHolder& holder) {
        // The entry records how many unit pictures were filed when the handler ran, so "early 0"
        // would mean that it was called before the lookups were filled.
        calls.push_back("early " + std::to_string(holder.unitsNamed.Count()));
    });
    engine::Subscription gone = ResourceHolder::LoadResourceEvent.Add([&](ResourceHolder&) { calls.push_back("gone"); });
    // Dropped before the load, this handler must leave no entry, which is why one call is expected
    // below and not two.
    gone.Reset();
    EXPECT_TRUE(calls.empty());

    ResourceHolder& holder = scene::ui::BuildResourceHolder();
    ASSERT_EQ(calls.size(), 1u) << "once, after the bundles were built";
    EXPECT_NE(calls[0], "early 0");
    // The holder is already loaded, so Add calls the handler before it returns and hands back an
    // empty subscription: nothing is left to wait for.
    engine::Subscription late = ResourceHolder::LoadResourceEvent.Add([&](ResourceHolder& h) {
        calls.push_back(&h == &holder ? "late" : "other");
    });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_FALSE(late);
}

TEST_F(ResourceHolderTest, BadNamesAreLoggedAndSkippedAndMissingKeysShowTheEmptyPicture)
{
    auto& object = engine::GameObject::Create("ResourceHolder");
    // The object stays inactive until its lists are filled, so that the load on activation finds
    // the pictures in place.
    object.SetActive(false);
    auto& holder = object.AddComponent<ResourceHolder>();
    holder.emptySprite = Named("empty");
    // The key is the part after the slash and must be a number here. "x2" is skipped and the
    // second "1" is a duplicate, so 1 and 3 remain and the count is 2.
    holder.ranks = {Named("ranks/1"), Named("ranks/x2"), Named("ranks/1"), Named("ranks/3")};
    holder.units = {Named("units/trooper"), Named("units/trooper")};
    object.SetActive(true);

    EXPECT_TRUE(holder.Loaded()) << "the registry still loads";
    EXPECT_TRUE(log.Contains("the picture \"ranks/x2\" of ranks is not named by an id"));
    EXPECT_TRUE(log.Contains("two pictures of ranks are named \"1\""));
    EXPECT_TRUE(log.Contains("two pictures of units are named \"trooper\""));
    EXPECT_EQ(holder.ranksNamed.Count(), 2);
    EXPECT_EQ(holder.ranksNamed[3]->name, "ranks/3");

    // A missing key is no failure for the caller: it gets the empty sprite and the log names the
    // key.
    EXPECT_EQ(holder.unitsNamed["medic"], holder.emptySprite);
    EXPECT_TRUE(log.Contains("couldn't find key 'medic'"));
}

TEST_F(ResourceHolderTest, TheArtHasAPictureForEveryIdOfTheFixtureCatalogue)
{
    ResourceHolder& holder = scene::ui::BuildResourceHolder();
    std::ifstream file(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/con.json");
    const engine::Json con = engine::Json::parse(file);
    // Counted after the build, so the comparison at the end covers only the lookups in between.
    const auto errorsBefore = log.Count(engine::LogLevel::Error);
    auto keys = [&](const char* member) {
        std::vector<std::string> found;
        for (const auto& [key, value] : con.at(member).items())
            found.push_back(key);
        return found;
    };
    for (const auto& type : keys("buildings")) {
        EXPECT_NE(holder.buildingsNamed[type], holder.emptySprite) << type;
        EXPECT_NE(holder.buildingIconsNamed[type], holder.emptySprite) << type;
    }
    for (const auto& type : keys("units")) {
        for (auto* bundle : {&holder.unitsNamed, &holder.unitIconsGreenNamed, &holder.unitIconsRedNamed})
            EXPECT_NE((*bundle)[type], holder.emptySprite) << type;
    }
    // The type icons are filed under the battle types only: a defense unit shows its pair's.
    for (const char* type : {"trooper", "engineer", "support", "assault", "recon", "specops"})
        EXPECT_NE(holder.unitIconsNamed[type], holder.emptySprite) << type;
    // The exact count also fails when a picture is filed under a seventh type, which the loop
    // above would not notice.
    EXPECT_EQ(holder.unitIconsNamed.Count(), 6);
    // The group logos' sets have their sizes, however many a logo asked for so far: a logo
    // builder offers every number up to them.
    EXPECT_EQ(holder.logoGroupBackgroundNamed.Count(), scene::ui::LOGO_BACKGROUNDS);
    EXPECT_EQ(holder.logoGroupMiddleNamed.Count(), scene::ui::LOGO_MIDDLES);
    EXPECT_EQ(holder.logoGroupForegroundNamed.Count(), scene::ui::LOGO_FOREGROUNDS);
    EXPECT_GE(scene::ui::LOGO_BACKGROUNDS, 6);
    EXPECT_GE(scene::ui::LOGO_MIDDLES, 11);
    EXPECT_GE(scene::ui::LOGO_FOREGROUNDS, 20);
    // Production buildings show their ware and its depot, storage buildings the depot.
    for (const auto& [type, building] : con.at("buildings").items()) {
        const std::string resource = building.value("resource", "");
        if (!resource.empty()) {
            // The depot's key is the resource's name with "Depot" added, so a resource "x" looks
            // up "xDepot". Buildings that name no resource are passed over.
            EXPECT_NE(holder.resourcesNamed[resource + "Depot"], holder.emptySprite) << type;
        }
    }
    for (const auto& type : keys("boosterItems"))
        EXPECT_NE(holder.boosterIconsNamed[type], holder.emptySprite) << type;
    for (const auto& type : keys("skinItems"))
        EXPECT_NE(holder.skinImagesNamed[type], holder.emptySprite) << type;
    for (const auto& ware : keys("tradeWares"))
        EXPECT_NE(holder.resourcesNamed[ware], holder.emptySprite) << ware;
    // JSON member names are strings while these lookups take numbers, so the id is converted
    // first. An id that does not start with a number makes stoi throw and fails the test.
    for (const auto& id : keys("achievements"))
        EXPECT_NE(holder.achievementsNamed[std::stoi(id)], holder.emptySprite) << id;
    for (const auto& id : keys("avatarItems"))
        EXPECT_NE(holder.avatarItemsNamed[std::stoi(id)], holder.emptySprite) << id;
    // Quests are looked up by their iconID and not by their own id, so several quests can share
    // one picture. The id only labels a failure.
    for (const auto& [id, quest] : con.at("quests").items())
        EXPECT_NE(holder.questsNamed[quest.at("iconID").get<int>()], holder.emptySprite) << id;
    // The upper bound is included: a catalogue of n ranks needs the n + 1 pictures from 0 to n.
    for (std::size_t rank = 0; rank <= con.at("ranks").size(); ++rank)
        EXPECT_NE(holder.ranksNamed[static_cast<int>(rank)], holder.emptySprite) << rank;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errorsBefore);

    // Challenge ranks share a picture per ten, and the key is rounded down: 37 gives 30, 30 stays
    // 30, and 9 gives 0.
    EXPECT_EQ(ResourceHolder::ChallengeRankKey(37), 30);
    EXPECT_EQ(ResourceHolder::ChallengeRankKey(30), 30);
    EXPECT_EQ(ResourceHolder::ChallengeRankKey(9), 0);
}

} // namespace
