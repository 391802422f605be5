/*
 * Drives the world map from three sides: taps, model changes and the frame clock. DoInit first
 * turns the builder's lists into lookups by name or number, and UpdateRegions then finds the
 * current region, without which its details cannot be shown or its sectors tapped. ProcessTouch
 * picks a handler by tag, and the handlers open a page, dialog or window or pass a new view state
 * to Transitions. The Show and Hide methods keep two flags, on which marker placement, sector
 * refreshes and taps beside the regions depend. Transports are placed from server time about once
 * a second, apart from the model subscriptions.
 */
#include "map/MapController.h"

#include <exception>
#include <memory>
#include <typeindex>

#include "base/Debug.h"
#include "core/App.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "map/ChallengeRegionController.h"
#include "map/GroupWarRegionController.h"
#include "map/GroupWarSectorPage.h"
#include "map/HappeningRegionController.h"
#include "map/MapCameraController.h"
#include "map/OutpostDetailsPage.h"
#include "map/OutpostIcon.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionTransport.h"
#include "map/Region.h"
#include "map/RegionController.h"
#include "map/RegionDetails.h"
#include "map/SectorDetails.h"
#include "map/SectorDetailsPage.h"
#include "map/TransportIcon.h"
#include "map/UserRegionController.h"
#include "map/vTween.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/Controllers.h"
#include "ui/Dialog.h"
#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/IBattleController.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;
using scene::transitions::Transitions;

namespace {

// The whole name has to be used up by the number: "12" gives 12, while "12a" gives -1 because stoi
// stops after two characters. A name such as "-3" does come back as -3, so callers test for less
// than 0, not for -1.
int ParseId(const std::string& name)
{
    try {
        std::size_t used = 0;
        const int id = std::stoi(name, &used);
        return used == name.size() ? id : -1;
    } catch (const std::exception&) {
        // stoi throws for a name without digits, the empty one included, and for a number too
        // large for int; both end up as no id.
        return -1;
    }
}

} // namespace

scene::ACameraController& MapController::GetCamera()
{
    return RequireCamera(camera.Get());
}

scene::ViewStatePtr MapController::CreateDefaultState()
{
    return std::make_shared<DefaultState>(*this);
}

// References whose object is gone are skipped. The lookups are filled by assignment, so of two
// objects with the same name the later one in the list stays.
void MapController::DoInit()
{
    for (const auto& weak : transportIcons)
        if (TransportIcon* icon = weak.Get())
            _transportIcons[icon->GetGameObject().Name()] = icon;
    for (const auto& weak : transportPaths)
        if (core::vTween* path = weak.Get()) {
            const int id = ParseId(path->GetGameObject().Name());
            // A wrongly named object is logged and left out, so the rest of the map still works;
            // PlaceTransports then finds no entry for that outpost and skips its transports.
            if (id < 0)
                core::Debug::LogError("a transport path is named \"" + path->GetGameObject().Name() + "\", no outpost id");
            else
                _transportPaths[id] = path;
        }
    for (const auto& weak : transportPathDisplay)
        if (engine::GameObject* road = weak.Get()) {
            const int id = ParseId(road->Name());
            if (id < 0)
                core::Debug::LogError("a transport road is named \"" + road->Name() + "\", no outpost id");
            else
                _transportPathDisplays[id] = road;
        }
    // Regions without an outpost icon get no entry, so OnMapChanged goes through the outposts
    // alone.
    for (const auto& weak : regions)
        if (RegionController* region = weak.Get(); region && region->outpostIcon)
            _outpostIcons[region->regionID] = region->outpostIcon;
    GetCamera().SetState(MapCameraController::STATE_DEFAULT);
}

void MapController::OnEnable()
{
    // The callbacks capture this, so the subscriptions are kept in members and must end before the
    // map does. User changes can go straight to UpdateRegions, which returns at once when the
    // iteration is the same.
    _group = models::Group::Changed.Add([this] { OnGroupChanged(); });
    _map = models::Map::Changed.Add([this] { OnMapChanged(); });
    _user = models::User::Changed.Add([this] { UpdateRegions(); });
}

void MapController::OnDisable()
{
    _group.Reset();
    _map.Reset();
    _user.Reset();
}

void MapController::Update()
{
    // The marker has a screen position, which goes stale as soon as the camera pans or zooms, so
    // it is computed anew in each frame until the region's details are shown.
    if (!_iterationRegionShown && _iterationRegion)
        PlaceRegionMarker();
    const double now = engine::Runtime::Current().TimeSinceStart();
    // The time of the last pass starts at 0, so the first placement waits until the runtime is
    // more than a second old.
    if (now - _lastTransportUpdate > 1) {
        PlaceTransports();
        _lastTransportUpdate = now;
    }
}

