#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>

namespace engine {

class Graphic;

// A control the player can press or not. Buttons and the widgets made of them derive from it;
// code that must keep the player from pressing twice (a request in flight) switches it off. A
// control is interactable when its own flag is on and no canvas group above it says otherwise.
//
// With the colour-tint transition its target graphic (the graphic on its object unless set) is
// tinted by state: normal, highlighted (pointer over it), pressed, selected, disabled.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectionState CurrentSelectionState() const;

    // Selects the object in the current event system.
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above.
    void Update() override;
    bool IsPressed() const { return IsActiveAndEnabled() && _pointerDown && _pointerInside; }
    // A left button or a finger on a control that is active and interactable.
    bool TakesPointer(const PointerEventData& eventData) const;
    // Brings the target's tint in line with the state; instant skips the fade.
    void ApplyState(bool instant);

private:
    bool _interactable = true;
    bool _groupsAllowInteraction = true;
    // The stamp (ChangeStamps) _groupsAllowInteraction was found at; 0 before.
    std::uint64_t _groupsCheckedAt = 0;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    WeakRef<Graphic> _targetGraphic;
    bool _targetSet = false;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

} // namespace engine
