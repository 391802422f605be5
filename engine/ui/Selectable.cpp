/*
 * Reduces pointer, press, selection and interactability flags to one state and tints the target
 * graphic by it. The event handlers only change a flag and call ApplyState, which works the state
 * out again from all the flags. The canvas groups' answer is cached for the tint and refreshed by
 * OnEnable and Update, while IsInteractable asks the groups directly, so input does not depend on
 * the cache.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ChangeStamps.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// A target set before Awake is kept, even a null one, because the flag is tested and not the
// pointer.
void Selectable::Awake()
{
    if (!_targetSet)
        _targetGraphic = WeakRef<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable()
{
    _groupsAllowInteraction = CanvasGroup::Combined(GetGameObject()).interactable;
    _groupsCheckedAt = ChangeStamps::Now();
    ApplyState(true);
}

// Clears the flags so that a control enabled again does not start out highlighted, pressed or
// selected.
void Selectable::OnDisable()
{
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    ApplyState(true);
}

void Selectable::Update()
{
    // What the groups above decide changes only with a group's flags or the hierarchy.
    if (ChangeStamps::StructureChangedAt() <= _groupsCheckedAt && CanvasGroup::InteractionChangedAt() <= _groupsCheckedAt)
        return;
    // Stored even when the answer turns out the same, so later updates return early until the next
    // change.
    _groupsCheckedAt = ChangeStamps::Now();
    const bool allowed = CanvasGroup::Combined(GetGameObject()).interactable;
    if (allowed != _groupsAllowInteraction) {
        _groupsAllowInteraction = allowed;
        ApplyState(false);
    }
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
        return;
    _interactable = interactable;
    if (!interactable) {
        // Forgets the press, so switching the control back on does not show it pressed.
        _pointerDown = false;
        // The selection is cleared only if this object holds it; another object's selection is
        // left alone.
        if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetGameObject())
            system->SetSelectedGameObject(nullptr);
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::Combined(GetGameObject()).interactable;
}

void Selectable::SetTransition(Transition transition)
{
    _transition = transition;
    ApplyState(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    ApplyState(true);
}

Graphic* Selectable::TargetGraphic() const
{
    return _targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic = WeakRef<Graphic>(graphic);
    _targetSet = true;
    ApplyState(true);
}

// The order of the tests is the priority. A selected control with the pointer over it shows
// Selected, not Highlighted, and Disabled hides everything else.
Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    if (!_interactable || !_groupsAllowInteraction)
        return SelectionState::Disabled;
    // A press counts only while the pointer is inside: sliding off with the button held drops the
    // pressed look, and coming back restores it.
    if (IsPressed())
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Without a target or with Transition::None nothing is touched, so a tint applied earlier stays.
void Selectable::ApplyState(bool instant)
{
    const SelectionState state = CurrentSelectionState();
    Graphic* target = _targetGraphic.Get();
    if (!target || _transition != Transition::ColorTint)
        return;
    Color tint = _colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = _colors.disabledColor;
        break;
    }
    target->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration, true, true);
}

bool Selectable::TakesPointer(const PointerEventData& eventData) const
{
    return eventData.Button() == PointerButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::Select()
{
    if (EventSystem* system = EventSystem::Current())
        system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button() != PointerButton::Left)
        return;
    // Only an interactable control takes the selection, but the press is recorded either way.
    // CurrentSelectionState tests Disabled first, so the press shows only if the control becomes
    // interactable while still held.
    if (IsInteractable())
        Select();
    _pointerDown = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // Releasing another button must not end a press held with the left one.
    if (eventData.Button() != PointerButton::Left)
        return;
    _pointerDown = false;
    ApplyState(false);
}

void Selectable::OnSelect()
{
    _hasSelection = true;
    ApplyState(false);
}

void Selectable::OnDeselect()
{
    _hasSelection = false;
    ApplyState(false);
}

} // namespace engine
