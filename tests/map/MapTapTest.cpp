/*
 * Hands scene objects to the map's touch handling and checks what follows: a state on the scene
 * root's history, a page, a dialog, a log line or a recorded battle. The tests start on the map,
 * which the fixture opens in place of the town. Model changes go in through Replace; where the map
 * must take up a new iteration first, frames run before the next tap. States are compared by name
 * or, where a fresh one must be told from the old, by identity.
 */
#include "MapPageFixture.h"

#include "engine/render/Camera.h"
#include "map/GroupWarRegionController.h"
#include "map/MapCameraController.h"
#include "map/SectorDetails.h"
#include "map/MapColors.h"
#include "map/Region.h"
#include "map/Sector.h"
#include "map/OutpostPage.h"
#include "map/SectorDetailsPage.h"
#include "map/TransportIcon.h"
#include "ui/windows/PageCollection.h"

namespace maptest {
namespace {

using vorlApp::models::Map;

class MapTapTest : public MapPageTest {
protected:
    // The base fixture leaves the town on screen, so the switch to the map has to happen before a
    // test body taps.
    MapTapTest() { ShowMap(); }

    GameObject& Surface() const { return *map->camera->surface; }
    std::size_t Dialogs() const { return scene::ui::Dialog::History().size(); }

    // A failed step falls through to null: no page collection open, no active tab, or a tab whose
    // page is not an outpost.
    vorlApp::map::OutpostPage* OpenOutpost() const
    {
        auto* pages = dynamic_cast<scene::ui::PageCollection*>(Current());
        auto* tab = pages && pages->Active() ? pages->Active()->Page() : nullptr;
        return dynamic_cast<vorlApp::map::OutpostPage*>(tab);
    }
    std::string OutpostSection() const
    {
        auto* page = OpenOutpost();
        return page && page->CurrentSection() ? page->type + "/" + page->CurrentSection()->GetName() : "(none)";
    }
};

TEST_F(MapTapTest, TheCurrentRegionZoomsAndEmptyGroundZoomsOutOnlyFromAZoom)
{
    ASSERT_EQ(Top(), "MapController.DefaultState");
    // Keeps the state object and not its name, because a second default state pushed by the tap
    // would read the same in Top().
    const auto before = root->StateHistory().back();
    Tap(&Surface());
    EXPECT_EQ(root->StateHistory().back(), before) << "empty ground in the whole map does nothing";

    Tap(&MeshOf(5));
    EXPECT_EQ(Top(), "MapController.IterationState");
    EXPECT_TRUE(map->IterationRegionShown());
    EXPECT_TRUE(map->sectorDetails->GetGameObject().ActiveSelf());
    EXPECT_FALSE(MeshOf(5).ActiveSelf()) << "the sectors in its place";

    Tap(&Surface());
    EXPECT_EQ(Top(), "MapController.DefaultState");
    EXPECT_FALSE(map->IterationRegionShown());
    EXPECT_TRUE(MeshOf(5).ActiveSelf());

    // A liberated region without an outpost, and a locked outpost, go back to the whole map; the
    // outpost says why it stays shut.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["iteration"] = 8; });
    Frames(3);
    // Iteration 8 puts region 7 behind and region 9 still ahead. The count is taken before both
    // taps, to show that region 7 adds no dialog.
    const std::size_t dialogs = Dialogs();
    Tap(&MeshOf(7));
    EXPECT_EQ(Top(), "MapController.DefaultState");
    EXPECT_EQ(Dialogs(), dialogs);
    Tap(&MeshOf(9));
    EXPECT_EQ(Top(), "MapController.DefaultState");
    EXPECT_EQ(DialogTitle(), "Outpost locked");
}

TEST_F(MapTapTest, ALiberatedOutpostOpensItsWareOrItsRobber)
{
    Tap(&MeshOf(2));
    EXPECT_TRUE(log.Contains("window: shows \"outpost.beer\""));
    EXPECT_EQ(OutpostSection(), "beer/transport");
    scene::ui::Window::Hide(false);

    Tap(&MeshOf(3));
    EXPECT_TRUE(log.Contains("window: shows \"outpost\"")) << "no ware goes there: the first tab";
    scene::ui::Window::Hide(false);

    Replace<Map>("map", [](engine::Json& json) {
        json["outpostSectors"] = engine::Json::parse(R"([{"sectorID": 702, "units": {"trooper2": 3}, "dtEnd": "2030-01-01T00:00:00Z"}])");
    });
    // The region opened its ware above; with the entry in outpostSectors the same tap leads to the
    // robber's page instead.
    Tap(&MeshOf(2));
    EXPECT_EQ(Shown(), "outpostDetails");
}

TEST_F(MapTapTest, SectorsOpenTheirPageUnlessLiberatedOrUnderAttack)
{
    // The zoom has to come first: it swaps the region's mesh for the sectors that are tapped next.
    Tap(&MeshOf(5));
    Tap(&SectorOf(5, 0));
    EXPECT_EQ(Shown(), "(none)") << "liberated";
    Tap(&SectorOf(5, 3));
    EXPECT_EQ(battles->watched, (std::vector<int>{4711})) << "the running battle is watched";
    EXPECT_EQ(Shown(), "(none)");
    Tap(&SectorOf(5, 1));
    ASSERT_EQ(Shown(), "sectorDetails");
    EXPECT_EQ(dynamic_cast<vorlApp::map::SectorDetailsPage*>(Current())->SectorIndex(), 1);
    scene::ui::Window::Hide(false);

    // Cuts the model to two sectors while the region keeps its objects, so index 9 has an object
    // but no entry in the list.
    Replace<Map>("map", [](engine::Json& json) {
        engine::Json kept = engine::Json::array({json["sectors"][0], json["sectors"][1]});
        json["sectors"] = kept;
    });
    Tap(&SectorOf(5, 9));
    EXPECT_EQ(Shown(), "(none)") << "an object past the map's sectors";
    EXPECT_EQ(SectorOf(5, 9).GetComponent<vorlApp::map::Region>()->Color(), vorlApp::map::MapColors::freeSector);
}

TEST_F(MapTapTest, TheGroupWarRegionLeadsToTheWarOrItsRegistration)
{
    Tap(&map->groupWarRegion->region->GetGameObject());
    EXPECT_TRUE(log.Contains("window \"groupWarRegistration\" is not built yet")) << "no war: the registration";

    // Sector 200 belongs to a rival, 201 to the player and 202 to nobody. Battles are added below
    // for 200 and 201 alike, so the owner decides between the refusal and the watching.
    Replace<vorlApp::models::Group>("group", [](engine::Json& group) {
        group["groupWar"] = engine::Json::parse(R"({"warID": 5, "dtStart": "2026-05-28T18:00:00Z",
            "opponent": {"$type": "group", "groupID": 78, "name": "Early Birds"},
            "sectors": [
                {"sectorID": 200, "owner": {"$type": "userProfile", "userID": 5, "name": "Rival"}, "dtBattleEnd": "2030-01-01T00:00:00Z"},
                {"sectorID": 201, "owner": {"$type": "userProfile", "userID": 1001, "name": "Testplayer"}, "dtBattleEnd": "2030-01-01T00:00:00Z"},
                {"sectorID": 202}
            ]})");
    });
    Replace<Map>("map", [](engine::Json& json) {
        json["activeBattles"]["200"] = {{"sectorID", 200}, {"battleID", 900}, {"dtEnd", "2030-01-01T00:00:00Z"}};
        json["activeBattles"]["201"] = {{"sectorID", 201}, {"battleID", 901}, {"dtEnd", "2030-01-01T00:00:00Z"}};
    });
    Tap(&map->groupWarRegion->region->GetGameObject());
    ASSERT_EQ(Top(), "MapController.GroupWarState");
    auto sector = [this](int i) -> GameObject& { return map->groupWarRegion->sectors.at(static_cast<std::size_t>(i))->GetGameObject(); };
    Tap(&sector(0));
    EXPECT_EQ(DialogText(), "This sector is under attack right now. Try again once the battle is over.");
    EXPECT_TRUE(battles->watched.empty()) << "another player's battle";
    Tap(&sector(1));
    EXPECT_EQ(battles->watched, (std::vector<int>{901})) << "the player's own";
    Tap(&sector(2));
    EXPECT_TRUE(log.Contains("window \"groupWarSectorDetails\" is not built yet"));
    // The war lists three sectors, so object 5 has no entry behind it and has to count as free.
    Tap(&sector(5));
    EXPECT_EQ(sector(5).GetComponent<vorlApp::map::Region>()->Color(), vorlApp::map::MapColors::freeSector);
}

TEST_F(MapTapTest, ATransportIconOpensItsOpponentOrItsTab)
{
    GameObject& schnaps = map->transportIcons[2]->GetGameObject();
    Tap(&schnaps);
    EXPECT_EQ(OutpostSection(), "schnaps/transport");
    scene::ui::Window::Hide(false);
    // With the road blocked and an entry in transportSectors, the icon that led to the transport
    // tab leads to the opponent's page.
    Replace<Map>("map", [](engine::Json& json) {
        json["transports"]["schnaps"]["dtBlocked"] = "2026-01-01T00:00:00Z";
        json["transportSectors"] = engine::Json::parse(R"([{"sectorID": 601, "units": {"trooper2": 3}}])");
    });
    Tap(&schnaps);
    EXPECT_EQ(Shown(), "transportDetails");
}

TEST_F(MapTapTest, TheSameIterationKeepsTheMapsStateAndTheNextOneResetsIt)
{
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["iteration"] = 32; });
    Frames(3);
    Tap(&MeshOf(2));
    scene::ui::Window::Hide(false);
    // Puts the camera at a spot of the test's own; finding it there later shows that the map was
    // not reset.
    map->camera->camera->GetTransform().SetLocalPosition({0.4f, 1.5f, 0});
    const auto state = root->StateHistory().back();
    Replace<vorlApp::models::User>("user", [](engine::Json& user) {
        user["iteration"] = 32;
        user["coin"] = 300;
    });
    Frames(3);
    EXPECT_EQ(root->StateHistory().back(), state) << "no region is current, and nothing changed";
    EXPECT_EQ(map->camera->camera->GetTransform().LocalPosition().x, 0.4f);

    // The number alone brings the reset. The new state may share the old one's name, hence the
    // comparison of objects.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["iteration"] = 33; });
    Frames(3);
    EXPECT_NE(root->StateHistory().back(), state);
    EXPECT_EQ(Top(), "MapController.DefaultState");
}

} // namespace
} // namespace maptest
