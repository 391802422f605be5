/*
 * Tests a world ray against the registered colliders, with the single-hit query built on the full
 * sorted list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    // A copy: nothing here should change the colliders, but the list must not move under the walk.
    const std::vector<Collider*> colliders = Collider::All();
    for (Collider* collider : colliders) {
        // The layer is checked first, which spares masked-out colliders the matrix inverse in
        // Raycast.
        if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer()))
            continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit))
            hits.push_back(hit);
    }
    // A stable sort keeps list order among equal distances, and so decides which one Raycast
    // returns.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's hit is left as it was.
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

} // namespace engine
