/*
 * Computes clamped ratios, bounded steps, wrapped angles and spring smoothing on plain floats.
 * Nothing is stored here: SmoothDamp's velocity lives with the caller, who passes the same
 * variable on each call.
 */
#include "engine/scene/Mathf.h"

#include <limits>

namespace engine {

float Mathf::InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + std::copysign(maxDelta, target - current);
}

bool Mathf::Approximately(float a, float b)
{
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The fixed floor, about 9.5e-7, takes over near zero, where the relative tolerance shrinks to
    // nothing.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

float Mathf::Repeat(float t, float length)
{
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target)
{
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10, -340 wraps
    // to 20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays stable for large time steps.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    // Limiting the distance to the target is what caps the speed.
    float clampedTarget = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

} // namespace engine
