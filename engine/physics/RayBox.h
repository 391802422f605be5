#pragma once

#include "engine/scene/Vector3.h"

#include <cmath>
#include <limits>

namespace engine {

// Where origin + t * direction (t >= 0) enters the box [min, max], and the outward normal of the
// side it enters through. False when it misses or starts inside.
inline bool IntersectBox(Vector3 min, Vector3 max, Vector3 origin, Vector3 direction, float& t, Vector3& normal)
{
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return false;
            continue;
        }
        float near = (lo[axis] - o[axis]) / d[axis];
        float far = (hi[axis] - o[axis]) / d[axis];
        float sign = -1;
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, far);
    }
    if (enterAxis < 0 || enter < 0 || exit < enter)
        return false;
    t = enter;
    normal = {enterAxis == 0 ? enterSign : 0, enterAxis == 1 ? enterSign : 0, enterAxis == 2 ? enterSign : 0};
    return true;
}

} // namespace engine
