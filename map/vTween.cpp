/*
 * Computes points on a smooth Catmull-Rom curve through control points and places objects there.
 * The first and last points only shape the ends; the curve runs from the second to the last but
 * one.
 */
#include "map/vTween.h"

#include <cstddef>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/scene/Transform.h"

namespace vorlApp::core {

using engine::Vector3;

// Yields p1 at t = 0 and p2 at t = 1.
Vector3 vTween::OneCR(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    return (p1 * 2.0f + ((p2 - p0) + ((p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) + (-p0 + (p1 - p2) * 3.0f + p3) * t) * t) * t) * 0.5f;
}

Vector3 vTween::PointAt(float at) const
{
    // Written as a negation so that NaN is rejected too.
    if (!(at >= 0 && at <= 1))
        throw ArgumentOutOfRangeException("at", fmt::format("{}", at), "[0, 1]");
    const std::size_t n = controlPoints.size();
    if (n < 4)
        throw InvalidOperationException(fmt::format("a path of {} control points has no segment", n));
    // Six points make three segments: at = 0.5 gives u = 1.5, halfway from p[2] to p[3].
    const auto segments = static_cast<float>(n - 3);
    const float u = segments * at;
    // The end itself, also where u falls a rounding step short of it.
    if (segments - u <= std::numeric_limits<float>::min())
        return controlPoints[n - 2];
    // Here u is below the segment count, so p[i + 3] is at most the last point.
    const auto i = static_cast<std::size_t>(u);
    const std::vector<Vector3>& p = controlPoints;
    return OneCR(u - static_cast<float>(i), p[i], p[i + 1], p[i + 2], p[i + 3]);
}

void vTween::PutOnPath(engine::Transform& object, float at) const
{
    object.SetLocalPosition(PointAt(at));
}

} // namespace vorlApp::core
