#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"
#include "ui/views/ITownView.h"

namespace vorlApp::town {

class TownCameraController;

// The player's town, the view on top of the scene root's stack when the game scene starts.
// FIXME: the least the scene root needs (a view with its camera and the default state); the
// town's buildings, taps, visits and battle states come with the town view.
class TownController : public scene::AView, public scene::ITownView {
public:
    // Base of the town's states.
    class BaseState : public scene::AViewState {
    public:
        BaseState(TownController& town, scene::CameraStatePtr cameraState);
    };

    // The town's default look, from the camera's default pose.
    class DefaultState : public BaseState {
    public:
        explicit DefaultState(TownController& town);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    // Set up by the builder.
    engine::WeakRef<TownCameraController> cameraController;

    scene::ACameraController& GetCamera() override;
    scene::ViewStatePtr CreateDefaultState() override;
    void PlayIntro() override;

protected:
    // The camera takes its default pose.
    void DoInit() override;
};

} // namespace vorlApp::town
