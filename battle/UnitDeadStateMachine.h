#pragma once

#include "engine/anim/AnimatorStateBehaviour.h"

namespace battle {

// The behaviour of a unit actor's death state: the death sound as it falls.
class UnitDeadStateMachine final : public engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace battle
