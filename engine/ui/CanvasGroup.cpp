/*
 * Folds the enabled groups found on an object and its ancestors into one effect, while the setters
 * that affect interaction take a stamp in a counter shared by all groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ChangeStamps.h"
#include "engine/scene/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    // Setting the same value again takes no stamp, so InteractionChangedAt moves only on a real
    // change.
    if (interactable != _interactable)
        _interactionChangedAt = ChangeStamps::Next();
    _interactable = interactable;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore)
{
    if (ignore != _ignoreParentGroups)
        _interactionChangedAt = ChangeStamps::Next();
    _ignoreParentGroups = ignore;
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object)
{
    Effect effect;
    for (const GameObject* current = &object; current; current = current->Parent()) {
        bool stop = false;
        // Asked every frame by every selectable, for each of its ancestors.
        current->VisitComponents<CanvasGroup>([&](const CanvasGroup& group) {
            if (!group.Enabled())
                return;
            effect.alpha *= group._alpha;
            effect.interactable = effect.interactable && group._interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group._blocksRaycasts;
            // The walk ends only after this object is done, so its own groups still count: alphas
            // 0.5 and 0.5 give 0.25.
            stop = stop || group._ignoreParentGroups;
        });
        if (stop)
            break;
    }
    return effect;
}

} // namespace engine
