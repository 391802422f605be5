#include "map/MapController.h"

#include <memory>

#include "map/MapCameraController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"

namespace vorlApp::map {

MapController::BaseState::BaseState(MapController& map, scene::CameraStatePtr cameraState)
    : AViewState(map, std::move(cameraState))
{
}

MapController::DefaultState::DefaultState(MapController& map) : BaseState(map, MapCameraController::STATE_DEFAULT)
{
}

void MapController::DefaultState::DoEnter(scene::IViewState&)
{
    // A scene built without the UI root (the view tests) has no HUD to show.
    if (auto* hud = scene::ui::UiController::headUpDisplay())
        hud->Show(scene::ui::HUDView::MAIN | scene::ui::HUDView::MAP);
}

void MapController::DefaultState::DoLeave(scene::IViewState&)
{
}

scene::ACameraController& MapController::GetCamera()
{
    return RequireCamera(camera.Get());
}

scene::ViewStatePtr MapController::CreateDefaultState()
{
    return std::make_shared<DefaultState>(*this);
}

void MapController::DoInit()
{
    GetCamera().SetState(MapCameraController::STATE_DEFAULT);
}

} // namespace vorlApp::map
