#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Promise.h"
#include "engine/async/Routine.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/views/CameraState.h"

namespace engine {
class Camera;
}

namespace scene {

namespace transitions {
class ScreenFader;
}

// Base of every view's camera controller: it owns the view's camera and screen fader, knows the
// camera state the camera is in, sets a state at once or pans to one over the following frames,
// and tells its subscribers whenever the camera has arrived somewhere.
//
// One pan at a time: a new pan, or a state set at once, stops a running pan and resolves its
// promise first, so the camera always ends where it was sent last. The pan routine runs on this
// component; when it ends early (its object went inactive, the controller was destroyed) its
// promise resolves too, so whatever waits on it goes on.
class ACameraController : public engine::Component {
public:
    using OnCameraReadyDelegate = std::function<void(engine::Camera& camera)>;

    // Add also calls the handler at once, with the camera, when no pan is running.
    class CameraReadyEvent {
    public:
        explicit CameraReadyEvent(ACameraController& owner) : _owner(owner) {}
        [[nodiscard]] engine::Subscription Add(OnCameraReadyDelegate handler);

    private:
        friend class ACameraController;
        ACameraController& _owner;
        engine::Event<engine::Camera&> _handlers{"OnCameraReady"};
    };

    ACameraController() = default;
    ~ACameraController() override;

    CameraReadyEvent OnCameraReady{*this};

    // Set up by the view's builder.
    engine::WeakRef<engine::Camera> camera;
    engine::WeakRef<transitions::ScreenFader> screenFader;

    bool IsAnimating() const { return _animationRunning; }
    // The current state's lock; unlocked before any state was set.
    bool IsLocked() const { return _currentState && _currentState->locked; }
    // The state the camera was last set or panned to; empty before the first.
    const CameraStatePtr& CurrentState() const { return _currentState; }

    // The camera takes the state's pose at once; the state becomes current, the sound controller
    // moves to the camera and the subscribers hear of it.
    void SetState(CameraStatePtr state);
    // Pans from the present pose to target at the current state's speed (a state with a speed of 0
    // or less puts the camera there at once); resolves on arrival.
    engine::Promise<void> PanTo(CameraStatePtr target);
    // The camera's present pose with the current state's speed and lock (1 and unlocked before any
    // state was set).
    CameraStatePtr GetState() const;

    engine::Promise<void> FadeOut();
    engine::Promise<void> FadeIn();
    engine::Promise<void> FadeOutIn();

    // Moves the sound controller to the camera, so that positional sounds are heard from it.
    void MoveSoundController();
    // Clears or sets the named layer's bit in the camera's culling mask; a name no layer has is
    // logged and changes nothing.
    void IgnoreLayer(std::string_view layerToIgnore);
    void UnignoreLayer(std::string_view layerToShow);

protected:
    // The camera, or an invalid-operation error naming this object when none is set up.
    engine::Camera& ViewCamera() const;

private:
    engine::Routine PanRoutine(CameraStatePtr target, engine::Promise<void> done);
    void ApplyPose(const CameraState& origin, const CameraState& target, float progress);
    void StopPans();
    void Arrive(CameraStatePtr state);
    void SetLayerBit(std::string_view layer, bool visible);

    CameraStatePtr _currentState;
    bool _animationRunning = false;
    engine::RoutineHandle _pan;
    engine::Promise<void> _panDone = engine::Promise<void>::Resolved();
};

} // namespace scene
