/*
 * Turns input events into calls on UI handlers. A pointer event first records the position and
 * raycasts there, and the hit then drives hover, press, drag and release. What a press decides
 * (its press, click and drag targets) stays in that pointer's data for the later move and up
 * events, so Press has to run before ProcessDrag or Release finds a target. Handlers may change
 * the tree, so targets are kept as weak references and read again after handlers ran. Keys and
 * text skip the raycast and go to the selected object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {

namespace {

// Two presses on the same object this close together count as a double click.
constexpr double DOUBLE_CLICK_SECONDS = 0.3;

// Finds the deepest object that is an ancestor of both, where an object counts as its own
// ancestor. Null when either is null or they share no root; the walks in ProcessHover then run up
// to the top of the tree.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

std::vector<EventSystem*>& EventSystem::Enabled()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

EventSystem::~EventSystem()
{
    // Repeats the erase of OnDisable, so that Current cannot return a destroyed system; erasing an
    // absent entry does nothing.
    std::erase(Enabled(), this);
}

EventSystem* EventSystem::Current()
{
    auto& systems = Enabled();
    return systems.empty() ? nullptr : systems.back();
}

double EventSystem::Now()
{
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime the clock stands at 0, so the time between two presses is 0 as well.
    return runtime ? runtime->RealtimeSinceStartup() : 0;
}

void EventSystem::OnEnable()
{
    Enabled().push_back(this);
    _inputSubscription = Input::Events().Subscribe([this](const InputEvent& event) { Process(event); });
}

void EventSystem::OnDisable()
{
    // Input stops first, so that no event builds up pointer state while it is being released. The
    // selection is kept.
    _inputSubscription.Reset();
    std::erase(Enabled(), this);
    ReleaseAllPointers();
}

void EventSystem::Update()
{
    DropLostPointers();
}

void EventSystem::ReleaseAllPointers()
{
    // A caller of GetPointerData may still share this data after the map lets go of it, so its
    // targets are cleared too.
    for (auto& [id, data] : _pointers)
        Forget(*data);
    _pointers.clear();
}

// Drops the press, drag and click targets without calling handlers. The hover and the last press
// with its time and count stay, so a double click can still be counted after it.
void EventSystem::Forget(PointerEventData& data)
{
    data.pointerDrag.Reset();
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.eligibleForClick = false;
}

void EventSystem::DropLostPointers()
{
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        PointerEventData& data = *it->second;
        const bool pressed = data.pointerPress || data.pointerDrag || data.eligibleForClick;
        if (pressed && !Input::IsPointerDown(it->first))
            Forget(data);
        // A finger's entry goes when the finger is no longer down, while the mouse keeps its entry
        // for hovering. Erase returns the next iterator, so only the other branch advances.
        if (data.IsTouch() && !Input::IsPointerDown(it->first))
            it = _pointers.erase(it);
        else
            ++it;
    }
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto data = GetPointerData(pointerId);
    // A 3D hit fills the same raycast field, so the kind has to be checked as well.
    return data && data->pointerCurrentRaycast.kind == RaycastResult::Kind::Ui && data->pointerCurrentRaycast.IsValid();
}

std::shared_ptr<PointerEventData> EventSystem::DataFor(int pointerId)
{
    // For a new id the map inserts a null pointer, which is filled in below.
    auto& data = _pointers[pointerId];
    if (!data) {
        data = std::make_shared<PointerEventData>();
        data->pointerId = pointerId;
    }
    return data;
}

// Appends to results without clearing them. UI hits go in first, then the hits of each world
// raycaster in the order of Sorted; distances are not compared between raycasters here.
void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results)
{
    Runtime* runtime = Runtime::TryCurrent();
    const std::int64_t frame = runtime ? runtime->FrameCount() : -1;
    // Several raycasts in frame 7 share one layout pass, and the first one in frame 8 runs it
    // again. Without a runtime the frame is -1 and each call runs it.
    if (frame != _canvasUpdateFrame || frame < 0) {
        // What was changed since the last layout (later in the last frame) is placed first, once a
        // frame.
        _canvasUpdateFrame = frame;
        Canvas::UpdateAllCanvases();
    }
    for (const Canvas* canvas : Canvas::ActiveCanvasesTopFirst())
        canvas->Raycast(screenPosition, results);
    std::vector<WorldHit> hits;
    for (IWorldRaycaster* raycaster : WorldRaycasters::Sorted()) {
        hits.clear();
        try {
            raycaster->RaycastAll(screenPosition, hits);
        } catch (...) {
            // A raycaster that throws loses its own hits for this call, and the remaining ones
            // still run.
            LogCurrentException("a world raycast");
            continue;
        }
        for (const WorldHit& hit : hits) {
            if (!hit.gameObject)
                continue;
            RaycastResult result;
            result.gameObject = WeakRef<GameObject>(hit.gameObject);
            result.kind = RaycastResult::Kind::World;
            result.distance = hit.distance;
            result.worldPosition = hit.point;
            result.screenPosition = screenPosition;
            result.raycaster = raycaster;
            results.push_back(std::move(result));
        }
    }
}

void EventSystem::UpdateRaycast(PointerEventData& data)
{
    std::vector<RaycastResult> results;
    RaycastAll(data.position, results);
    // The first entry is the topmost UI hit, or the first world hit when no UI was hit; an empty
    // result clears the old hit.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process(const InputEvent& event)
{
    switch (event.type) {
    case InputEventType::PointerDown:
        OnPointerDown(event);
        break;
    case InputEventType::PointerMove:
        OnPointerMove(event);
        break;
    case InputEventType::PointerUp:
        OnPointerUp(event);
        break;
    case InputEventType::Scroll:
        OnScroll(event);
        break;
    case InputEventType::KeyDown:
    case InputEventType::TextInput:
        OnKeyboard(event);
        break;
    case InputEventType::KeyUp:
        break;
    }
}

void EventSystem::OnPointerDown(const InputEvent& event)
{
    auto data = DataFor(event.pointerId);
    // A press that was never released (its up event lost) is forgotten, without events.
    Forget(*data);
    // Hover handlers see this movement, but Press sets the delta back to zero before the down
    // handlers run.
    data->delta = event.position - data->position;
    data->position = event.position;
    UpdateRaycast(*data);
    ProcessHover(*data, data->pointerCurrentRaycast.Object());
    Press(*data);
}

void EventSystem::OnPointerMove(const InputEvent& event)
{
    // Ids from 0 up are fingers. A finger without an entry is not being tracked, and a move must
    // not create one for it.
    const bool touch = event.pointerId >= 0;
    if (touch && !_pointers.contains(event.pointerId))
        return;
    // Every mouse button moves with the mouse; the left button's state carries hover and drags
    // of the left button, the others drags of their own.
    auto data = DataFor(event.pointerId);
    data->delta = event.position - data->position;
    data->position = event.position;
    UpdateRaycast(*data);
    ProcessHover(*data, data->pointerCurrentRaycast.Object());
    ProcessDrag(*data);
}

void EventSystem::OnPointerUp(const InputEvent& event)
{
    auto data = DataFor(event.pointerId);
    data->delta = event.position - data->position;
    data->position = event.position;
    UpdateRaycast(*data);
    // Releasing comes before the hover change, so up and click handlers run before any exit. A
    // lifted finger then leaves everything it hovered, and its entry goes; the local shared
    // pointer keeps the data alive until the end.
    Release(*data);
    if (data->IsTouch()) {
        ProcessHover(*data, nullptr);
        _pointers.erase(event.pointerId);
    } else {
        ProcessHover(*data, data->pointerCurrentRaycast.Object());
    }
}

void EventSystem::OnScroll(const InputEvent& event)
{
    // The wheel has no pointer of its own and uses the left button's, which carries the mouse's
    // hover.
    auto data = DataFor(InputEvent::MOUSE_LEFT);
    data->delta = event.position - data->position;
    data->position = event.position;
    UpdateRaycast(*data);
    ProcessHover(*data, data->pointerCurrentRaycast.Object());
    data->scrollDelta = event.scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data->pointerCurrentRaycast.Object(), "OnScroll",
                                                     [&](IScrollHandler& h) { h.OnScroll(*data); });
    // The data outlives this event, so the wheel steps are cleared for the events after it.
    data->scrollDelta = {};
}

void EventSystem::OnKeyboard(const InputEvent& event)
{
    GameObject* selected = _selected.Get();
    if (!selected)
        return;
    if (event.type == InputEventType::TextInput)
        ExecuteEvents::Execute<ITextInputHandler>(selected, "OnTextInput", [&](ITextInputHandler& h) { h.OnTextInput(event.text); });
    else
        ExecuteEvents::Execute<ITextInputHandler>(selected, "OnKeyDown", [&](ITextInputHandler& h) { h.OnKeyDown(event.key); });
}

void EventSystem::Press(PointerEventData& data)
{
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set again at each press and before the handlers run, so a handler can turn it off for this
    // press; the drag then begins at the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.Object();
    // Deselecting comes before the down handlers, so a selection that one of them makes is not
    // undone by this press.
    DeselectIfSelectionChanged(hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, "OnPointerDown",
                                                                              [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // The down handler may have changed the tree.
    hit = data.pointerCurrentRaycast.Object();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (!pressed)
        pressed = clickHandler;
    const double now = Now();
    // The time is taken from the previous press, not the first: presses at 10.0, 10.2 and 10.4
    // count 1, 2, 3, while 10.0, 10.2 and 10.6 count 1, 2, 1.
    if (pressed && data.lastPress.Get() == pressed && now - data.clickTime < DOUBLE_CLICK_SECONDS)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = WeakRef<GameObject>(pressed);
    data.rawPointerPress = WeakRef<GameObject>(hit);
    data.pointerClick = WeakRef<GameObject>(clickHandler);
    // Release clears pointerPress but not this, which is what lets the next press be compared with
    // it.
    data.lastPress = WeakRef<GameObject>(pressed);
    data.pointerDrag = WeakRef<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    if (GameObject* drag = data.PointerDrag())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, "OnInitializePotentialDrag", [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    if (!data.IsPointerMoving() || !data.PointerDrag())
        return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move by (6, 8) gives 36 + 64 =
        // 100 and just begins the drag.
        const bool farEnough = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !farEnough)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.PointerDrag(), "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The begin-drag handler may have refused the drag.
    GameObject* drag = data.PointerDrag();
    if (!drag)
        return;
    // The drag receiver may be an ancestor of the pressed object, such as a list around a button.
    // The button then gets its up event now and loses its click; when both are the same object,
    // the press and its click stay possible.
    if (data.PointerPress() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

// Calls up, click, drop and end drag in that order, and clears the targets only afterwards,
// because the handlers are given this data.
void EventSystem::Release(PointerEventData& data)
{
    ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* hit = data.pointerCurrentRaycast.Object();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* click = data.pointerClick.Get();
    // Handlers are compared, not the objects hit: pressing a button's label and releasing over its
    // icon still clicks when both lead to the same handler.
    if (click && click == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); });
        ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::ProcessHover(PointerEventData& data, GameObject* newEnter)
{
    std::erase_if(data.hovered, [](const WeakRef<GameObject>& h) { return h.Get() == nullptr; });
    GameObject* current = data.PointerEnter();
    if (!newEnter || !current) {
        // A copy is walked because the exit handlers receive data and could change its list
        // meanwhile.
        const auto hovered = data.hovered;
        for (const WeakRef<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), "OnPointerExit", [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (current == newEnter && current)
        return;
    // Ancestors shared by both objects get neither exit nor enter. Moving from A/B/C to A/D exits
    // C and B and enters D, and the hovered list goes from C, B, A to D, A.
    GameObject* root = CommonRoot(current, newEnter);
    for (GameObject* t = current; t && t != root; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, "OnPointerExit", [&](IPointerExitHandler& e) { e.OnPointerExit(data); });
        std::erase_if(data.hovered, [t](const WeakRef<GameObject>& h) { return h.Get() == t; });
    }
    // Exit handlers above still saw the old object here; the enter handlers below see the new one.
    data.pointerEnter = WeakRef<GameObject>(newEnter);
    // Deepest first, so that leaving exits children before their parents.
    std::vector<WeakRef<GameObject>> entered;
    for (GameObject* t = newEnter; t && t != root; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, "OnPointerEnter", [&](IPointerEnterHandler& e) { e.OnPointerEnter(data); });
        entered.emplace_back(t);
    }
    data.hovered.insert(data.hovered.begin(), entered.begin(), entered.end());
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed)
{
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // The press is resolved to its select handler first, so pressing a child of the selected
    // object keeps the selection.
    if (selectHandler != _selected.Get())
        SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    // The flag turns away a selection change made inside OnDeselect or OnSelect, which would
    // otherwise nest in this one.
    if (_selecting || selected == _selected.Get())
        return;
    _selecting = true;
    GameObject* previous = _selected.Get();
    ExecuteEvents::Execute<IDeselectHandler>(previous, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    // Set between the two calls: OnDeselect still finds the previous object as selected, OnSelect
    // already the new one.
    _selected = WeakRef<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

} // namespace engine
