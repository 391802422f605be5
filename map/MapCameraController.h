#pragma once

#include <optional>

#include "engine/event/Subscription.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Plane.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "ui/views/ACameraController.h"
#include "ui/views/CameraState.h"
#include "ui/views/IPinchAndDragHandler.h"

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class MapController;

// The world map's camera: its fixed poses, drag panning within limits that narrow as the player
// zooms out, wheel and pinch zoom about the point under the pointer, and taps handed to the map.
// The rig looks straight down at the map's ground (y = 0): the camera's local x runs along the
// world's x and its local y along the world's z, so poses and pan limits are ground coordinates.
// Drags and pinches arrive through the Pincho on its object, wheel turns and taps directly; the
// map's touch surface and what lies on it pass theirs on to this object. A locked pose takes no
// gesture.
class MapCameraController : public scene::ACameraController,
                            public scene::IPinchAndDragHandler,
                            public engine::IScrollHandler,
                            public engine::IPointerClickHandler {
public:
    static constexpr float MIN_FOV = 8.5f;
    static constexpr float MAX_FOV = 33;
    // The allowed camera positions when fully zoomed in and fully zoomed out.
    static const engine::Bounds BOUNDS_MIN_FOV;
    static const engine::Bounds BOUNDS_MAX_FOV;
    static const engine::Plane groundPlane;
    // A pinch whose fingers start closer than this (squared pixels) counts as starting here.
    static constexpr float MIN_SQR_PINCH_START = 10000;

    static const scene::CameraStatePtr STATE_INTRO_1;
    static const scene::CameraStatePtr STATE_INTRO_2;
    static const scene::CameraStatePtr STATE_DEFAULT;
    static const scene::CameraStatePtr STATE_GROUPWAR;

    // Set up by the builder.
    engine::WeakRef<MapController> map;
    // The object whose collider takes the drags, wheel turns and taps on the map.
    engine::GameObject* surface = nullptr;

    // Recomputes the pan limits for the current field of view.
    void SetFovFactor();
    engine::Vector3 MinClamp() const { return _minClamp; }
    engine::Vector3 MaxClamp() const { return _maxClamp; }
    // The camera's local position, limited to the pan limits.
    void ClampPosition(engine::Vector3 position);
    // Where the pointer's ray meets the touch surface, or none.
    std::optional<engine::Vector3> GetLocalWorldPosition(const engine::PointerEventData& e) const;
    // Changes the field of view about a screen point; re-limits the pan when it changed.
    void ZoomAbout(engine::Vector2 point, float fieldOfView);

    void OnBeginPinch(scene::PinchEventData& e) override;
    void OnPinch(scene::PinchEventData& e) override;
    void OnEndPinch(scene::PinchEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    // Logs where the drag left the camera.
    void OnEndDrag(engine::PointerEventData& e) override;
    // Logs the field of view it leaves.
    void OnScroll(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool TakesInput() const { return !IsLocked() && !IsAnimating(); }
    void FocusZoomCenter(engine::Vector2 zoomCenter);
    void UnfocusZoomCenter(engine::Vector2 zoomCenter);
    std::optional<engine::Vector3> GroundPointAt(engine::Vector2 screen) const;

    engine::Vector3 _startMovePosition;
    engine::Vector3 _startLocalCameraPosition;
    engine::Vector3 _minClamp;
    engine::Vector3 _maxClamp;
    float _sqrDeltaStart = MIN_SQR_PINCH_START;
    float _fovStart = MAX_FOV;
    engine::Subscription _cameraReady;
};

} // namespace vorlApp::map
