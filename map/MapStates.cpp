// The map's view states: the whole map, a zoomed region, the group-war region and the intro's
// poses.
#include <memory>

#include "base/Errors.h"
#include "map/MapCameraController.h"
#include "map/MapController.h"
#include "map/RegionController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"

namespace vorlApp::map {

namespace {

// A scene built without the UI root (the view tests) has no HUD to show.
void ShowMapHud()
{
    // Both flags go into one call, so the main HUD and the map's own part appear together.
    if (auto* hud = scene::ui::UiController::headUpDisplay())
        hud->Show(scene::ui::HUDView::MAIN | scene::ui::HUDView::MAP);
}

// Turns the pointer into a reference or throws. IterationState needs this in its initialiser list,
// where GetCenter() is called before the constructor's body could check anything.
RegionController& Required(RegionController* region)
{
    if (!region)
        throw ArgumentNullException("region");
    return *region;
}

} // namespace

MapController::BaseState::BaseState(MapController& map_, scene::CameraStatePtr cameraState)
    : AViewState(map_, std::move(cameraState)), map(map_)
{
}

MapController::DefaultState::DefaultState(MapController& map) : BaseState(map, MapCameraController::STATE_DEFAULT)
{
}

// DoLeave takes back the marker only; the HUD is left as it stands.
void MapController::DefaultState::DoEnter(scene::IViewState&)
{
    map.ShowRegionMarker(true);
    ShowMapHud();
}

void MapController::DefaultState::DoLeave(scene::IViewState&)
{
    map.ShowRegionMarker(false);
}

MapController::GroupWarState::GroupWarState(MapController& map) : BaseState(map, MapCameraController::STATE_GROUPWAR)
{
}

void MapController::GroupWarState::DoEnter(scene::IViewState&)
{
    map.ShowGroupWarDetails();
    ShowMapHud();
}

void MapController::GroupWarState::DoLeave(scene::IViewState&)
{
    map.HideGroupWarDetails();
}

MapController::IterationState::IterationState(MapController& map, RegionController* region)
    : BaseState(map, Required(region).GetCenter()), _region(region)
{
}

void MapController::IterationState::DoEnter(scene::IViewState&)
{
    // The region may be gone, or the map may have moved on to another iteration region since this
    // state was made. Then neither the details nor the HUD are touched.
    if (!_region || _region.Get() != map.IterationRegion())
        return;
    map.ShowIterationRegionDetails();
    ShowMapHud();
}

void MapController::IterationState::DoLeave(scene::IViewState&)
{
    // Hides the details of the region this state was made for, which need not be the map's current
    // iteration region any more. This also runs when DoEnter returned early.
    if (RegionController* region = _region.Get())
        map.HideRegionDetails(*region);
}

MapController::IntroDetailsState::IntroDetailsState(MapController& map) : BaseState(map, MapCameraController::STATE_INTRO_1)
{
}

MapController::IntroOverviewState::IntroOverviewState(MapController& map) : BaseState(map, MapCameraController::STATE_INTRO_2)
{
}

} // namespace vorlApp::map
