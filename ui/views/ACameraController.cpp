/*
 * Moves a view's camera, either at once through SetState or over frames through PanTo, and
 * announces each arrival through Arrive. PanTo starts PanRoutine, which blends from the present
 * pose to the target with ApplyPose once per frame. Both entry points call StopPans first, which
 * settles the earlier pan. The running flag, the routine handle and the pan's promise describe one
 * pan together, so they are replaced or cleared in step. The fades are passed on to the screen
 * fader.
 */
#include "ui/views/ACameraController.h"

#include <utility>

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "ui/sound/SoundController.h"
#include "ui/transitions/ScreenFader.h"

namespace scene {
namespace {

// Ends a pan whose routine stops before the camera arrived: the controller no longer counts as
// panning and the pan's promise resolves.
class EndPanOnExit {
public:
    EndPanOnExit(engine::WeakRef<ACameraController> controller, bool& running, engine::Promise<void> done)
        : _controller(std::move(controller)), _running(running), _done(std::move(done))
    {
    }
    EndPanOnExit(const EndPanOnExit&) = delete;
    EndPanOnExit& operator=(const EndPanOnExit&) = delete;
    ~EndPanOnExit()
    {
        // A settled promise means the pan arrived or was replaced. The flag may then belong to a
        // newer pan, so it is left alone.
        if (!_done.IsPending())
            return;
        // The flag is a reference into the controller, so it may be written only while the
        // controller still exists.
        if (_controller)
            _running = false;
        _done.Resolve();
    }

private:
    engine::WeakRef<ACameraController> _controller;
    bool& _running;
    engine::Promise<void> _done;
};

} // namespace

engine::Subscription ACameraController::CameraReadyEvent::Add(OnCameraReadyDelegate handler)
{
    if (!handler)
        return {};
    // The handler is copied into the event, not moved, because it may be called directly below.
    // During a pan it first hears from Arrive instead.
    engine::Subscription subscription = _handlers.Subscribe(handler);
    if (!_owner.IsAnimating()) {
        if (engine::Camera* view = _owner.camera.Get())
            handler(*view);
    }
    return subscription;
}

ACameraController::~ACameraController()
{
    // The routine is gone with this component; what waits on the pan goes on.
    if (_panDone.IsPending())
        _panDone.Resolve();
}

engine::Camera& ACameraController::ViewCamera() const
{
    engine::Camera* view = camera.Get();
    if (!view)
        throw vorlApp::InvalidOperationException("no camera set for " + Describe());
    return *view;
}

void ACameraController::SetState(CameraStatePtr state)
{
    if (!state)
        throw vorlApp::ArgumentNullException("state");
    // A pan left running would overwrite the new pose on its next frame.
    StopPans();
    engine::Camera& view = ViewCamera();
    view.GetTransform().SetLocalPosition(state->position);
    view.GetTransform().SetLocalRotation(state->rotation);
    view.SetFieldOfView(state->fieldOfView);
    Arrive(std::move(state));
}

engine::Promise<void> ACameraController::PanTo(CameraStatePtr target)
{
    if (!target)
        throw vorlApp::ArgumentNullException("target");
    StopPans();
    // The speed comes from the state being left, not from the target; before any state was set it
    // is 1.
    const float speed = _currentState ? _currentState->animationSpeed : 1.0f;
    // Written as a negation so that NaN is caught too. With such a speed the progress would never
    // reach 1 and the pan would never end.
    if (!(speed > 0)) {
        vorlApp::core::Debug::LogWarning("animationSpeed = " + vorlApp::core::Debug::Text(speed) +
                                             ": the camera takes its state at once",
                                         GetGameObject().Path());
        SetState(std::move(target));
        return engine::Promise<void>::Resolved();
    }
    // No frames reach a camera whose view is hidden.
    if (!GetGameObject().ActiveInHierarchy()) {
        SetState(std::move(target));
        return engine::Promise<void>::Resolved();
    }
    // Called for its exception alone: a missing camera fails here, in the caller, before a promise
    // or a routine exists.
    ViewCamera();
    engine::Promise<void> done;
    _panDone = done;
    _pan = StartRoutine(PanRoutine(std::move(target), done));
    return done;
}

engine::Routine ACameraController::PanRoutine(CameraStatePtr target, engine::Promise<void> done)
{
    EndPanOnExit endEarly(engine::WeakRef<ACameraController>(this), _animationRunning, done);
    _animationRunning = true;
    // The start is the camera's actual pose, so a pan that replaces a half-finished one goes on
    // from there without a jump.
    const CameraStatePtr origin = GetState();
    float progress = 0;
    ApplyPose(*origin, *target, progress);
    while (true) {
        co_await engine::NextFrame{};
        // At speed 2 and frames of 0.125 s each frame adds 0.25, so the pan arrives on the fourth
        // frame.
        progress += origin->animationSpeed * static_cast<float>(engine::Runtime::Current().DeltaTime());
        ApplyPose(*origin, *target, progress);
        if (progress >= 1)
            break;
    }
    // Cleared before Arrive, so that subscribers see the camera at rest and a pan they start keeps
    // its own flag.
    _animationRunning = false;
    Arrive(std::move(target));
    // A subscriber told of the arrival may already have started the next pan, which settled this one.
    if (done.IsPending())
        done.Resolve();
}

void ACameraController::ApplyPose(const CameraState& origin, const CameraState& target, float progress)
{
    // The last frame usually overshoots: 0.9 plus 0.25 gives 1.15, which is clamped to 1 so the
    // camera lands on the target.
    const float t = engine::Mathf::Clamp01(progress);
    engine::Camera& view = ViewCamera();
    view.GetTransform().SetLocalRotation(engine::Quaternion::Lerp(origin.rotation, target.rotation, t));
    view.GetTransform().SetLocalPosition(engine::Vector3::Lerp(origin.position, target.position, t));
    view.SetFieldOfView(engine::Mathf::Lerp(origin.fieldOfView, target.fieldOfView, t));
}

void ACameraController::StopPans()
{
    // Settling a stopped pan runs what waited on it, which may start another pan; the caller's
    // request comes last and wins.
    while (_animationRunning || _panDone.IsPending()) {
        // The promise and the handle are taken out of the members before anything is settled. A
        // pan started by a waiting continuation can then store its own, and the loop's next pass
        // stops that one.
        engine::Promise<void> done = std::exchange(_panDone, engine::Promise<void>::Resolved());
        engine::RoutineHandle pan = std::exchange(_pan, {});
        _animationRunning = false;
        StopRoutine(pan);
        if (done.IsPending())
            done.Resolve();
    }
}

void ACameraController::Arrive(CameraStatePtr state)
{
    // The state and the sound position are updated before the event, so a subscriber reading
    // CurrentState gets the new one.
    _currentState = std::move(state);
    MoveSoundController();
    if (engine::Camera* view = camera.Get())
        OnCameraReady._handlers.Emit(*view);
}

CameraStatePtr ACameraController::GetState() const
{
    static const CameraState unset({}, engine::Quaternion::IDENTITY, 60, 1, CameraLock::Free);
    // Only speed and lock are taken from the second argument; the pose is read from the camera, so
    // the 60 in unset is not used.
    return std::make_shared<const CameraState>(ViewCamera(), _currentState ? *_currentState : unset);
}

engine::Promise<void> ACameraController::FadeOut()
{
    transitions::ScreenFader* fader = screenFader.Get();
    // A missing fader rejects the promise instead of throwing, so callers meet this failure in the
    // same place as a failed fade.
    if (!fader)
        return engine::Promise<void>::Rejected(vorlApp::InvalidOperationException("no screen fader set for " + Describe()));
    return fader->FadeOut();
}

engine::Promise<void> ACameraController::FadeIn()
{
    transitions::ScreenFader* fader = screenFader.Get();
    if (!fader)
        return engine::Promise<void>::Rejected(vorlApp::InvalidOperationException("no screen fader set for " + Describe()));
    return fader->FadeIn();
}

engine::Promise<void> ACameraController::FadeOutIn()
{
    // The fade lasts a while and the controller may be destroyed meanwhile; the weak reference
    // then lets the chain resolve without a fade in.
    engine::WeakRef<ACameraController> self(this);
    return FadeOut().Then([self] {
        if (ACameraController* controller = self.Get())
            return controller->FadeIn();
        return engine::Promise<void>::Resolved();
    });
}

void ACameraController::MoveSoundController()
{
    if (engine::Camera* view = camera.Get())
        sound::SoundController::Move(view->GetTransform().Position());
}

void ACameraController::IgnoreLayer(std::string_view layerToIgnore)
{
    SetLayerBit(layerToIgnore, false);
}

void ACameraController::UnignoreLayer(std::string_view layerToShow)
{
    SetLayerBit(layerToShow, true);
}

void ACameraController::SetLayerBit(std::string_view layer, bool visible)
{
    const int number = engine::LayerMask::NameToLayer(layer);
    // Must come before Bit, since a negative number names no layer.
    if (number < 0) {
        vorlApp::core::Debug::LogWarning("unknown layer \"" + std::string(layer) + "\": the culling mask stays",
                                         GetGameObject().Path());
        return;
    }
    engine::Camera& view = ViewCamera();
    const std::uint32_t bit = engine::LayerMask::Bit(number);
    // With a mask of 0b1100 and a bit of 0b0100, hiding gives 0b1000 and showing gives 0b1100
    // again. The other layers keep their bits.
    view.SetCullingMask(visible ? view.CullingMask() | bit : view.CullingMask() & ~bit);
}

} // namespace scene
