#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/AnimatorTransition.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A state of an animator: a clip played at a speed, the transitions out of it and the behaviours
// that run with it. A state without a clip poses nothing and counts as one second long.
class AnimatorState {
public:
    AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip);
    AnimatorState(const AnimatorState&) = delete;
    AnimatorState& operator=(const AnimatorState&) = delete;

    const std::string& Name() const { return _name; }
    int NameHash() const { return _nameHash; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AnimationClip> clip) { _clip = std::move(clip); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Length() const { return _clip ? _clip->Length() : 1.0f; }
    bool Loop() const { return _clip && _clip->Loop(); }

    // Transitions are tried in the order they were added.
    AnimatorTransition& AddTransition(AnimatorState& destination);
    const std::vector<std::unique_ptr<AnimatorTransition>>& Transitions() const { return _transitions; }

    template<class T, class... Args>
    T& AddBehaviour(Args&&... args)
    {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *behaviour;
        _behaviours.push_back(std::move(behaviour));
        return result;
    }
    const std::vector<std::unique_ptr<AnimatorStateBehaviour>>& Behaviours() const { return _behaviours; }

private:
    std::string _name;
    int _nameHash;
    std::shared_ptr<const AnimationClip> _clip;
    float _speed = 1;
    std::vector<std::unique_ptr<AnimatorTransition>> _transitions;
    std::vector<std::unique_ptr<AnimatorStateBehaviour>> _behaviours;
};

} // namespace engine
