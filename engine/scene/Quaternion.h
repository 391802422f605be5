#pragma once

#include "engine/scene/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Euler angles are degrees applied Z first, then X, then Y
// (q = qY * qX * qZ); a * b rotates by b first, then by a.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion IDENTITY;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360). At ±90° about X the Z angle is 0 and Y takes the whole turn about
    // the vertical.
    Vector3 EulerAngles() const;

    // A rotation of angle degrees about axis; a zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Looks along forward with its up as close to up as possible; a zero forward gives the
    // identity, and a forward parallel to up turns from FORWARD by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::UP);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    Quaternion Normalized() const;

    // Normalised linear blend along the shorter arc; cheap and close to Slerp for small angles.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Constant-speed blend along the shorter arc.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    constexpr Quaternion operator*(Quaternion b) const
    {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Vector3 operator*(Vector3 v) const;
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    constexpr bool operator==(const Quaternion&) const = default;

    // True when a and b turn every vector alike (q and -q are the same rotation).
    static bool SameRotation(Quaternion a, Quaternion b, float toleranceDegrees = 0.1f);
};

inline constexpr Quaternion Quaternion::IDENTITY{0, 0, 0, 1};

} // namespace engine
