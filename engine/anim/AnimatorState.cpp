/*
 * Builds animator states and gives out their transitions, each allocated on its own so that a
 * returned reference survives later growth of the list.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/anim/Animator.h"

namespace engine {

AnimatorState::AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : _name(std::move(name)), _nameHash(Animator::StringToHash(_name)), _clip(std::move(clip))
{
}

AnimatorTransition& AnimatorState::AddTransition(AnimatorState& destination)
{
    _transitions.push_back(std::make_unique<AnimatorTransition>(destination));
    return *_transitions.back();
}

} // namespace engine
