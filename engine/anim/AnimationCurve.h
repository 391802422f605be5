#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace engine {

template<class T>
struct Keyframe {
    float time = 0;
    T value{};
};

enum class CurveInterpolation {
    // Straight blends between neighbouring keys (rotations along the shorter arc).
    Linear,
    // Each key's value holds until the next key.
    Constant,
};

namespace detail {

inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Blend(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 Blend(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color Blend(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion Blend(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }

} // namespace detail

// Values over time given by keys. Before the first key the curve holds the first value, after the
// last key the last one. Keys are kept sorted by time; bool curves are always Constant.
template<class T>
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe<T>> keys) : _keys(keys) { Sort(); }
    explicit AnimationCurve(std::vector<Keyframe<T>> keys) : _keys(std::move(keys)) { Sort(); }

    static AnimationCurve Constant(std::initializer_list<Keyframe<T>> keys)
    {
        AnimationCurve curve(keys);
        curve._interpolation = CurveInterpolation::Constant;
        return curve;
    }

    void AddKey(float time, T value)
    {
        _keys.push_back({time, value});
        Sort();
    }
    const std::vector<Keyframe<T>>& Keys() const { return _keys; }
    CurveInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(CurveInterpolation interpolation) { _interpolation = interpolation; }
    // The time of the last key; 0 without keys.
    float Duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    // The default value of T without keys.
    T Evaluate(float time) const
    {
        if (_keys.empty())
            return T{};
        if (time <= _keys.front().time)
            return _keys.front().value;
        if (time >= _keys.back().time)
            return _keys.back().value;
        auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                      [](float t, const Keyframe<T>& key) { return t < key.time; });
        auto before = after - 1;
        if constexpr (std::is_same_v<T, bool>) {
            return before->value;
        } else {
            if (_interpolation == CurveInterpolation::Constant)
                return before->value;
            const float span = after->time - before->time;
            const float t = span > 0 ? (time - before->time) / span : 1.0f;
            return detail::Blend(before->value, after->value, t);
        }
    }

private:
    void Sort()
    {
        std::stable_sort(_keys.begin(), _keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    std::vector<Keyframe<T>> _keys;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};

} // namespace engine
