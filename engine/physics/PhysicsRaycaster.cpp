/*
 * Keeps the component listed in WorldRaycasters from enabling until it is disabled or destroyed,
 * and answers a query by casting one ray through the Camera beside it.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

PhysicsRaycaster::~PhysicsRaycaster()
{
    WorldRaycasters::Remove(*this);
}

void PhysicsRaycaster::OnEnable()
{
    WorldRaycasters::Add(*this);
}

void PhysicsRaycaster::OnDisable()
{
    WorldRaycasters::Remove(*this);
}

float PhysicsRaycaster::Priority() const
{
    const Camera* camera = GetComponent<Camera>();
    return camera ? static_cast<float>(camera->Depth()) : 0;
}

void PhysicsRaycaster::RaycastAll(Vector2 screenPosition, std::vector<WorldHit>& hits)
{
    const Camera* camera = GetComponent<Camera>();
    // Without an active camera, or outside its viewport, hits keeps what the caller passed in;
    // results are only ever appended.
    if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPosition))
        return;
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const Vector3 eye = camera->GetTransform().Position();
    const float reach = camera->FarClipPlane() - camera->NearClipPlane();
    // The distance is measured anew from the camera's position, not from the ray's origin as
    // hit.distance is.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, reach, camera->CullingMask() & _eventMask))
        hits.push_back({hit.GetGameObject(), Vector3::Distance(eye, hit.point), hit.point});
}

} // namespace engine