// If the marker, the main camera or the current region is missing, the marker keeps its last
// position.
void MapController::PlaceRegionMarker()
{
    RegionDetails* marker = regionMarker.Get();
    engine::Camera* view = engine::Camera::Main();
    RegionController* region = _iterationRegion.Get();
    if (!marker || !view || !region)
        return;
    // The offset is added after the projection, so it stays the same at every zoom: a region
    // projected to (400, 300) puts the marker at (445, 327). The projected depth is dropped.
    const engine::Vector3 screen = view->WorldToScreenPoint(region->GetTransform().Position());
    marker->GetTransform().SetPosition({screen.x + 45, screen.y + 27, 0});
}

void MapController::ShowRegionMarker(bool shown)
{
    // Without a current region the marker is switched off even when it is asked for, as happens
    // once the iteration is past the last numbered region.
    if (RegionDetails* marker = regionMarker.Get())
        marker->GetGameObject().SetActive(shown && _iterationRegion);
    // Placed at once, so the marker does not appear at an old position until the next Update.
    if (shown && _iterationRegion)
        PlaceRegionMarker();
}

// Taps.

const std::map<std::string, MapController::TapHandler, std::less<>>& MapController::TapTable()
{
    // Built at the first tap and kept from then on. A new kind of tappable object needs its tag
    // here; otherwise its tap is handled like one on the empty map.
    static const std::map<std::string, TapHandler, std::less<>> table{
        {"transportIcon", &MapController::OnTransportIconTap},
        {"happeningRegion", &MapController::OnHappeningRegionTap},
        {"challengeRegion", &MapController::OnChallengeRegionTap},
        {"groupWarRegion", &MapController::OnGroupWarRegionTap},
        {"userRegion", &MapController::OnUserRegionTap},
        {"groupWarSector", &MapController::OnGroupWarSectorTap},
        {"region", &MapController::OnRegionTap},
        {"sector", &MapController::OnSectorTap},
    };
    return table;
}

void MapController::ProcessTouch(engine::GameObject* hit)
{
    const std::string tag = hit ? hit->Tag() : std::string();
    engine::Log::Info("map: tap on \"" + tag + "\"" + (hit ? " " + hit->Name() : std::string()));
    // The handlers reach into pages, dialogs and transitions; a standard exception thrown there is
    // logged with the tag and costs this one tap, not the caller.
    try {
        const auto& table = TapTable();
        if (auto found = table.find(tag); hit && found != table.end()) {
            (this->*(found->second))(*hit);
            return;
        }
        // A tap beside the known objects leads back to the whole map, but just while details are
        // open; otherwise it changes nothing.
        if (_iterationRegionShown || _groupWarRegionShown)
            PanToDefault();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "map: tap on \"" + tag + "\"");
    }
}

void MapController::PanToDefault()
{
    Transitions::PanReplace(std::make_shared<DefaultState>(*this));
}

void MapController::OnTransportIconTap(engine::GameObject& hit)
{
    if (auto* icon = hit.GetComponent<TransportIcon>())
        icon->OnClick();
}

void MapController::OnHappeningRegionTap(engine::GameObject&)
{
    if (HappeningRegionController* region = happeningRegion.Get())
        region->HandleClick();
}

void MapController::OnChallengeRegionTap(engine::GameObject&)
{
    if (ChallengeRegionController* region = challengeRegion.Get())
        region->HandleClick();
}

void MapController::OnGroupWarRegionTap(engine::GameObject&)
{
    // The hints are offered before the group is checked, so a player without a group gets them
    // too, and then nothing else happens. With a group, the war decides between the zoomed region
    // and the registration window.
    scene::ui::OverlayController::OfferHints({"groupWarSector.solo", "groupWarSector.grouped"});
    auto user = Models::user();
    if (!user || !user->hasGroup())
        return;
    auto group = Models::group();
    if (group && group->groupWar)
        Transitions::PanReplace(std::make_shared<GroupWarState>(*this));
    else
        scene::ui::Window::Show("groupWarRegistration");
}

void MapController::OnUserRegionTap(engine::GameObject&)
{
    scene::GameController::Require().ToggleMap();
}

