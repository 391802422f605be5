#pragma once

#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it (within its group, see ToggleGroup); its graphic (a check
// mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    // Calls the value-changed listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    WeakRef<Graphic> _graphic;
    ToggleGroup* _group = nullptr;
    UiEvent<bool> _onValueChanged{"toggle value changed"};
};

} // namespace engine
