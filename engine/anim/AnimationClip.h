#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// One animated property of an object at a path below the animated object.
class IAnimationTrack {
public:
    virtual ~IAnimationTrack() = default;
    // The child path from the animated object ("Panel/Box"; "" is the object itself).
    virtual const std::string& Path() const = 0;
    virtual float Duration() const = 0;
    // The object or component the track writes to, found below root; null when it is missing.
    virtual Object* Resolve(GameObject& root) const = 0;
    // Writes the value at time to a target that Resolve gave.
    virtual void Apply(Object& target, float time) const = 0;
};

// A track of a setter on a target type: GameObject itself (its activity) or a component type found
// with GetComponent on the object at the path.
template<class Target, class Value>
class AnimationTrack final : public IAnimationTrack {
public:
    using Setter = std::function<void(Target&, Value)>;

    AnimationTrack(std::string path, Setter setter, AnimationCurve<Value> curve)
        : _path(std::move(path)), _setter(std::move(setter)), _curve(std::move(curve))
    {
    }

    const std::string& Path() const override { return _path; }
    float Duration() const override { return _curve.Duration(); }
    const AnimationCurve<Value>& Curve() const { return _curve; }

    Object* Resolve(GameObject& root) const override
    {
        GameObject* object = &root;
        if (!_path.empty()) {
            Transform* found = root.GetTransform().Find(_path);
            if (!found)
                return nullptr;
            object = &found->GetGameObject();
        }
        if constexpr (std::is_same_v<Target, GameObject>)
            return object;
        else
            return object->GetComponent<Target>();
    }

    void Apply(Object& target, float time) const override { _setter(static_cast<Target&>(target), _curve.Evaluate(time)); }

private:
    std::string _path;
    Setter _setter;
    AnimationCurve<Value> _curve;
};

// Key frames for objects below an animated object, and the events to call at given times. Clips
// are built in code once and shared, read-only, by the states that play them.
//
//   auto clip = std::make_shared<AnimationClip>("FadeIn");
//   clip->AddTrack("Box", &CanvasGroup::SetAlpha, {{0, 0}, {0.25f, 1}});
//   clip->AddPosition("Box", {{0, {0, -40, 0}}, {0.25f, {0, 0, 0}}});
//   clip->AddEvent(0.25f, "FadeInDone");
class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

    const std::string& Name() const { return _name; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds of one run: the set length, else the time of the last key or event. A clip of no
    // length counts as one second long.
    float Length() const;
    void SetLength(float seconds) { _length = seconds > 0 ? seconds : 0; }

    // A property through a setter of Target: a member function (&CanvasGroup::SetAlpha) or any
    // callable taking (Target&, Value).
    template<class Target, class Arg>
    void AddTrack(std::string path, void (Target::*setter)(Arg), AnimationCurve<std::decay_t<Arg>> curve)
    {
        using Value = std::decay_t<Arg>;
        AddTrack<Target, Value>(std::move(path), typename AnimationTrack<Target, Value>::Setter(setter), std::move(curve));
    }
    template<class Target, class Value>
    void AddTrack(std::string path, std::function<void(Target&, Value)> setter, AnimationCurve<Value> curve)
    {
        _tracks.push_back(std::make_shared<AnimationTrack<Target, Value>>(std::move(path), std::move(setter), std::move(curve)));
    }

    // The common properties of every object: local position, scale and rotation, and activity.
    void AddPosition(std::string path, AnimationCurve<Vector3> curve);
    void AddScale(std::string path, AnimationCurve<Vector3> curve);
    void AddRotation(std::string path, AnimationCurve<Quaternion> curve);
    void AddActive(std::string path, AnimationCurve<bool> curve);

    // Events past the clip's length fire at its end.
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName);

    const std::vector<std::shared_ptr<const IAnimationTrack>>& Tracks() const { return _tracks; }
    // Sorted by time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    std::string _name;
    bool _loop;
    float _length = 0;
    std::vector<std::shared_ptr<const IAnimationTrack>> _tracks;
    std::vector<AnimationEvent> _events;
};

} // namespace engine
