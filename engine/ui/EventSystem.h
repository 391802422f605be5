#pragma once

#include "engine/event/Subscription.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

// Turns the input events of engine::Input (mouse, fingers, wheel, keys, text) into the pointer
// events of the handlers in EventHandlers.h, and keeps the selected object. While enabled it
// handles the events the runtime hands out in its input phase.
//
// Routing: a pointer goes to the topmost UI graphic under it (canvases by sort order, then
// hierarchy order, graphics that take pointers and are not let through by a canvas group, inside
// their masks); when no UI graphic is under it, to the 3D objects that the registered world
// raycasters find, nearest first. Handlers are looked up from the object hit towards the root.
// A press becomes a click when it is released over the same click handler and no drag took it;
// a drag begins once the pointer moved pixelDragThreshold pixels from its press.
class EventSystem : public Component {
public:
    ~EventSystem() override;

    // The enabled event system enabled last, or null.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the previous object and selects this one (null selects nothing); nothing happens
    // while a selection change is under way or when it is already selected.
    void SetSelectedGameObject(GameObject* selected);
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every object under the screen position: UI hits topmost first, then 3D hits.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
    // The tracked state of a pointer (a finger's only while it is down), or null.
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;
    // True when the pointer's last raycast found a UI graphic.
    bool IsPointerOverGameObject(int pointerId = InputEvent::MOUSE_LEFT) const;

    // Handles one input event now (the input subscription calls it).
    void Process(const InputEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<PointerEventData> DataFor(int pointerId);
    void UpdateRaycast(PointerEventData& data);
    void OnPointerDown(const InputEvent& event);
    void OnPointerMove(const InputEvent& event);
    void OnPointerUp(const InputEvent& event);
    void OnScroll(const InputEvent& event);
    void OnKeyboard(const InputEvent& event);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessHover(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed);
    // Pointers that the input forgot (a window that lost its focus) lose their press and drag
    // without further events.
    void DropLostPointers();
    static void Forget(PointerEventData& data);
    void ReleaseAllPointers();
    static double Now();

    static std::vector<EventSystem*>& Enabled();

    Subscription _inputSubscription;
    std::map<int, std::shared_ptr<PointerEventData>> _pointers;
    WeakRef<GameObject> _selected;
    bool _selecting = false;
    int _pixelDragThreshold = 10;
    std::int64_t _canvasUpdateFrame = -1;
};

} // namespace engine
