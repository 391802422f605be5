#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ray.h"

#include <vector>

namespace engine {

// A shape that rays hit while it is enabled, placed by its object's transform (position, rotation
// and scale). The shapes are given in the object's own space.
class Collider : public Component {
public:
    ~Collider() override;

    // The nearest point within maxDistance where the ray enters the shape. A ray that starts
    // inside a solid shape does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

    // The enabled colliders.
    static const std::vector<Collider*>& All();

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

    // In the object's own space: origin and direction are the ray's, the direction not normalised
    // (it carries the scale), so that a hit at origin + t * direction lies t world units along
    // the world ray. Sets t and the outward normal in own space.
    virtual bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const = 0;
};

} // namespace engine
