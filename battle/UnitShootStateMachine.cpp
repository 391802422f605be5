/*
 * Turns the animator's progress through the shooting state into calls on the unit: entry resets
 * the counters and plays the first sound, updates add up the time spent, and exit covers a state
 * cut short.
 */
#include "battle/UnitShootStateMachine.h"

#include <cmath>

#include "battle/IUnit.h"
#include "battle/UnitController.h"
#include "engine/anim/Animator.h"

namespace battle {

IUnit* UnitShootStateMachine::UnitOf(engine::Animator& animator)
{
    return animator.GetComponent<UnitController>();
}

void UnitShootStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    _loopCount = 0;
    _isAnimationEndTriggered = false;
    _lastUpdateAnimationTime = 0;
    _animationPlaybackTime = 0;
    _firstUpdate = true;
    IUnit* unit = UnitOf(animator);
    _animationEndTime = unit ? unit->GetEndShootingTime() : 0;
    if (unit)
        unit->PlayShootSound();
}

void UnitShootStateMachine::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    IUnit* unit = UnitOf(animator);
    if (!unit)
        return;
    // The whole part of normalizedTime counts finished loops: 1.5 with a 2 s clip gives 3 s.
    const double t = static_cast<double>(state.length) * state.normalizedTime;
    // The first update only sets the baseline, so progress made before it adds no playback time.
    if (_firstUpdate) {
        _lastUpdateAnimationTime = t;
        _firstUpdate = false;
    }
    const int loops = static_cast<int>(std::floor(state.normalizedTime));
    // Several loops passed within one update still play one sound.
    if (loops > _loopCount) {
        _loopCount = loops;
        _isAnimationEndTriggered = false;
        unit->PlayShootSound();
    }
    _animationPlaybackTime += t - _lastUpdateAnimationTime;
    _lastUpdateAnimationTime = t;
    if (!_isAnimationEndTriggered && _animationPlaybackTime >= _animationEndTime) {
        _isAnimationEndTriggered = true;
        unit->ShootAnimationEnd();
    }
}

void UnitShootStateMachine::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    if (_isAnimationEndTriggered)
        return;
    if (IUnit* unit = UnitOf(animator))
        unit->ShootAnimationEnd();
}

} // namespace battle
