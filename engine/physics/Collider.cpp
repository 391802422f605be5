/*
 * Keeps enabled shapes in a shared registry and answers world rays by carrying them into the
 * object's own space, asking the shape there, and carrying the hit back out.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* RaycastHit::GetGameObject() const
{
    return collider ? &collider->GetGameObject() : nullptr;
}

Collider::~Collider()
{
    ComponentRegistry<Collider>::Remove(*this);
}

void Collider::OnEnable()
{
    ComponentRegistry<Collider>::Add(*this);
}

void Collider::OnDisable()
{
    ComponentRegistry<Collider>::Remove(*this);
}

const std::vector<Collider*>& Collider::All()
{
    return ComponentRegistry<Collider>::All();
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit)
{
    const Matrix4x4 localToWorld = GetTransform().LocalToWorldMatrix();
    const Matrix4x4 worldToLocal = localToWorld.Inverse();
    // A shape squashed flat along some axis leaves no inverse; it has nothing to hit.
    if (worldToLocal == Matrix4x4::Zero())
        return false;
    float t = 0;
    Vector3 normal;
    // The direction keeps its changed length: under a scale of 2 a unit direction becomes 0.5
    // long, so t still counts along the world ray.
    if (!LocalRaycast(worldToLocal.MultiplyPoint3x4(ray.Origin()), worldToLocal.MultiplyVector(ray.Direction()), t, normal))
        return false;
    if (t < 0 || t > maxDistance)
        return false;
    hit.collider = this;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    // Normals need the inverse transpose; the plain matrix would tilt them off the surface under
    // uneven scale.
    hit.normal = worldToLocal.Transpose().MultiplyVector(normal).Normalized();
    return true;
}

} // namespace engine
