/*
 * Holds the list of member toggles and carries one toggle's switch-on to the rest. Toggles enter
 * and leave the list by themselves through Register and Unregister, and the on state is read from
 * them each time, not stored here.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup::~ToggleGroup()
{
    // Toggles may outlive the group; a null pointer keeps their destructors from calling
    // Unregister on it.
    for (Toggle* toggle : _toggles)
        toggle->_group = nullptr;
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle)
{
    // A copy: listeners may change the group.
    const auto toggles = _toggles;
    // A listener called for one toggle may remove or destroy a later one in the copy. The search
    // compares pointers only, so a toggle that left is never dereferenced.
    for (Toggle* other : toggles)
        if (other != &toggle && std::find(_toggles.begin(), _toggles.end(), other) != _toggles.end())
            other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on), [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff()
{
    // While this is true, Toggle::Set doesn't hold back the last toggle that is on; the group's
    // own setting returns afterwards.
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles)
        toggle->SetIsOn(false);
    _allowSwitchOff = allowed;
}

} // namespace engine