void MapController::OnGroupWarSectorTap(engine::GameObject& hit)
{
    GroupWarRegionController* region = groupWarRegion.Get();
    // The tapped transform gives the sector's index, which is also its place in war.sectors. A
    // missing region controller counts as no sector.
    const int index = region ? region->GetSectorIndex(hit.GetTransform()) : -1;
    if (index < 0)
        return;
    auto user = Models::user();
    auto group = Models::group();
    // Differs from a tap on the region itself: here a player without a group is also sent to the
    // registration window.
    if (!user || !user->hasGroup() || !group || !group->groupWar) {
        scene::ui::Window::Show("groupWarRegistration");
        return;
    }
    const models::Group::GroupWar& war = *group->groupWar;
    // A sector object the war has no sector for is drawn free and does nothing.
    if (static_cast<std::size_t>(index) >= war.sectors.size())
        return;
    const models::Group::GroupWar::Sector& sector = war.sectors[static_cast<std::size_t>(index)];
    if (const models::Map::ActiveBattle* battle = sector.GetActiveBattle()) {
        // The cast gives null for a sector without an owner and for an owner that is no user
        // profile; both then count as someone else's battle, which brings up the dialog instead of
        // the battle.
        const auto* owner = dynamic_cast<const models::profiles::IUserProfile*>(sector.owner.get());
        if (owner && models::profiles::UserHelpers::IsMyUser(*owner))
            scene::Controllers::battle().ShowBattlePlay(battle->battleID);
        else
            scene::ui::Dialog::Show(Localization::Get("groupWar.sectors.ongoingBattle.title"), Localization::Get("groupWarSectorIsUnderAttack"));
        return;
    }
    OpenGroupWarSectorPage(index);
}

void MapController::OnRegionTap(engine::GameObject& hit)
{
    // The tapped object is a child of the region, so the controller is looked for on its parent.
    engine::GameObject* parent = hit.Parent();
    RegionController* region = parent ? parent->GetComponent<RegionController>() : nullptr;
    if (!region)
        return;
    // Comes before the outpost test, so a region recorded as current zooms in even if it has
    // become an unlocked outpost since the last recolouring.
    if (region == _iterationRegion.Get()) {
        Transitions::PanReplace(std::make_shared<IterationState>(*this, region));
        return;
    }
    if (region->isUnlockedOutpost()) {
        // Outposts are listed under their region number plus a fixed offset, so region 5 is looked
        // for as OUTPOST_SECTOR_OFFSET + 5. An entry opens the details page; without one, or
        // without a map model, the transport section opens.
        if (auto current = Models::map())
            for (const models::Map::OutpostSector& sector : current->outpostSectors)
                if (sector.sectorID == models::Map::OUTPOST_SECTOR_OFFSET + region->regionID) {
                    OutpostDetailsPage::Open(sector);
                    return;
                }
        OutpostPage::Open<OutpostSectionTransport>(region->getOutpostTag());
        return;
    }
    // What is left are regions that cannot be opened: the view goes back to the whole map, and a
    // locked outpost also explains itself in a dialog.
    PanToDefault();
    if (region->isOutpost())
        scene::ui::Dialog::Show(Localization::Get("map.outpost.title"), Localization::Get("map.outpost.text"));
}

void MapController::OnSectorTap(engine::GameObject& hit)
{
    // Sectors belong to the current region, so without one the index stays -1 and the tap ends
    // below.
    RegionController* region = _iterationRegion.Get();
    const int index = region ? region->GetSectorIndex(hit.GetTransform()) : -1;
    auto current = Models::map();
    // A sector object the map has no sector for is drawn free and does nothing.
    if (index < 0 || !current || static_cast<std::size_t>(index) >= current->sectors.size())
        return;
    const models::Map::Sector& sector = current->sectors[static_cast<std::size_t>(index)];
    // Tested before the battle, so a liberated sector does not react even if it still has an
    // active battle.
    if (sector.isLiberated)
        return;
    if (const models::Map::ActiveBattle* battle = sector.GetActiveBattle()) {
        scene::Controllers::battle().ShowBattlePlay(battle->battleID);
        return;
    }
    SectorDetailsPage::Open(index);
}

void MapController::OpenOutpost(const std::string& wareType)
{
    // The tag is the ware with a fixed prefix: "wood" opens "outpost.wood".
    OutpostPage::Open<OutpostSectionTransport>("outpost." + wareType);
}

// Regions.

