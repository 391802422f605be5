#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff off, the one that is on cannot be
// switched off by clicking it.
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off (with their value-changed listeners), where switching off is allowed.
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // toggle was switched on: the others go off.
    void NotifyToggleOn(Toggle& toggle);

    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace engine
