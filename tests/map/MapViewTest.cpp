/*
 * Checks what the map view draws from the models: region and sector colours, transports on their
 * paths, the camera pose, the happening and the outpost tags. Rules that are static functions,
 * such as PlaceOf and SectorColor, get models built by hand, so that each case is exact. The rest
 * is read from the view that the fixture built, after Replace has swapped a model and, where the
 * view works by frames, some frames have run. Colours are compared with MapColors and not with
 * literal values.
 */
#include "MapFixture.h"

#include <memory>
#include <optional>

#include "core/App.h"
#include "engine/codec/Iso8601.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ChallengeRegionController.h"
#include "map/GroupWarRegionController.h"
#include "map/HappeningRegionController.h"
#include "map/MapColors.h"
#include "map/MapLayout.h"
#include "map/Region.h"
#include "map/Sector.h"
#include "map/RegionDetails.h"
#include "map/TransportIcon.h"
#include "map/vTween.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/UserProfile.h"

namespace maptest {
namespace {

using engine::Color32;
using engine::DateTime;
using vorlApp::map::MapColors;
using vorlApp::models::Map;

// value() throws on an empty result, so a mistyped time stops the test instead of passing on as
// some other moment.
DateTime At(const char* iso)
{
    return engine::ParseIso8601(iso).value();
}

class MapViewTest : public MapTest {
protected:
    // An empty optional equals no colour, so a region that was never coloured cannot pass a colour
    // check by chance.
    std::optional<Color32> ColorOf(int number) const { return Region(number).region->Color(); }

    // Swaps the user model and runs one frame, in which the map takes up the iteration.
    void Iteration(int iteration)
    {
        Replace<vorlApp::models::User>("user", [iteration](engine::Json& user) { user["iteration"] = iteration; });
        Frames(1);
    }

