/*
 * Holds the clamped blend and the bounded step of Vector2.
 */
#include "engine/scene/Vector2.h"

#include "engine/scene/Mathf.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    Vector2 delta = target - current;
    float distance = delta.Magnitude();
    // The zero test guards the division below even when maxDistance is negative.
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

} // namespace engine
