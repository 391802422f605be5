#pragma once

#include <string>

#include "engine/anim/AnimatorStateBehaviour.h"

namespace battle {

class IUnit;

// The behaviour of a unit actor's shooting state: one shot sound per loop of the clip, and the
// actor's shot ends once the time spent in the state reaches its end time (or when the state is
// left before that).
class UnitShootStateMachine final : public engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    std::string unitType;

private:
    static IUnit* UnitOf(engine::Animator& animator);

    int _loopCount = 0;
    bool _isAnimationEndTriggered = false;
    float _animationEndTime = 0;
    double _lastUpdateAnimationTime = 0;
    double _animationPlaybackTime = 0;
    bool _firstUpdate = true;
};

} // namespace battle