    std::string Marker() const { return map->regionMarker->_txtInfo->GetText(); }
    bool ChallengeShown() const { return map->challengeRegion->GetGameObject().ActiveSelf(); }
};

TEST_F(MapViewTest, RegionsAreColouredForTheIterationAndRecolouredOnlyWhenItChanges)
{
    // Region 5 is being liberated; 1 to 4 are liberated outposts, 6 and 9 outposts still locked.
    EXPECT_EQ(ColorOf(1), MapColors::conqueredOutpostRegion);
    EXPECT_EQ(ColorOf(4), MapColors::conqueredOutpostRegion);
    EXPECT_EQ(ColorOf(5), MapColors::currentRegion);
    EXPECT_EQ(ColorOf(6), MapColors::outpostRegion);
    EXPECT_EQ(ColorOf(7), MapColors::defaultRegion);
    EXPECT_EQ(map->IterationRegion(), &Region(5));
    EXPECT_EQ(Marker(), "Target: Riverside");
    EXPECT_FALSE(ChallengeShown());

    // The same iteration again changes nothing.
    Region(7).region->SetColor(MapColors::battledSector);
    // Region 7 now carries a sector's colour as a marker. Had iteration 5 after 5 painted again,
    // it would be back to defaultRegion.
    Iteration(5);
    EXPECT_EQ(ColorOf(7), MapColors::battledSector);

    Iteration(6);
    EXPECT_EQ(ColorOf(5), MapColors::conqueredRegion);
    EXPECT_EQ(ColorOf(6), MapColors::currentRegion) << "an outpost is current while its region is liberated";
    // Region 7 lies ahead of the iteration before and after the change, yet the marker is gone:
    // the repaint covers regions whose standing stayed the same.
    EXPECT_EQ(ColorOf(7), MapColors::defaultRegion);
    EXPECT_EQ(map->IterationRegion(), &Region(6));
    EXPECT_EQ(Marker(), "Target: Stockyards");

    Iteration(31);
    EXPECT_EQ(ColorOf(6), MapColors::conqueredOutpostRegion);
    EXPECT_EQ(ColorOf(31), MapColors::currentRegion);
    EXPECT_FALSE(ChallengeShown());
    // One past region 31, the last to be current here: no region is current, and the challenge
    // takes its place.
    Iteration(32);
    EXPECT_EQ(ColorOf(31), MapColors::conqueredRegion);
    EXPECT_EQ(map->IterationRegion(), nullptr);
    EXPECT_TRUE(ChallengeShown());
}

TEST_F(MapViewTest, ATransportSitsOnItsPathByTheShareOfItsDriveLeft)
{
    const DateTime now = At("2026-05-28T12:00:00Z");
    // Times are given as distances from now, and a missing one leaves its field empty. The block
    // counts from the start, so it needs one. A negative first distance puts the start into the
    // future.
    auto transport = [&](const char* status, std::optional<int> startedSecondsAgo, std::optional<int> endsInSeconds,
                         std::optional<int> blockedSecondsAfterStart = std::nullopt) {
        Map::Transport t;
        t.status = status;
        if (startedSecondsAgo)
            t.dtStart = now - std::chrono::seconds(*startedSecondsAgo);
        if (endsInSeconds)
            t.dtEnd = now + std::chrono::seconds(*endsInSeconds);
        if (blockedSecondsAfterStart && t.dtStart)
            t.dtBlocked = *t.dtStart + std::chrono::seconds(*blockedSecondsAfterStart);
        return t;
    };
    struct Case {
        const char* what;
        Map::Transport transport;
        bool visible;
        // Place along the path, where 1 is the outpost; empty in the cases that are not visible.
        std::optional<float> at;
    };
    // Outbound, the place is the time driven over the whole drive: 300 of 300 + 700 seconds gives
    // 0.3. A return runs the path backwards, and a block freezes the drive at its own time:
    // blocked after 250 of 1000 seconds on the way back gives 1 - 0.25 = 0.75, although 900
    // seconds have passed. Without an end the status alone decides, so unloading stands at 1 and
    // loading is not shown.
    const Case cases[] = {
        {"outbound, 30 % of the way", transport("active", 300, 700), true, 0.3f},
        {"returning halfway", transport("return", 500, 500), true, 0.5f},
        {"blocked outbound after 40 %", transport("active", 900, 100, 400), true, 0.4f},
        {"blocked returning after 25 %", transport("return", 900, 100, 250), true, 0.75f},
        {"past its end (b <= 0)", transport("active", 1000, -1), false, std::nullopt},
        {"unloading without an end, at the outpost", transport("unloading", std::nullopt, std::nullopt), true, 1.0f},
        {"loading without an end", transport("loading", std::nullopt, std::nullopt), false, std::nullopt},
        {"an end but no start", transport("active", std::nullopt, 500), false, std::nullopt},
        {"an end before its start", transport("active", -600, 500), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MapController::TransportPlacement placement = MapController::PlaceOf(c.transport, now);
        EXPECT_EQ(placement.visible, c.visible);
        // Has to be an ASSERT, since both optionals are dereferenced below; a mismatch ends the
        // whole test and not just this case.
        ASSERT_EQ(placement.at.has_value(), c.at.has_value());
        if (c.at) {
            EXPECT_NEAR(*placement.at, *c.at, 1e-5f);
        }
    }
}

TEST_F(MapViewTest, TransportsArePlacedOnceMoreThanASecondHasPassed)
{
    // The fixture's schnaps transport drives to outpost 1; beer loads at outpost 2.
    auto& schnaps = map->transportIcons[2]->GetGameObject();
    auto& road = *map->transportPathDisplay[0].Get();
    ASSERT_EQ(schnaps.Name(), "schnaps");
    EXPECT_FALSE(schnaps.ActiveSelf()) << "not before a second has passed";
    // The fixture ran a single frame, too few for the first placement; ten more bring it about.
    Frames(10);
    EXPECT_TRUE(schnaps.ActiveSelf());
    EXPECT_TRUE(road.ActiveSelf());
    EXPECT_FALSE(map->transportPathDisplay[1]->ActiveSelf()) << "the loading beer transport has no road";
    EXPECT_FALSE(map->transportIcons[3]->GetGameObject().ActiveSelf());
    const Map::Transport& t = *Models::map()->transports.Find("schnaps");
    const auto at = MapController::PlaceOf(t, vorlApp::App::ServerNow()).at;
    ASSERT_TRUE(at);
    // The expected point comes from PlaceOf and the path themselves, so this checks that the view
    // joins the two correctly, while the shares are checked in the test above. The tolerance
    // leaves room for time passing between the placement and this call.
    const engine::Vector3 expected = map->transportPaths[0]->PointAt(*at);
    const engine::Vector3 shown = schnaps.GetTransform().LocalPosition();
    EXPECT_NEAR(shown.x, expected.x, 1e-3f);
    EXPECT_NEAR(shown.z, expected.z, 1e-3f);
    EXPECT_EQ(map->transportIcons[2]->icon->GetSprite(), map->transportIcons[2]->transporting);
}

TEST_F(MapViewTest, SectorsShowBattlesOverLiberationAndAnyObjectPastTheListAsFree)
{
    Map current;
    Map::Sector liberatedUnderAttack;
    liberatedUnderAttack.sectorID = 0;
    liberatedUnderAttack.isLiberated = true;
    Map::Sector liberated;
    liberated.sectorID = 1;
    liberated.isLiberated = true;
    current.sectors = {liberatedUnderAttack, liberated, Map::Sector{}};
    current.sectors[2].sectorID = 2;
    // Keyed by the sector's id, so the battle touches sector 0 alone. That sector is liberated
    // too, which shows that the battle wins.
    current.activeBattles.InsertOrAssign(0, Map::ActiveBattle{0, 77, {}});
    EXPECT_EQ(RegionController::SectorColor(current, 0), MapColors::battledSector);
    EXPECT_EQ(RegionController::SectorColor(current, 1), MapColors::conqueredSector);
    EXPECT_EQ(RegionController::SectorColor(current, 2), MapColors::freeSector);
    // Index 3 is one past the three sectors and must be answered without reading the list.
    EXPECT_EQ(RegionController::SectorColor(current, 3), MapColors::freeSector);

    // The region shows ten sector objects over a map of two sectors.
    Replace<Map>("map", [](engine::Json& json) {
        engine::Json kept = engine::Json::array({json["sectors"][0], json["sectors"][1]});
        json["sectors"] = kept;
    });
    Region(5).UpdateSectors();
    EXPECT_EQ(Region(5).sectors[9]->Color(), MapColors::freeSector);
}

TEST_F(MapViewTest, GroupWarSectorsAreColouredByWhoHoldsThem)
{
    // A groupID of 0 or less leaves the player without a group.
    auto user = [](int userID, int groupID) {
        auto profile = std::make_shared<vorlApp::models::profiles::UserProfile>();
        profile->SetUserID(userID);
        if (groupID > 0) {
            auto group = std::make_shared<vorlApp::models::profiles::GroupProfile>();
            group->SetGroupID(groupID);
            profile->SetGroup(group);
        }
        return profile;
    };
    vorlApp::models::Group::GroupWar war;
    war.sectors.resize(5);
    war.sectors[0].owner = user(1001, 77);
    // Sectors 0 and 1 have the same owner, so the running battle alone makes their colours differ.
    war.sectors[0].dtBattleEnd = At("2030-01-01T00:00:00Z");
    war.sectors[1].owner = user(1001, 77);
    war.sectors[2].owner = user(2002, 77);
    war.sectors[3].owner = user(3003, 88);
    war.sectors[4].owner = std::make_shared<vorlApp::models::profiles::GroupProfile>();
    using War = vorlApp::map::GroupWarRegionController;
    // The player is 1001 in group 77. A battle comes first, then the player's own sectors, then
    // the group's; a player of another group, here 88, is the opponent.
    EXPECT_EQ(War::SectorColor(war, 0, 1001, 77), MapColors::battledSector);
    EXPECT_EQ(War::SectorColor(war, 1, 1001, 77), MapColors::conqueredByMe);
    EXPECT_EQ(War::SectorColor(war, 2, 1001, 77), MapColors::conqueredByGroup);
    EXPECT_EQ(War::SectorColor(war, 3, 1001, 77), MapColors::conqueredByOpponent);
    EXPECT_EQ(War::SectorColor(war, 4, 1001, 77), MapColors::freeSector) << "a group holds it, not a player";
    EXPECT_EQ(War::SectorColor(war, 7, 1001, 77), MapColors::freeSector) << "past the war's sectors";
}

TEST_F(MapViewTest, TheRegionsPoseLooksAtItsMeshFromTheDefaultRotation)
{
    auto& object = GameObject::Create("RegionX");
    auto& regionController = object.AddComponent<RegionController>();
    auto& mesh = GameObject::Create("Region", &object);
    mesh.GetTransform().SetPosition({2, 0.1f, 5});
    // The square reaches 1 to each side of {2, 5}, the point where the mesh object stands, so its
    // centre and its position agree.
    const vorlApp::map::MapLayout::Polygon square{{1, 4}, {3, 4}, {3, 6}, {1, 6}};
    mesh.AddComponent<engine::MeshFilter>(vorlApp::map::MapLayout::FlatMesh(square, {2, 5}, 0.2f));
    regionController.region = &mesh.AddComponent<vorlApp::map::Region>();
    const scene::CameraStatePtr pose = regionController.GetCenter();
    // The camera keeps the mesh's x of 2, stands 5.1 above its position (0.1 + 5.1 = 5.2) and 4.7
    // short of it in z (5 - 4.7 = 0.3).
    EXPECT_NEAR(pose->position.x, 2, 1e-5f);
    EXPECT_NEAR(pose->position.y, 5.2f, 1e-5f);
    EXPECT_NEAR(pose->position.z, 0.3f, 1e-5f);
    EXPECT_EQ(pose->fieldOfView, 11.5f);
    EXPECT_EQ(pose->animationSpeed, 1.9f);
    EXPECT_FALSE(pose->locked);
}

TEST_F(MapViewTest, TheHappeningRegionShowsItsStatePictureAndCountdown)
{
    vorlApp::map::HappeningRegionController& happening = *map->happeningRegion.Get();
    struct Case {
        const char* status;
        Color32 color;
        // Index into the controller's icons; -1 stands for no picture, with the icon's object
        // switched off.
        int picture;
        bool countdown;
    };
    const Case cases[] = {
        {"warmup", MapColors::happeningWarmup, 0, true},
        {"active", MapColors::happeningActive, 1, true},
        {"cooldown", MapColors::happeningCooldown, 2, false},
        {"over", MapColors::happeningDefault, -1, false},
    };
    // One controller goes through the cases in turn, so each also shows that the picture and
    // countdown of the case before are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        vorlApp::models::All::Happening h;
        h.status = c.status;
        h.dtEnd = vorlApp::App::ServerNow() + std::chrono::hours(2);
        happening.Refresh(h);
        EXPECT_EQ(happening.region->Color(), c.color);
        EXPECT_EQ(happening.icon->GetGameObject().ActiveSelf(), c.picture >= 0);
        if (c.picture >= 0) {
            EXPECT_EQ(happening.icon->GetSprite(), happening.icons[static_cast<std::size_t>(c.picture)]);
        }
        EXPECT_EQ(happening.countdown->GetGameObject().ActiveSelf(), c.countdown);
        if (c.countdown) {
            // The end was set two hours ahead just above and no frame has run since, so the full
            // two hours are still left.
            EXPECT_EQ(happening.countdown->GetText(), "02h 00m");
        }
    }
    happening.Refresh(std::nullopt);
    EXPECT_EQ(happening.region->Color(), MapColors::happeningDefault);
}

TEST_F(MapViewTest, AnOutpostTagNamesTheWareOnlyOfALiberatedOutpost)
{
    EXPECT_EQ(Region(2).getOutpostTag(), "outpost.beer");
    EXPECT_EQ(Region(3).getOutpostTag(), "outpost") << "no ware goes there yet";
    // Region 6 lies ahead of the fixture's iteration 5. The transport gives it a ware, so the tag
    // has to test the liberation as well.
    Replace<Map>("map", [](engine::Json& json) { json["transports"]["whisky"] = {{"outpostID", 6}, {"wareType", "whisky"}, {"status", "loading"}}; });
    EXPECT_EQ(Region(6).getOutpostTag(), "outpost") << "locked, though a transport names it";
}

} // namespace
} // namespace maptest
