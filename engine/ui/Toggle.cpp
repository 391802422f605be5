/*
 * Keeps a toggle's value, its group and its graphic in step. Clicks and both setters end in Set,
 * which may refuse the change, then stores it, has the group switch the others off, updates the
 * graphic and last calls the listeners. Toggle and group hold plain pointers to each other, so
 * each clears the other's when destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle()
{
    if (_group)
        _group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaving the old group comes first, so a toggle is listed in one group at a time. One that is
    // already on switches the new group's others off.
    if (_group)
        _group->Unregister(*this);
    _group = group;
    if (_group) {
        _group->Register(*this);
        if (_isOn)
            _group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = WeakRef<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    if (on == _isOn)
        return;
    // The one toggle that is on in a group that needs one stays on.
    if (!on && _group && !_group->AllowSwitchOff() && _group->AnyTogglesOn() && _group->ActiveToggles().size() == 1 &&
        IsActiveAndEnabled())
        return;
    // Stored before the group is told: when B replaces A, ActiveToggles then counts 2, so the
    // guard above lets A go off.
    _isOn = on;
    // The others go off through SetIsOn, so their listeners are called even when notify is false
    // here.
    if (_isOn && _group)
        _group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify)
        _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic()
{
    // The weak reference gives null once the graphic is gone; a duration of 0 shows or hides it at
    // once.
    if (Graphic* graphic = _graphic.Get())
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (!TakesPointer(eventData))
        return;
    SetIsOn(!_isOn);
}

} // namespace engine
