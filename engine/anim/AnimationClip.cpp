/*
 * Works out how long a clip lasts and fills it with tracks and events. The helpers for position,
 * scale, rotation and activity all end in AddTrack with a setter of Transform or GameObject, and
 * both AddEvent forms end in one sorted insert.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const
{
    float length = _length;
    if (length <= 0) {
        for (const auto& track : _tracks)
            length = std::max(length, track->Duration());
        for (const auto& event : _events)
            length = std::max(length, event.time);
    }
    // Never zero, since the animator divides by this length.
    return length > 0 ? length : 1.0f;
}

void AnimationClip::AddPosition(std::string path, AnimationCurve<Vector3> curve)
{
    AddTrack(std::move(path), &Transform::SetLocalPosition, std::move(curve));
}

void AnimationClip::AddScale(std::string path, AnimationCurve<Vector3> curve)
{
    AddTrack(std::move(path), &Transform::SetLocalScale, std::move(curve));
}

void AnimationClip::AddRotation(std::string path, AnimationCurve<Quaternion> curve)
{
    AddTrack(std::move(path), &Transform::SetLocalRotation, std::move(curve));
}

void AnimationClip::AddActive(std::string path, AnimationCurve<bool> curve)
{
    AddTrack(std::move(path), &GameObject::SetActive, std::move(curve));
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    event.time = std::max(event.time, 0.0f);
    // upper_bound gives the place behind events of equal time, so events at the same moment keep
    // the order in which they were added.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName)
{
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    AddEvent(std::move(event));
}

} // namespace engine
