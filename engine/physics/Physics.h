#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ray.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Rays against the enabled colliders whose objects' layers the mask holds.
class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        std::uint32_t layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
    // Every hit within maxDistance, nearest first; equal distances in the order the colliders
    // were enabled.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              std::uint32_t layerMask = LayerMask::DEFAULT_RAYCAST_LAYERS);
};

} // namespace engine
