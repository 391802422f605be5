#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Plane.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "ui/views/ACameraController.h"
#include "ui/views/CameraState.h"
#include "ui/views/IPinchAndDragHandler.h"

#include <optional>
#include <string_view>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace vorlApp::town {

class TownController;

// The own town's camera: its fixed poses, drag panning along the row of buildings within limits
// that narrow as the player zooms out, wheel and pinch zoom about the point under the pointer, taps
// handed to the town, and the intro flight. Drags and pinches arrive through the Pincho on its
// object, wheel turns and taps directly; the town's objects pass theirs on to this object.
class TownCameraController : public scene::ACameraController,
                             public scene::IPinchAndDragHandler,
                             public engine::IScrollHandler,
                             public engine::IPointerClickHandler {
public:
    static const scene::CameraStatePtr STATE_DEFAULT;
    static const scene::CameraStatePtr STATE_INTRO_END;
    static const scene::CameraStatePtr STATE_BATTLE_DEFENSE;
    static const scene::CameraStatePtr STATE_BATTLE_START;
    static const scene::CameraStatePtr STATE_BATTLE_MIDDLE;
    static const scene::CameraStatePtr STATE_BATTLE_END;
    static constexpr std::string_view IGNORE_DURING_VISIT_LAYER = "ignoreDuringVisit";
    // The pan box of the camera's local position at the widest and at the narrowest field of view.
    static const engine::Bounds BOUNDS_MAX_FOV;
    static const engine::Bounds BOUNDS_MIN_FOV;
    static constexpr float MIN_FOV = 14;
    static constexpr float MAX_FOV = 30;
    // The plane zooming keeps in place under the pointer: the town's upright plane along the row of
    // buildings, through the origin.
    static const engine::Plane groundPlane;
    // A pinch whose fingers start closer than this (squared pixels) counts as starting here.
    static constexpr float MIN_SQR_PINCH_START = 10000;

    // The intro flight's two moments: the whole UI hides at the first and shows again at the
    // second; both come, in that order, on every path through the intro.
    static inline engine::Event<> IntroStarted{"TownCameraController.IntroStarted"};
    static inline engine::Event<> IntroEnded{"TownCameraController.IntroEnded"};

    engine::WeakRef<TownController> town;
    // Plays the intro's state "intro"; none in a scene without an intro flight.
    engine::Animator* cameraAnimator = nullptr;
    // The object whose collider takes the drags, wheel turns and taps on the ground.
    engine::GameObject* surface = nullptr;

    // Recomputes the pan limits for the current field of view.
    void SetFovFactor();
    engine::Vector3 MinClamp() const { return _minClamp; }
    engine::Vector3 MaxClamp() const { return _maxClamp; }
    // The camera's local position, limited to the pan box.
    void ClampPosition(engine::Vector3 position);
    // The two halves of zooming about a screen point: before and after the field of view changes.
    void FocusZoomCenter(engine::Vector2 zoomCenter);
    void UnfocusZoomCenter(engine::Vector2 zoomCenter);
    // Where the pointer's ray meets the surface, or none.
    std::optional<engine::Vector3> GetLocalWorldPosition(const engine::PointerEventData& e) const;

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

    // Plays the flight once, while the town is shown: a flight under way, over or skipped is not
    // started again.
    void PlayIntro();
    // The flight's events call OnIntroStart and OnIntroEnd; at its arrival the camera first pans
    // back to its state's pose unless the name window follows.
    void ListenToIntroFlight(engine::Animator& animator);
    // Raised by the intro flight and by the town; each moment is announced once.
    void OnIntroStart();
    void OnIntroEnd();
    // The town is left while the flight is under way: it ends there, as at its arrival.
    void EndIntroFlight();
    // What the flight plays, and the line logged once it is over and the camera is at rest.
    static constexpr const char* INTRO_STATE = "intro";
    static constexpr std::string_view FLIGHT_OVER = "town camera: the opening flight is over";

protected:
    void Awake() override;
    void Start() override;

private:
    // Not during the opening flight either: the animator sets the camera's pose every frame, and
    // with the UI hidden a tap would open a building's menu nobody sees.
    bool TakesInput() const { return !IsLocked() && !IsAnimating() && !FlightUnderWay(); }
    bool FlightUnderWay() const;
    void OnFlightArrived();
    // Changes the field of view about a screen point; re-limits the pan when it changed.
    void ZoomAbout(engine::Vector2 point, float fieldOfView);
    std::optional<engine::Vector3> GroundPointAt(engine::Vector2 screen) const;

    engine::Vector3 _startMovePosition;
    engine::Vector3 _startLocalCameraPosition;
    engine::Vector3 _minClamp;
    engine::Vector3 _maxClamp;
    float _sqrDeltaStart = MIN_SQR_PINCH_START;
    float _fovStart = 25;
    engine::Subscription _cameraReady;
    engine::Subscription _flightStarts;
    engine::Subscription _flightEnds;
    bool _introStarted = false;
    bool _introEnded = false;
};

} // namespace vorlApp::town
