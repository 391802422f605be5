#include "town/TownCameraController.h"

#include "base/Debug.h"
#include "core/Extensions.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/TownController.h"
#include "town/TownUi.h"
#include "ui/OverlayController.h"
#include "ui/views/PinchEventData.h"
#include "ui/views/Pincho.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace vorlApp::town {

using engine::Vector2;
using engine::Vector3;
using scene::CameraLock;
using scene::CameraState;

namespace {

scene::CameraStatePtr State(Vector3 position, Vector3 euler, float fieldOfView, float speed, CameraLock lock)
{
    return std::make_shared<const CameraState>(position, engine::Quaternion::Euler(euler.x, euler.y, euler.z), fieldOfView, speed,
                                               lock);
}

// "36", "25.5": a number as short as it can be written.
std::string Shortest(float value)
{
    return fmt::format("{}", value);
}

} // namespace

const scene::CameraStatePtr TownCameraController::STATE_DEFAULT = State({0, 0, 0}, {0, 0, 0}, 25, 1.8f, CameraLock::Free);
const scene::CameraStatePtr TownCameraController::STATE_INTRO_END =
    State({2.74f, 0, 6.24f}, {0, -35.74f, 0}, 20, 1.8f, CameraLock::Locked);
const scene::CameraStatePtr TownCameraController::STATE_BATTLE_DEFENSE =
    State({0.5f, 1.6f, 7.4f}, {26.9306f, 343.17f, -4.78811e-07f}, 30, 1, CameraLock::Locked);
const scene::CameraStatePtr TownCameraController::STATE_BATTLE_START =
    State({-0.02f, 1.7f, 6.38f}, {34.1f, 354.6f, 0}, 26.8f, 1, CameraLock::Locked);
const scene::CameraStatePtr TownCameraController::STATE_BATTLE_MIDDLE =
    State({-2.1f, 0.2f, 9.7f}, {23.87f, 12.2f, 0}, 36, 1, CameraLock::Locked);
const scene::CameraStatePtr TownCameraController::STATE_BATTLE_END =
    State({-2.1f, 0.2f, 9.7f}, {23.87f, 0, 0}, 36, 1, CameraLock::Locked);

const engine::Bounds TownCameraController::BOUNDS_MAX_FOV{{-1.4f, 0, 0}, {2, 0, 0}};
const engine::Bounds TownCameraController::BOUNDS_MIN_FOV{{0.5f, 0, 0}, {11, 0, 0}};
const engine::Plane TownCameraController::groundPlane{engine::Quaternion::AngleAxis(26.487f, Vector3::UP) * Vector3::FORWARD,
                                                      Vector3::ZERO};

void TownCameraController::Awake()
{
    if (!GetComponent<scene::Pincho>())
        GetGameObject().AddComponent<scene::Pincho>(this);
}

void TownCameraController::Start()
{
    _cameraReady = OnCameraReady.Add([this](engine::Camera&) { SetFovFactor(); });
    // The town sets the first pose before this start; limits from that pose let the first drag
    // move the camera instead of pinning it to the origin.
    if (camera.Get())
        SetFovFactor();
}

void TownCameraController::SetFovFactor()
{
    const float fov = ViewCamera().FieldOfView();
    if (fov < MIN_FOV || fov > MAX_FOV)
        core::Debug::LogWarning("fieldOfView = " + Shortest(fov) + " [" + Shortest(MIN_FOV) + ", " + Shortest(MAX_FOV) + "]");
    const float t = engine::Mathf::Clamp01((fov - MIN_FOV) / (MAX_FOV - MIN_FOV));
    _minClamp = Vector3::Lerp(BOUNDS_MIN_FOV.Min(), BOUNDS_MAX_FOV.Min(), t);
    _maxClamp = Vector3::Lerp(BOUNDS_MIN_FOV.Max(), BOUNDS_MAX_FOV.Max(), t);
}

