#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace engine {
class Transform;
}

namespace vorlApp::core {

// A path that a map object moves along, from position 0 at its start to 1 at its end: a uniform
// Catmull-Rom spline through the control points 1 to n - 2, where points 0 and n - 1 only shape the
// first and last segment (n >= 4, n - 3 segments). Points are local positions of the moved object,
// in its parent's frame.
class vTween : public engine::Component {
public:
    // An editor display switch; nothing reads it.
    bool showHandles = false;
    std::vector<engine::Vector3> controlPoints;

    // The point at `at` along the path. ArgumentOutOfRangeException "[0, 1]" outside [0, 1]; a path
    // of fewer than four points has no segment (InvalidOperationException).
    engine::Vector3 PointAt(float at) const;
    // Puts the object's local position there.
    void PutOnPath(engine::Transform& object, float at) const;
    // One point of one segment, t in [0, 1]: p1 at 0, p2 at 1.
    static engine::Vector3 OneCR(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
};

} // namespace vorlApp::core
