/*
 * Turns drags, pinches, wheel turns and taps into moves of the map camera. The field of view
 * decides the pan limits: SetFovFactor works them out and ClampPosition applies them. A drag
 * stores the grabbed point and the camera's position at its start, and each later event is
 * measured against these. Wheel and pinch meet in ZoomAbout, which zooms around a ground point and
 * then renews the limits.
 */
#include "map/MapCameraController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "map/MapController.h"
#include "ui/views/PinchEventData.h"
#include "ui/views/Pincho.h"

namespace vorlApp::map {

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

std::string Shortest(float value)
{
    // Without a precision, fmt writes the shortest decimal that reads back as the same float, so
    // 8.5 is logged as 8.5 and not as 8.500000.
    return fmt::format("{}", value);
}

} // namespace

const scene::CameraStatePtr MapCameraController::STATE_INTRO_1 =
    State({-0.08699447f, 4.327702f, -0.01000071f}, {0, 0, 0}, 11, 1.3f, CameraLock::Locked);
const scene::CameraStatePtr MapCameraController::STATE_INTRO_2 = State({-1.386102f, 1.809606f, 0}, {0, 0, 0}, 21, 1.3f, CameraLock::Locked);
const scene::CameraStatePtr MapCameraController::STATE_DEFAULT = State({0, 0, 0}, {0, 0, 0}, 33, 1.9f, CameraLock::Free);
const scene::CameraStatePtr MapCameraController::STATE_GROUPWAR =
    State({0.1695095f, 1.95111f, -2.325905e-07f}, {0, 0, 281.81f}, 16.8f, 2.1f, CameraLock::Free);

const engine::Bounds MapCameraController::BOUNDS_MIN_FOV{{0, 0, 0}, {8, 8.4f, 0}};
const engine::Bounds MapCameraController::BOUNDS_MAX_FOV{{0, 0, 0}, {1.2f, 4, 0}};
const engine::Plane MapCameraController::groundPlane{Vector3::UP, Vector3::ZERO};

void MapCameraController::Awake()
{
    if (!GetComponent<scene::Pincho>())
        GetGameObject().AddComponent<scene::Pincho>(this);
}

void MapCameraController::Start()
{
    // The camera may come after this start-up, so the limits are computed when it is ready, and at
    // once below if it is already there.
    _cameraReady = OnCameraReady.Add([this](engine::Camera&) { SetFovFactor(); });
    if (camera.Get())
        SetFovFactor();
}

void MapCameraController::SetFovFactor()
{
    const float fov = ViewCamera().FieldOfView();
    // A value out of range is only reported; Clamp01 then gives it the limits of the nearer end.
    if (fov < MIN_FOV || fov > MAX_FOV)
        core::Debug::LogWarning("fieldOfView = " + Shortest(fov) + " [" + Shortest(MIN_FOV) + ", " + Shortest(MAX_FOV) + "]");
    // 0 at MIN_FOV and 1 at MAX_FOV. A field of view of 20.75 gives (20.75 - 8.5) / 24.5 = 0.5, so
    // the limits lie halfway between the two bounds.
    const float f = engine::Mathf::Clamp01((fov - MIN_FOV) / (MAX_FOV - MIN_FOV));
    _minClamp = Vector3::Lerp(BOUNDS_MIN_FOV.Min(), BOUNDS_MAX_FOV.Min(), f);
    _maxClamp = Vector3::Lerp(BOUNDS_MIN_FOV.Max(), BOUNDS_MAX_FOV.Max(), f);
}

void MapCameraController::ClampPosition(Vector3 position)
{
    // Both bounds have no depth, so z is held at 0 and a drag's z part is dropped.
    ViewCamera().GetTransform().SetLocalPosition({engine::Mathf::Clamp(position.x, _minClamp.x, _maxClamp.x),
                                                  engine::Mathf::Clamp(position.y, _minClamp.y, _maxClamp.y),
                                                  engine::Mathf::Clamp(position.z, _minClamp.z, _maxClamp.z)});
}

std::optional<Vector3> MapCameraController::GetLocalWorldPosition(const engine::PointerEventData& e) const
{
    if (!surface)
        return std::nullopt;
    if (e.pointerCurrentRaycast.Object() == surface)
        return e.pointerCurrentRaycast.worldPosition;
    // Over a region, a sector or an icon: where the same ray goes on to meet the surface.
    auto* collider = surface->GetComponent<engine::Collider>();
    // The raycast below asks the collider directly, so a surface that is switched off is ruled out
    // here.
    if (!collider || !surface->ActiveInHierarchy() || !collider->Enabled())
        return std::nullopt;
    engine::RaycastHit hit;
    if (!collider->Raycast(ViewCamera().ScreenPointToRay(e.position), 1000, hit))
        return std::nullopt;
    return hit.point;
}

void MapCameraController::OnBeginDrag(engine::PointerEventData& e)
{
    const std::optional<Vector3> hit = TakesInput() ? GetLocalWorldPosition(e) : std::nullopt;
    if (!hit) {
        // Clears the event's drag target, since no start point was stored for OnDrag to work from.
        e.pointerDrag = {};
        return;
    }
    engine::Transform& view = ViewCamera().GetTransform();
    // Kept in the camera's own space, the space in which OnDrag measures the pointer again.
    _startMovePosition = view.InverseTransformPoint(*hit);
    _startLocalCameraPosition = view.LocalPosition();
}

