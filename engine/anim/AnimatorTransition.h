#pragma once

#include <string>
#include <vector>

namespace engine {

class AnimatorState;

enum class AnimatorConditionMode {
    // A bool parameter is true, or a trigger is set (taking the transition uses the trigger up).
    If,
    // A bool parameter is false.
    IfNot,
    // An int or float parameter compared with the threshold.
    Greater,
    Less,
    // An int parameter equal (or not) to the threshold.
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A move from one state (or from any state) to a destination, taken at an animator update when all
// its conditions hold and, with an exit time, once the state's normalized time has reached it. A
// transition with neither conditions nor exit time is never taken. Moves are instant: no blending.
class AnimatorTransition {
public:
    explicit AnimatorTransition(AnimatorState& destination) : _destination(&destination) {}

    AnimatorState& Destination() const { return *_destination; }

    AnimatorTransition& AddCondition(std::string parameter, AnimatorConditionMode mode, float threshold = 0)
    {
        _conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    const std::vector<AnimatorCondition>& Conditions() const { return _conditions; }

    // The normalized time from which the transition may be taken (1: after one run of the clip).
    AnimatorTransition& SetExitTime(float normalizedTime)
    {
        _hasExitTime = true;
        _exitTime = normalizedTime;
        return *this;
    }
    bool HasExitTime() const { return _hasExitTime; }
    float ExitTime() const { return _exitTime; }

    // For transitions from any state: whether it may restart the state it leads to. Off by default,
    // so that a condition that stays true does not restart its state at every update.
    AnimatorTransition& SetCanTransitionToSelf(bool can)
    {
        _canTransitionToSelf = can;
        return *this;
    }
    bool CanTransitionToSelf() const { return _canTransitionToSelf; }

private:
    AnimatorState* _destination;
    std::vector<AnimatorCondition> _conditions;
    float _exitTime = 1;
    bool _hasExitTime = false;
    bool _canTransitionToSelf = false;
};

} // namespace engine
