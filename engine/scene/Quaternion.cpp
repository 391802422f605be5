/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and direction vectors,
 * and blends between them. Most methods normalise their input first and return the identity where
 * no direction can be derived. A quaternion and its negation describe the same rotation, so
 * blending and measuring choose the sign that gives the shorter way round. Trigonometry runs
 * mostly in double, with results narrowed to float.
 */
#include "engine/scene/Quaternion.h"

#include "engine/scene/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Degrees from radians, wrapped into [0, 360); values within rounding of 360 come out as 0.
float ToWrappedDegrees(double radians)
{
    // fmod keeps the sign of its input, so -90 degrees stays -90 here and becomes 270 in the next
    // step.
    double degrees = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    if (degrees >= 360.0 - 1e-4)
        degrees = 0;
    return static_cast<float>(degrees);
}

// The quaternion of an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    double m00 = right.x, m10 = right.y, m20 = right.z;
    double m01 = up.x, m11 = up.y, m21 = up.z;
    double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a unit quaternion the trace is 4w² - 1. Each branch takes a component that is large
    // enough to divide by, with s equal to four times it, and gets the others from sums or
    // differences of mirrored elements. The identity has trace 3, so s = 4 and w = 1. A half turn
    // has trace -1 and w = 0, so it needs one of the other branches.
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2;
        qw = s / 4;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = s / 4;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = s / 4;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = s / 4;
    }
    return Quaternion(float(qx), float(qy), float(qz), float(qw)).Normalized();
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    auto half = [](float degrees) { return double(degrees) * Mathf::DEG2RAD * 0.5; };
    double hx = half(xDegrees), hy = half(yDegrees), hz = half(zDegrees);
    Quaternion qx(float(std::sin(hx)), 0, 0, float(std::cos(hx)));
    Quaternion qy(0, float(std::sin(hy)), 0, float(std::cos(hy)));
    Quaternion qz(0, 0, float(std::sin(hz)), float(std::cos(hz)));
    // Applied to a vector, this turns about z first, then x, then y. EulerAngles takes the
    // rotation apart in the same order, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const
{
    Quaternion q = Normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Elements of the rotation matrix R = Ry * Rx * Rz that isolate each angle.
    double r12 = 2 * (qy * qz - qw * qx);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    double sinX = std::clamp(-r12, -1.0, 1.0);
    double angleX = std::asin(sinX);
    double angleY, angleZ;
    if (std::fabs(sinX) < 0.999999) {
        double r02 = 2 * (qx * qz + qw * qy);
        double r22 = 1 - 2 * (qx * qx + qy * qy);
        double r10 = 2 * (qx * qy + qw * qz);
        double r11 = 1 - 2 * (qx * qx + qz * qz);
        angleY = std::atan2(r02, r22);
        angleZ = std::atan2(r10, r11);
    } else {
        // Looking straight up or down, y and z turn about the same axis and only their combination
        // is defined. Z is set to 0 and y takes the whole turn; with x at 90 degrees, r01 is then
        // sin(y) and r00 is cos(y), and at -90 degrees r01 changes sign.
        double r00 = 1 - 2 * (qy * qy + qz * qz);
        double r01 = 2 * (qx * qy - qw * qz);
        angleY = std::atan2(sinX > 0 ? r01 : -r01, r00);
        angleZ = 0;
    }
    return {ToWrappedDegrees(angleX), ToWrappedDegrees(angleY), ToWrappedDegrees(angleZ)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    Vector3 n = axis.Normalized();
    if (n == Vector3::ZERO)
        return IDENTITY;
    double half = double(degrees) * Mathf::DEG2RAD * 0.5;
    float s = float(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, float(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    Quaternion q = Normalized();
    // Negating all four components keeps the rotation and brings the angle into [0, 180]: 270
    // degrees about an axis comes out as 90 degrees about the opposite one.
    if (q.w < 0)
        q = {-q.x, -q.y, -q.z, -q.w};
    // This is the sine of the half angle, the length of the x, y, z part. Near zero the rotation
    // has no definite axis, so RIGHT stands in for the division.
    double s = std::sqrt(std::max(0.0, 1.0 - double(q.w) * q.w));
    degrees = float(2.0 * std::acos(std::clamp(double(q.w), -1.0, 1.0)) * Mathf::RAD2DEG);
    axis = s < 1e-6 ? Vector3::RIGHT : Vector3(float(q.x / s), float(q.y / s), float(q.z / s));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.Normalized();
    if (f == Vector3::ZERO)
        return IDENTITY;
    Vector3 right = Vector3::Cross(up, f);
    // Up is zero or parallel to forward and fixes no roll, so the shortest turn from FORWARD is
    // used.
    if (right.SqrMagnitude() < 1e-10f)
        return FromToRotation(Vector3::FORWARD, f);
    right = right.Normalized();
    // Recomputed because the given up need not be perpendicular to forward; f and right are
    // perpendicular unit vectors, so the result has unit length, as FromBasis requires.
    Vector3 trueUp = Vector3::Cross(f, right);
    return FromBasis(right, trueUp, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::ZERO || b == Vector3::ZERO)
        return IDENTITY;
    float cosine = Vector3::Dot(a, b);
    // For opposite vectors the cross product vanishes and gives no axis. Any perpendicular axis
    // serves for a half turn: the one from RIGHT, or from UP when a itself lies along RIGHT.
    if (cosine < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::RIGHT, a);
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::UP, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Adding 1 to the cosine halves the angle once normalised. At 90 degrees the cross product has
    // length 1 and w is 1, which normalise to 0.7071 each, the sine and cosine of 45 degrees.
    return Quaternion(c.x, c.y, c.z, 1.0f + cosine).Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The dot product is the cosine of half the angle between the rotations, hence the doubling
    // below. The absolute value treats q and -q as equal, and the cap keeps acos in its domain.
    float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return dot > 1.0f - 1e-7f ? 0.0f : std::acos(dot) * 2.0f * Mathf::RAD2DEG;
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    float norm = Dot(q, q);
    if (norm < 1e-12f)
        return IDENTITY;
    // The conjugate over the squared length, so it also inverts a quaternion that is not of unit
    // length.
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::Normalized() const
{
    float norm = std::sqrt(Dot(*this, *this));
    if (norm < 1e-12f)
        return IDENTITY;
    return {x / norm, y / norm, z / norm, w / norm};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Flips b to the nearer of its two signs; otherwise the blend would take the long way round.
    if (Dot(a, b) < 0)
        b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    a = a.Normalized();
    b = b.Normalized();
    double cosine = Dot(a, b);
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Close to 1 the sine of theta nears zero and the weights below would lose precision. Over
    // such a small arc the normalised linear blend is almost the same.
    if (cosine > 0.9995)
        return LerpUnclamped(a, b, t);
    double theta = std::acos(std::min(cosine, 1.0));
    double sinTheta = std::sin(theta);
    float wa = float(std::sin((1.0 - t) * theta) / sinTheta);
    float wb = float(std::sin(t * theta) / sinTheta);
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    float angle = Angle(from, to);
    // Avoids dividing by zero below.
    if (angle == 0.0f)
        return to;
    // With 90 degrees between them and maxDegrees 30, t is 1/3; capping t at 1 prevents passing
    // the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    // Computes q * v * conjugate(q) as v + 2w(u × v) + 2u × (u × v) with two cross products. This
    // holds for unit quaternions, and the length is not checked here.
    Vector3 u(x, y, z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::SameRotation(Quaternion a, Quaternion b, float toleranceDegrees)
{
    return Angle(a, b) <= toleranceDegrees;
}

} // namespace engine
