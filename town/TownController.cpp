#include "town/TownController.h"

#include <memory>

#include "town/TownCameraController.h"

namespace vorlApp::town {

TownController::BaseState::BaseState(TownController& town_, scene::CameraStatePtr cameraState)
    : AViewState(town_, std::move(cameraState))
{
}

TownController::DefaultState::DefaultState(TownController& town_)
    : BaseState(town_, TownCameraController::STATE_DEFAULT)
{
}

void TownController::DefaultState::DoEnter(scene::IViewState&)
{
}

void TownController::DefaultState::DoLeave(scene::IViewState&)
{
}

scene::ACameraController& TownController::GetCamera()
{
    return RequireCamera(cameraController.Get());
}

scene::ViewStatePtr TownController::CreateDefaultState()
{
    return std::make_shared<DefaultState>(*this);
}

void TownController::PlayIntro()
{
    if (TownCameraController* camera = cameraController.Get())
        camera->PlayIntro();
}

void TownController::DoInit()
{
    GetCamera().SetState(TownCameraController::STATE_DEFAULT);
}

} // namespace vorlApp::town