void MapController::UpdateRegions()
{
    auto user = Models::user();
    if (!user)
        return;
    const int iteration = user->iteration();
    // Only a new iteration recolours: at 32 and more no region is current, and resetting the map's
    // state (and the player's pan and zoom) at every user model would follow.
    if (_appliedIteration == iteration)
        return;
    _appliedIteration = iteration;
    // Cleared first, because no region may match the new iteration, and the old one must not stay
    // current then.
    _iterationRegion = nullptr;
    for (const auto& weak : regions) {
        RegionController* region = weak.Get();
        if (!region)
            continue;
        // The first matching case counts. With iteration 7, region 5 becomes conquered, region 7
        // current, and region 9 an outpost or default. An unlocked outpost is taken out before the
        // numbers are compared, so it does not become the current region here even if its number
        // matches.
        if (region->isUnlockedOutpost()) {
            region->SetDisplayMode(RegionDisplayMode::CONQUERED_OUTPOST);
        } else if (region->regionID < iteration) {
            region->SetDisplayMode(RegionDisplayMode::CONQUERED);
        } else if (region->regionID == iteration) {
            region->SetDisplayMode(RegionDisplayMode::CURRENT);
            if (RegionDetails* marker = regionMarker.Get())
                marker->SetRegion(models::Map().GetRegionName(iteration));
            _iterationRegion = region;
        } else if (region->isOutpost()) {
            region->SetDisplayMode(RegionDisplayMode::OUTPOST);
        } else {
            region->SetDisplayMode(RegionDisplayMode::DEFAULT);
        }
    }
    // The challenge region appears with the first iteration after the map's numbered ones; at
    // exactly ITERATIONS_PER_MAP it is still hidden.
    if (ChallengeRegionController* challenge = challengeRegion.Get())
        challenge->GetGameObject().SetActive(iteration > models::Map::ITERATIONS_PER_MAP);
    // Runs after the loop, so that the new default state meets the region just chosen. Of the
    // map's states, the iteration and default ones are named here; the group-war and intro states
    // are not.
    if (scene::GameController* root = scene::GameController::Instance())
        root->UpdateView(std::make_shared<DefaultState>(*this),
            {std::type_index(typeid(IterationState)), std::type_index(typeid(DefaultState))});
}

void MapController::OnMapChanged()
{
    auto current = Models::map();
    for (const auto& [regionID, weak] : _outpostIcons) {
        OutpostIcon* icon = weak.Get();
        if (!icon)
            continue;
        // Stays null when the outpost has no entry or the map model is gone, and is passed on all
        // the same, so the icon also learns that a robbery is over.
        const models::Map::OutpostSector* robbing = nullptr;
        if (current)
            for (const models::Map::OutpostSector& sector : current->outpostSectors)
                if (sector.sectorID == models::Map::OUTPOST_SECTOR_OFFSET + regionID) {
                    robbing = &sector;
                    break;
                }
        icon->Init(robbing);
    }
    // Sectors are refreshed just while the zoomed region shows them.
    if (_iterationRegionShown)
        if (RegionController* region = _iterationRegion.Get())
            region->UpdateSectors();
}

void MapController::OnGroupChanged()
{
    auto group = Models::group();
    // Hiding clears the flag, so when the war is over the refresh below is skipped and no sectors
    // are updated for it.
    if (!group || !group->groupWar)
        HideGroupWarDetails();
    if (_groupWarRegionShown)
        if (GroupWarRegionController* region = groupWarRegion.Get())
            region->UpdateSectors();
}

void MapController::ShowIterationRegionDetails()
{
    RegionController* region = _iterationRegion.Get();
    // The flag stays unset here, so the map goes on behaving as if it were not zoomed.
    if (!region)
        return;
    region->ShowSectors();
    if (SectorDetails* loot = sectorDetails.Get()) {
        auto con = Models::con();
        auto user = Models::user();
        // The loot is looked up by the player's iteration. If the constants, the user or the entry
        // is missing, the panel still opens, with the region's name and an empty table.
        const engine::OrderedMap<std::string, int>* table =
            con && user ? con->townMapLoot.Find(user->iteration()) : nullptr;
        loot->SetRegion(models::Map().GetRegionName(region->regionID), table ? *table : engine::OrderedMap<std::string, int>{});
        loot->GetGameObject().SetActive(true);
    }
    // From here on Update leaves the marker alone, map changes refresh the sectors, and a tap
    // beside the regions leads back to the whole map.
    _iterationRegionShown = true;
}

void MapController::HideIterationRegionDetails()
{
    // Without a current region there is nothing to close, and the log names the iteration; 0 there
    // can also mean that no user model is loaded.
    if (RegionController* region = _iterationRegion.Get()) {
        HideRegionDetails(*region);
        return;
    }
    auto user = Models::user();
    core::Debug::LogError("Hide() _iterationRegion not set - iteration = " + std::to_string(user ? user->iteration() : 0));
}

