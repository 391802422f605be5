#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"
#include "ui/views/IMapView.h"

namespace vorlApp::map {

class MapCameraController;

// The world map, the view below the town on the scene root's stack; the town/map toggle swaps them.
// FIXME: the least the scene root needs (a view with its camera and the default state); the
// regions, sectors, outposts, transports and the map's other states come with the map view.
class MapController : public scene::AView, public scene::IMapView {
public:
    // Base of the map's states.
    class BaseState : public scene::AViewState {
    public:
        BaseState(MapController& map, scene::CameraStatePtr cameraState);
    };

    // The map's default look, from the camera's default pose.
    class DefaultState : public BaseState {
    public:
        explicit DefaultState(MapController& map);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    // Set up by the builder.
    engine::WeakRef<MapCameraController> camera;

    scene::ACameraController& GetCamera() override;
    scene::ViewStatePtr CreateDefaultState() override;

protected:
    // The camera takes its default pose.
    void DoInit() override;
};

} // namespace vorlApp::map
