/*
 * Turns a camera's settings into matrices, point conversions and rays, and draws the world through
 * them. Conversions to and from world space pass through camera space and take their scale from
 * TanHalfHeight, as the projection matrix does, so that they agree with each other. An enabled
 * camera sits in two registries: ComponentRegistry serves Main and AllCameras, while DrawSources
 * leads to Draw. Draw sets the clip, fills the background and then passes the renderers' triangles
 * through _geometry into the list.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldGeometry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps points on the camera's own plane finite.
float InFront(float z)
{
    constexpr float MIN = 1e-6f;
    if (std::abs(z) >= MIN)
        return z;
    // The sign is kept, so a point just behind the camera stays behind it: -1e-9 becomes -1e-6,
    // while exactly 0 becomes 1e-6.
    return z < 0 ? -MIN : MIN;
}

} // namespace

// Defined here, like the destructor, because the header only declares WorldGeometry and unique_ptr
// needs the complete type to delete it.
Camera::Camera() : _geometry(std::make_unique<WorldGeometry>()) {}

Camera::~Camera()
{
    // Done here as well as in OnDisable, because a pointer left in either registry would dangle
    // once the camera is gone.
    ComponentRegistry<Camera>::Remove(*this);
    DrawSources::Remove(*this);
}

void Camera::OnEnable()
{
    ComponentRegistry<Camera>::Add(*this);
    DrawSources::Add(*this);
}

void Camera::OnDisable()
{
    ComponentRegistry<Camera>::Remove(*this);
    DrawSources::Remove(*this);
}

void Camera::SetFieldOfView(float degrees)
{
    // At 0 degrees the tangent would be 0 and ProjectionMatrix would divide by it; at 180 it would
    // grow without bound.
    _fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
}

float Camera::TanHalfHeight(float aspect) const
{
    const float tanY = std::tan(_fieldOfView * Mathf::DEG2RAD / 2);
    // The visible half-width is the tangent times the aspect, and this scaling keeps it constant
    // in narrow viewports. With a kept aspect of 1.6, a viewport of aspect 0.8 doubles the
    // tangent, and 2 * 0.8 is 1.6 again. A kept aspect of 0 never applies.
    return aspect > 0 && aspect < _keptAspect ? tanY * _keptAspect / aspect : tanY;
}

void Camera::SetNearClipPlane(float distance)
{
    // ViewportPointToRay takes its direction from the camera to a point on this plane, which would
    // have no length at distance 0.
    _near = std::max(distance, 1e-4f);
}

Rect Camera::PixelRectFor(float width, float height) const
{
    return {_viewport.x * width, _viewport.y * height, _viewport.width * width, _viewport.height * height};
}

Rect Camera::PixelRect() const
{
    return PixelRectFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // A viewport without height counts as square, which avoids dividing by 0.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    const Transform& transform = GetTransform();
    // Scale is fixed at one, so camera space measures in world units and this stays the inverse of
    // WorldToCameraMatrix.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::ONE);
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    const Transform& transform = GetTransform();
    // Applied right to left: the camera's position moves to the origin first, then its rotation is
    // undone.
    return Matrix4x4::Rotate(Quaternion::Inverse(transform.Rotation())) * Matrix4x4::Translate(-transform.Position());
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    const float f = 1 / TanHalfHeight(Aspect());
    Matrix4x4 m = Matrix4x4::Zero();
    m.m[0][0] = f / Aspect();
    m.m[1][1] = f;
    // The z row, to be divided by w = z later. With near 1 and far 3 it is 2z - 3: z = 1 gives -1
    // and z = 3 gives 3, which are -w and w.
    m.m[2][2] = (_far + _near) / (_far - _near);
    m.m[2][3] = -2 * _far * _near / (_far - _near);
    m.m[3][2] = 1;
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const float tanY = TanHalfHeight(Aspect());
    // Only the divisor is kept away from 0. The returned z is the true distance, negative behind
    // the camera, where x and y come out mirrored.
    const float z = InFront(view.z);
    return {(view.x / (z * tanY * Aspect()) + 1) / 2, (view.y / (z * tanY) + 1) / 2, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const float tanY = TanHalfHeight(Aspect());
    // Undoes WorldToViewportPoint. With a 90 degree view and aspect 1, viewport point (1, 0.5) at
    // distance 10 becomes (10, 0, 10) in camera space.
    const Vector3 view{(2 * viewport.x - 1) * viewport.z * tanY * Aspect(), (2 * viewport.y - 1) * viewport.z * tanY,
                       viewport.z};
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    // An empty viewport divides by 1 instead of 0, so the result stays finite.
    const float width = pixels.width != 0 ? pixels.width : 1;
    const float height = pixels.height != 0 ? pixels.height : 1;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const
{
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // The z of 0 has no effect: ViewportPointToRay puts in the near distance itself.
    const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

Camera* Camera::Main()
{
    for (Camera* camera : ComponentRegistry<Camera>::All())
        if (camera->CompareTag(MAIN_CAMERA_TAG))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    // Sorting a copy leaves the registry's order alone, which decides the camera Main finds first.
    // The stable sort keeps cameras of equal depth in that order.
    std::vector<Camera*> cameras = ComponentRegistry<Camera>::All();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

void Camera::Draw(DrawList& list, int width, int height)
{
    const Rect pixels = PixelRectFor(static_cast<float>(width), static_cast<float>(height));
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    // The draw list counts rows from the top.
    const float top = static_cast<float>(height) - pixels.YMax();
    // A viewport over the lower half of a frame 600 pixels high has YMax 300, so top is 300 and
    // the clip starts at row 300. The intersection cuts off whatever part of the viewport lies
    // outside the frame.
    list.SetClip(PixelRect::Intersect(
        {static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(pixels.width)),
         static_cast<int>(std::ceil(pixels.height))},
        {0, 0, width, height}));
    if (_clear == CameraClear::SolidColor)
        list.AddRect(pixels.x, top, pixels.XMax(), top + pixels.height, Color32::From(_background));
    // Renderers collect into _geometry rather than straight into list, so that triangles of
    // different objects can be sorted together before Emit passes them on.
    _geometry->Begin(*this, width, height);
    for (Renderer* renderer : Renderer::All())
        if (LayerMask::Contains(_cullingMask, renderer->GetGameObject().Layer()))
            renderer->Collect(*_geometry);
    _geometry->Emit(list);
}

} // namespace engine