void MapCameraController::OnDrag(engine::PointerEventData& e)
{
    const std::optional<Vector3> hit = GetLocalWorldPosition(e);
    if (!hit) {
        e.pointerDrag = {};
        return;
    }
    // Seen from the camera, the point under the pointer does not depend on how far the drag has
    // already moved the camera, so each event sets the position afresh from the start and no error
    // adds up. Grabbed at x 0.5 and now at x 0.2, the camera goes to 0.3 above its starting x,
    // within the limits.
    const Vector3 p = ViewCamera().GetTransform().InverseTransformPoint(*hit);
    ClampPosition(_startLocalCameraPosition + (_startMovePosition - p));
}

void MapCameraController::OnEndDrag(engine::PointerEventData&)
{
    const Vector3 at = ViewCamera().GetTransform().LocalPosition();
    engine::Log::Info(fmt::format("map camera: panned to ({:.2f}, {:.2f})", at.x, at.y));
}

std::optional<Vector3> MapCameraController::GroundPointAt(Vector2 screen) const
{
    const engine::Ray ray = ViewCamera().ScreenPointToRay(screen);
    float enter = 0;
    if (!groundPlane.Raycast(ray, enter))
        return std::nullopt;
    return ray.GetPoint(enter);
}

// Shifts the camera along the ground by the distance from the point at the safe area's centre to
// the one under zoomCenter. The pan limits are not applied here, as this is only the first half of
// ZoomAbout's move.
void MapCameraController::FocusZoomCenter(Vector2 zoomCenter)
{
    const std::optional<Vector3> a = GroundPointAt(engine::Screen::SafeArea().Center());
    const std::optional<Vector3> b = GroundPointAt(zoomCenter);
    // A ray that runs away from the ground has no point to keep.
    if (!a || !b)
        return;
    engine::Transform& view = ViewCamera().GetTransform();
    view.SetPosition(view.Position() + (*b - *a));
}

// The opposite shift, measured after the field of view has changed, so the two do not cancel out.
// If the point lay 2 units from the centre before zooming in and the same pixel is 1 unit away
// after it, the camera moves +2 and then -1; it ends 1 unit nearer, with the same ground under the
// pointer.
void MapCameraController::UnfocusZoomCenter(Vector2 zoomCenter)
{
    const std::optional<Vector3> a = GroundPointAt(zoomCenter);
    const std::optional<Vector3> b = GroundPointAt(engine::Screen::SafeArea().Center());
    if (!a || !b)
        return;
    engine::Transform& view = ViewCamera().GetTransform();
    view.SetPosition(view.Position() + (*b - *a));
}

void MapCameraController::ZoomAbout(Vector2 point, float fieldOfView)
{
    engine::Camera& view = ViewCamera();
    const float before = view.FieldOfView();
    const float after = engine::Mathf::Clamp(fieldOfView, MIN_FOV, MAX_FOV);
    FocusZoomCenter(point);
    // Must stand between the two shifts: the first needs the old field of view and the second the
    // new one.
    view.SetFieldOfView(after);
    UnfocusZoomCenter(point);
    // At the end of the range nothing changes and the shifts cancel out. Otherwise the limits are
    // renewed first, because ClampPosition reads them.
    if (after != before) {
        SetFovFactor();
        ClampPosition(view.GetTransform().LocalPosition());
    }
}

void MapCameraController::OnScroll(engine::PointerEventData& e)
{
    if (!TakesInput())
        return;
    // One degree per unit of scroll, with positive y zooming in: from 33, a delta of 2 asks for
    // 31.
    ZoomAbout(e.position, ViewCamera().FieldOfView() - e.scrollDelta.y);
    engine::Log::Info(fmt::format("map camera: field of view {}", ViewCamera().FieldOfView()));
}

void MapCameraController::OnBeginPinch(scene::PinchEventData& e)
{
    if (!TakesInput()) {
        e.First().pointerDrag = {};
        e.Second().pointerDrag = {};
        return;
    }
    // A narrow start is raised to 100 pixels, so small finger moves do not swing the zoom. Fingers
    // that start 20 pixels apart and spread to 200 scale the field of view by sqrt(10000 / 40000)
    // = 0.5 instead of 0.1.
    _sqrDeltaStart = std::max(e.SqrDelta(), MIN_SQR_PINCH_START);
    _fovStart = ViewCamera().FieldOfView();
}

void MapCameraController::OnPinch(scene::PinchEventData& e)
{
    // Fingers on one spot would divide by zero; the pinch is then as narrow as it gets.
    const float sqrDelta = std::max(e.SqrDelta(), 1.0f);
    // The root turns squared distances into a ratio of distances. It scales the field of view from
    // the start of the pinch, not from the last event: spreading from 150 to 300 pixels turns 30
    // into 15.
    ZoomAbout(e.AvgPosition(), _fovStart * std::sqrt(_sqrDeltaStart / sqrDelta));
}

void MapCameraController::OnPointerClick(engine::PointerEventData& eventData)
{
    // A click that comes with a drag belongs to a pan and must not select anything on the map.
    if (!TakesInput() || eventData.dragging)
        return;
    // Takes the object under the press, not under the release, so a finger that slips a little
    // still picks what it first touched.
    if (MapController* view = map.Get())
        view->ProcessTouch(eventData.pointerPressRaycast.Object());
}

} // namespace vorlApp::map
