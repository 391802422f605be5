/*
 * On entry to the state, asks the UnitController on the animator's object, if there is one, for
 * its death sound.
 */
#include "battle/UnitDeadStateMachine.h"

#include "battle/UnitController.h"
#include "engine/anim/Animator.h"

namespace battle {

void UnitDeadStateMachine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    if (auto* unit = animator.GetComponent<UnitController>())
        unit->DeadSoundStart();
}

} // namespace battle
