#pragma once

#include "engine/anim/AnimationEvent.h"

namespace engine {

class Animator;

// Code that runs with one state of an animator: when the state is entered, at every update of the
// animator while it is in the state, and when it leaves the state for another. Leaving because the
// animator is disabled calls nothing; enabling it again enters its default state anew. An exception
// from a callback is logged and ends that callback only.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

} // namespace engine
