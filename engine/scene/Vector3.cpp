/*
 * Implements the Vector3 operations that need roots, angles or clamping. Those that divide by a
 * length first test for a tiny or zero one and return a defined result instead.
 */
#include "engine/scene/Vector3.h"

#include "engine/scene/Mathf.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::Normalized() const
{
    float m = Magnitude();
    return m > 1e-5f ? *this / m : ZERO;
}

float Vector3::Distance(Vector3 a, Vector3 b)
{
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Nlerp(Vector3 a, Vector3 b, float t)
{
    return Lerp(a, b, t).Normalized();
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    t = Mathf::Clamp01(t);
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    // A vector without length has no direction to rotate, so the blend is a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f)
        return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Nearly parallel directions leave almost no perpendicular part to build an axis from.
    if (cosine > 0.9995f)
        return Nlerp(dirA, dirB, t) * length;
    Vector3 axis;
    if (cosine < -0.9995f) {
        // Opposite directions: any perpendicular axis gives a valid half turn.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? RIGHT : UP).Normalized();
        axis = Cross(axis, dirA);
    } else {
        // Removing dirB's share along dirA leaves the perpendicular direction in which to turn.
        axis = (dirB - dirA * cosine).Normalized();
    }
    float angle = std::acos(cosine) * t;
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5, the angle is 45 degrees and the length 3, giving
    // about (2.12, 2.12, 0).
    return (dirA * std::cos(angle) + axis * std::sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal)
{
    float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::EPSILON)
        return ZERO;
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (0, 2, 0) gives
    // (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

bool Vector3::Approximately(Vector3 a, Vector3 b, float tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

} // namespace engine
