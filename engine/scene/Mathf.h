#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers on float, as the game's maths uses them. Angles are in degrees unless a name
// says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float DEG2RAD = PI / 180.0f;
    static constexpr float RAD2DEG = 180.0f / PI;
    static constexpr float EPSILON = 1.17549435e-38f;

    static constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Moves current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // True when a and b differ by no more than float rounding at their magnitude.
    static bool Approximately(float a, float b);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // The shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // A critically damped spring towards target; velocity is the caller's state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = INFINITY);
};

} // namespace engine