void TownCameraController::ClampPosition(Vector3 position)
{
    ViewCamera().GetTransform().SetLocalPosition({engine::Mathf::Clamp(position.x, _minClamp.x, _maxClamp.x),
                                                  engine::Mathf::Clamp(position.y, _minClamp.y, _maxClamp.y),
                                                  engine::Mathf::Clamp(position.z, _minClamp.z, _maxClamp.z)});
}

std::optional<Vector3> TownCameraController::GetLocalWorldPosition(const engine::PointerEventData& e) const
{
    if (!surface)
        return std::nullopt;
    if (e.pointerCurrentRaycast.Object() == surface)
        return e.pointerCurrentRaycast.worldPosition;
    // Over a building or an icon: where the same ray goes on to meet the ground.
    auto* collider = surface->GetComponent<engine::Collider>();
    if (!collider || !surface->ActiveInHierarchy() || !collider->Enabled())
        return std::nullopt;
    engine::RaycastHit hit;
    if (!collider->Raycast(ViewCamera().ScreenPointToRay(e.position), 1000, hit))
        return std::nullopt;
    return hit.point;
}

void TownCameraController::OnBeginDrag(engine::PointerEventData& e)
{
    const std::optional<Vector3> hit = TakesInput() ? GetLocalWorldPosition(e) : std::nullopt;
    if (!hit) {
        e.pointerDrag = {};
        return;
    }
    engine::Transform& view = ViewCamera().GetTransform();
    _startMovePosition = view.InverseTransformPoint(*hit);
    _startLocalCameraPosition = view.LocalPosition();
}

void TownCameraController::OnDrag(engine::PointerEventData& e)
{
    const std::optional<Vector3> hit = GetLocalWorldPosition(e);
    if (!hit) {
        e.pointerDrag = {};
        return;
    }
    const Vector3 p = ViewCamera().GetTransform().InverseTransformPoint(*hit);
    ClampPosition(_startLocalCameraPosition + (_startMovePosition - p));
}

void TownCameraController::OnEndDrag(engine::PointerEventData&)
{
    engine::Log::Info(fmt::format("town camera: panned to x = {:.2f}", ViewCamera().GetTransform().LocalPosition().x));
}

std::optional<Vector3> TownCameraController::GroundPointAt(Vector2 screen) const
{
    const engine::Ray ray = ViewCamera().ScreenPointToRay(screen);
    float enter = 0;
    if (!groundPlane.Raycast(ray, enter))
        return std::nullopt;
    return ray.GetPoint(enter);
}

void TownCameraController::FocusZoomCenter(Vector2 zoomCenter)
{
    const Vector2 centre = engine::Screen::SafeArea().Center();
    const std::optional<Vector3> c = GroundPointAt(centre);
    const std::optional<Vector3> p = GroundPointAt(zoomCenter);
    // A ray that runs away from the plane has no point to keep.
    if (!c || !p)
        return;
    engine::Transform& view = ViewCamera().GetTransform();
    view.SetPosition(view.Position() + (*p - *c));
}

void TownCameraController::UnfocusZoomCenter(Vector2 zoomCenter)
{
    const Vector2 centre = engine::Screen::SafeArea().Center();
    const std::optional<Vector3> p = GroundPointAt(zoomCenter);
    const std::optional<Vector3> c = GroundPointAt(centre);
    if (!c || !p)
        return;
    engine::Transform& view = ViewCamera().GetTransform();
    view.SetPosition(view.Position() + (*c - *p));
}

void TownCameraController::ZoomAbout(Vector2 point, float fieldOfView)
{
    engine::Camera& view = ViewCamera();
    const float before = view.FieldOfView();
    const float after = engine::Mathf::Clamp(fieldOfView, MIN_FOV, MAX_FOV);
    FocusZoomCenter(point);
    view.SetFieldOfView(after);
    UnfocusZoomCenter(point);
    if (after != before) {
        SetFovFactor();
        ClampPosition(view.GetTransform().LocalPosition());
    }
}

void TownCameraController::OnScroll(engine::PointerEventData& e)
{
    if (!TakesInput())
        return;
    ZoomAbout(e.position, ViewCamera().FieldOfView() - e.scrollDelta.y);
    engine::Log::Info(fmt::format("town camera: field of view {}", ViewCamera().FieldOfView()));
}

