#include "map/MapController.h"

#include <memory>

#include "map/MapCameraController.h"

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