// Takes the region as an argument, so a caller that holds a region can close it after another one
// has become current.
void MapController::HideRegionDetails(RegionController& region)
{
    region.HideSectors();
    if (SectorDetails* loot = sectorDetails.Get())
        loot->GetGameObject().SetActive(false);
    _iterationRegionShown = false;
}

void MapController::ShowGroupWarDetails()
{
    if (GroupWarRegionController* region = groupWarRegion.Get())
        region->ShowSectors();
    // Set even when the region controller is gone, unlike the flag of the current region.
    _groupWarRegionShown = true;
}

void MapController::HideGroupWarDetails()
{
    // May run while nothing is shown, since OnGroupChanged calls it for each change without a war;
    // HideSectors has to bear repeated calls.
    if (GroupWarRegionController* region = groupWarRegion.Get())
        region->HideSectors();
    _groupWarRegionShown = false;
}

// Transports.

MapController::TransportPlacement MapController::PlaceOf(const models::Map::Transport& t, engine::DateTime now)
{
    // Starts hidden and without a position, which is what the early returns below hand back.
    TransportPlacement placement;
    // No end time means the transport is not driving. It is visible just while it unloads, at 1,
    // the outpost's end of the path.
    if (!t.dtEnd) {
        placement.visible = t.IsUnloading();
        if (placement.visible)
            placement.at = 1.0f;
        return placement;
    }
    // A drive without a start, or one that ends before it starts, has no position.
    if (!t.dtStart || *t.dtEnd <= *t.dtStart)
        return placement;
    const double duration = engine::ToSeconds(*t.dtEnd - *t.dtStart);
    // A blocked transport measures the time driven up to the block, another one the time still
    // left. IsBlocked must therefore imply that dtBlocked is set, as it is read unchecked.
    const double left = t.IsBlocked() ? engine::ToSeconds(*t.dtBlocked - *t.dtStart) : engine::ToSeconds(*t.dtEnd - now);
    const auto b = static_cast<float>(left / duration);
    // Both limits are excluded: a drive that has ended gives 0 or less, one that has not begun
    // gives 1 or more, and the icon is hidden in both cases.
    placement.visible = b > 0 && b < 1;
    // With 150 of 600 seconds left, b is 0.25: the way out is at 0.75, the way back at 0.25.
    // Blocked after 150 seconds, b is 0.25 as well but counts the time driven, so the sides swap:
    // 0.25 on the way out, 0.75 on the way back.
    if (placement.visible)
        placement.at = t.IsReturn() != t.IsBlocked() ? b : 1 - b;
    return placement;
}

void MapController::PlaceTransports()
{
    auto current = Models::map();
    if (!current)
        return;
    // Read once, so that all transports are placed for the same moment.
    const engine::DateTime now = App::ServerNow();
    for (const auto& [ware, t] : current->transports) {
        // Road and path belong to the outpost, the icon to the ware.
        auto road = _transportPathDisplays.find(t.outpostID);
        auto path = _transportPaths.find(t.outpostID);
        auto icon = _transportIcons.find(t.wareType);
        // An entry can outlast its object, so the weak references are tested as well. One
        // incomplete transport is skipped and the others are still placed.
        if (road == _transportPathDisplays.end() || path == _transportPaths.end() || icon == _transportIcons.end() || !road->second ||
            !path->second || !icon->second) {
            core::Debug::LogError("the map has no path, road or icon for the " + t.wareType + " transport to outpost " +
                                  std::to_string(t.outpostID));
            continue;
        }
        // Follows the transport's state and not its placement, so a road can be visible while the
        // icon is hidden.
        road->second->SetActive(t.IsMoving() || t.IsBlocked());
        TransportIcon& shown = *icon->second.Get();
        // Blocked is tested first, so a transport stopped on its way back looks blocked and not
        // returning.
        if (t.IsBlocked())
            shown.SetBlocked();
        else if (t.IsReturn())
            shown.SetReturning();
        else
            shown.SetTransporting();
        const TransportPlacement placement = PlaceOf(t, now);
        // Compared before SetActive, so the log gets a line when the visibility changes and not at
        // each pass.
        if (shown.GetGameObject().ActiveSelf() != placement.visible)
            engine::Log::Info("map: " + std::string(placement.visible ? "shows" : "hides") + " the " + t.wareType + " transport");
        shown.GetGameObject().SetActive(placement.visible);
        if (placement.at)
            path->second->PutOnPath(shown.GetTransform(), *placement.at);
    }
}

} // namespace vorlApp::map