void TownCameraController::OnBeginPinch(scene::PinchEventData& e)
{
    if (!TakesInput()) {
        e.First().pointerDrag = {};
        e.Second().pointerDrag = {};
        return;
    }
    _sqrDeltaStart = std::max(e.SqrDelta(), MIN_SQR_PINCH_START);
    _fovStart = ViewCamera().FieldOfView();
}

void TownCameraController::OnPinch(scene::PinchEventData& e)
{
    // Fingers on one spot would divide by zero; the pinch is then as narrow as it gets.
    const float sqrDelta = std::max(e.SqrDelta(), 1.0f);
    ZoomAbout(e.AvgPosition(), _fovStart * std::sqrt(_sqrDeltaStart / sqrDelta));
}

void TownCameraController::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!TakesInput() || eventData.dragging)
        return;
    if (TownController* view = town.Get())
        view->ProcessTouch(eventData.pressPosition, eventData.pointerPressRaycast.Object());
}

bool TownCameraController::FlightUnderWay() const
{
    if (!cameraAnimator || !cameraAnimator->IsActiveAndEnabled())
        return false;
    const engine::AnimatorState* state = cameraAnimator->CurrentState();
    return state && state->Name() == INTRO_STATE;
}

void TownCameraController::PlayIntro()
{
    // The animator of a hidden town runs no frames: it is asked only when it can play. Playing
    // the state again would start a flight under way over.
    if (!cameraAnimator || !cameraAnimator->IsActiveAndEnabled() || FlightUnderWay())
        return;
    cameraAnimator->Play(INTRO_STATE);
}

void TownCameraController::ListenToIntroFlight(engine::Animator& animator)
{
    _flightStarts = animator.AddEventHandler("OnIntroStart", [this](const engine::AnimationEvent&) { OnIntroStart(); });
    _flightEnds = animator.AddEventHandler("OnIntroEnd", [this](const engine::AnimationEvent&) { OnFlightArrived(); });
}

void TownCameraController::OnFlightArrived()
{
    auto user = models::Models::user();
    if (!user || user->name().empty() || !CurrentState() || CurrentState() == STATE_INTRO_END) {
        OnIntroEnd();
        engine::Log::Info(std::string(FLIGHT_OVER));
        return;
    }
    // The flight ends in the intro's pose, where the name window and the first-run intro take
    // over. A player with a name goes on from the pose of the camera's state, and the UI comes
    // back once the camera is there; the animator, left on, would hold the flight's last pose.
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetEnabled(false);
    engine::WeakRef<TownCameraController> self(this);
    PanTo(CurrentState()).Then([self] {
        if (TownCameraController* camera = self.Get()) {
            camera->OnIntroEnd();
            engine::Log::Info(std::string(FLIGHT_OVER));
        }
    }).Done();
}

void TownCameraController::EndIntroFlight()
{
    if (!FlightUnderWay())
        return;
    OnIntroEnd();
    engine::Log::Info(std::string(FLIGHT_OVER));
}

void TownCameraController::OnIntroStart()
{
    IgnoreLayer(IGNORE_DURING_VISIT_LAYER);
    if (_introStarted)
        return;
    _introStarted = true;
    TownUi::ShowAll(false);
    IntroStarted.Emit();
}

void TownCameraController::OnIntroEnd()
{
    // The UI hides at the start and shows at the end: an end without its start (an intro that
    // skipped its flight) still raises both, in order, and a second end raises nothing.
    if (!_introEnded) {
        if (!_introStarted)
            OnIntroStart();
        _introEnded = true;
        TownUi::ShowAll(true);
        IntroEnded.Emit();
    }
    UnignoreLayer(IGNORE_DURING_VISIT_LAYER);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetEnabled(false);
    auto user = models::Models::user();
    if (user && user->name().empty())
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->ShowFullscreen("nameOrLogin");
}

} // namespace vorlApp::town
