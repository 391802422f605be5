/*
 * Turns parallel option lists into a title and a scrolled set of reused rows. The choice is held
 * as a value, a text and a picture, not as an index; GetSelectedIndex searches the lists for it
 * whenever the index is needed. Start saves the layout's title, then Reset takes the lists over
 * and measures the row pitch that opening and scrolling depend on. Drag and wheel handlers leave a
 * speed or wheel steps behind, and while the list is open Update turns these into the scroll
 * offset, finds the hovered row and redraws. Taps and SetValue both end in SetSelectedIndex, which
 * rewrites the choice and the title.
 */
#include "ui/widgets/ListBox.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ListBoxEventCatcher.h"

namespace scene::ui {
namespace {

using vorlApp::core::Debug;

// Null when the object or the child is missing, so a layout may leave out "Text" or "Image" and
// the callers skip that part.
template<class C>
C* ChildComponent(engine::GameObject* object, const char* child)
{
    if (!object)
        return nullptr;
    engine::Transform* found = object->GetTransform().Find(child);
    return found ? found->GetComponent<C>() : nullptr;
}

// The cast gives null for an object whose transform is not a RectTransform; callers test for that
// as for a missing object.
engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object ? dynamic_cast<engine::RectTransform*>(&object->GetTransform()) : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

// Each parallel list is tested on its own, because one may be empty while another has entries; -1,
// the index for no choice, is outside every list.
template<class T>
bool Inside(const std::vector<T>& items, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

} // namespace

void ListBox::SetOptions(std::vector<int> ints, std::vector<std::string> strings, std::vector<SpritePtr> sprites)
{
    CloseListBox();
    // An empty list passes both length checks below, as options may lack that part: 3 texts
    // without pictures give 3 options, while 3 texts with 2 pictures are refused.
    _nrOfOptions = static_cast<int>(!ints.empty() ? ints.size() : !strings.empty() ? strings.size() : sprites.size());
    if (!strings.empty() && static_cast<int>(strings.size()) != _nrOfOptions) {
        Debug::LogWarning(fmt::format("Length of string array({}) not equal to nr of options({})", strings.size(), _nrOfOptions));
        return;
    }
    if (!sprites.empty() && static_cast<int>(sprites.size()) != _nrOfOptions) {
        Debug::LogWarning(fmt::format("Length of sprite array({}) not equal to nr of options({})", sprites.size(), _nrOfOptions));
        return;
    }
    StoreOptions(std::move(ints), std::move(strings), std::move(sprites));
}

void ListBox::SetOptions(std::vector<SpritePtr> sprites)
{
    SetOptions({}, {}, std::move(sprites));
}

void ListBox::SetOptions(std::vector<std::string> strings)
{
    SetOptions({}, std::move(strings), {});
}

void ListBox::SetOptions(std::vector<int> ints)
{
    if (ints.empty())
        return;
    // The texts must be made before the values are moved into the call below.
    std::vector<std::string> strings;
    strings.reserve(ints.size());
    for (int value : ints)
        strings.push_back(std::to_string(value));
    SetOptions(std::move(ints), std::move(strings), {});
}

void ListBox::SetOptions(std::vector<int> ints, std::vector<SpritePtr> sprites)
{
    SetOptions(std::move(ints), {}, std::move(sprites));
}

void ListBox::SetOptions(std::vector<int> ints, std::vector<std::string> strings)
{
    SetOptions(std::move(ints), std::move(strings), {});
}

void ListBox::SetOptions(std::vector<std::string> strings, std::vector<SpritePtr> sprites)
{
    SetOptions({}, std::move(strings), std::move(sprites));
}

// Reset passes the member lists themselves to SetOptions. The by-value parameters are copies by
// then, so no list is overwritten while it is still being read.
void ListBox::StoreOptions(std::vector<int> ints, std::vector<std::string> strings, std::vector<SpritePtr> sprites)
{
    optionInts = std::move(ints);
    optionStrings = std::move(strings);
    optionSprites = std::move(sprites);
}

void ListBox::SetSelectedIndex(int idx)
{
    // Must be read before the three value fields change, since the index is derived from them.
    const int previous = GetSelectedIndex();
    valueInt = Inside(optionInts, idx) ? optionInts[static_cast<std::size_t>(idx)] : 0;
    valueString = Inside(optionStrings, idx) ? std::optional(optionStrings[static_cast<std::size_t>(idx)]) : std::nullopt;
    valueSprite = Inside(optionSprites, idx) ? optionSprites[static_cast<std::size_t>(idx)] : nullptr;

    // Text and picture fall back separately: an option with only a picture keeps the default title
    // beside its own picture.
    std::optional<std::string> title = _defaultTitle;
    SpritePtr sprite = _defaultSprite;
    if (changeTitleToSelectedOption) {
        if (valueString)
            title = valueString;
        if (valueSprite)
            sprite = valueSprite;
    }
    if (auto* text = ChildComponent<engine::Text>(closedListBox.Get(), "Text")) {
        text->SetText(title.value_or(""));
        text->SetEnabled(title.has_value());
    }
    if (auto* image = ChildComponent<engine::Image>(closedListBox.Get(), "Image")) {
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
    if (idx != previous && onValueChanged)
        onValueChanged(*this);
}

int ListBox::GetSelectedIndex() const
{
    auto first = [](const auto& items, const auto& value) {
        auto found = std::find(items.begin(), items.end(), value);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    };
    // Each later search runs only if the earlier ones found nothing. With values {0, 3} and texts
    // {"a", "b"}, choosing option 0 stores value 0, which is skipped, and "a" then finds index 0.
    int found = -1;
    if (valueInt > 0)
        found = first(optionInts, valueInt);
    if (found < 0 && valueString && !valueString->empty())
        found = first(optionStrings, *valueString);
    if (found < 0 && valueSprite)
        found = first(optionSprites, valueSprite);
    return found;
}

void ListBox::SetValue(int value)
{
    valueInt = value;
    // Searching backwards gives the last match. For {5, 7, 5} and value 5 the reverse iterator
    // stands 3 steps before rend, and 3 - 1 is index 2.
    auto last = std::find(optionInts.rbegin(), optionInts.rend(), value);
    ChooseLastMatch(last == optionInts.rend() ? -1 : static_cast<int>(optionInts.rend() - last) - 1);
}

void ListBox::SetValue(const std::string& value)
{
    valueString = value;
    auto last = std::find(optionStrings.rbegin(), optionStrings.rend(), value);
    ChooseLastMatch(last == optionStrings.rend() ? -1 : static_cast<int>(optionStrings.rend() - last) - 1);
}

void ListBox::SetValue(const SpritePtr& value)
{
    valueSprite = value;
    auto last = std::find(optionSprites.rbegin(), optionSprites.rend(), value);
    ChooseLastMatch(last == optionSprites.rend() ? -1 : static_cast<int>(optionSprites.rend() - last) - 1);
}

void ListBox::ChooseLastMatch(int found)
{
    // With no options at all, index 0 is outside the lists too, and SetSelectedIndex leaves the
    // choice empty.
    SetSelectedIndex(found < 0 ? 0 : found);
}

void ListBox::CloseListBox()
{
    if (!alwaysOpen)
        SetOpen(false);
}

void ListBox::SetOpen(bool open)
{
    // Opening twice would create a second set of rows. This also makes a late delayed close
    // harmless when the list has closed in the meantime.
    if (open == _isOpen)
        return;
    SetActive(closedListBox, !open);
    SetActive(openedListBox, open);
    // Closing destroys the rows but keeps _yScroll, so the list opens again at the same offset.
    if (!open) {
        _isOpen = false;
        ClearAllOptions();
        engine::Log::Info("list box: closes");
        return;
    }
    _scrollAreaHeight = static_cast<float>(_nrOfOptions) * _optionDistance;
    // The extra row fills the gap that appears when the first row is partly scrolled out: a height
    // of 200 with a pitch of 50 gives 4 + 1 = 5 rows. Without a pitch the division is avoided by a
    // fixed count.
    _nrOfVisibleOptions = _optionDistance > 0 ? static_cast<int>(std::ceil(_openedSize.y / _optionDistance)) + 1 : ROWS_WITHOUT_PITCH;
    engine::GameObject* area = scrollableArea.Get();
    // Pivot and anchors at the area's top left corner are what Place relies on: its offsets count
    // from that corner, with negative y going down.
    auto place = [area](engine::GameObject* row) {
        engine::RectTransform* rect = RectOf(row);
        if (!rect || !area)
            return;
        rect->SetParent(&area->GetTransform(), false);
        rect->SetLocalScale(engine::Vector3::ONE);
        rect->SetPivot({0, 1});
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetLocalRotation(engine::Quaternion::IDENTITY);
        engine::Vector3 position = rect->LocalPosition();
        position.z = 0;
        rect->SetLocalPosition(position);
    };
    if (optionPrefab) {
        for (int i = 0; i < _nrOfVisibleOptions; ++i) {
            engine::GameObject& row = engine::Object::Instantiate(optionPrefab, area);
            if (auto* catcher = row.GetComponent<ListBoxEventCatcher>())
                catcher->listBox = this;
            place(&row);
            row.SetActive(true);
            _options.emplace_back(row);
        }
    }
    place(highlightedOption.Get());
    place(hoverOption.Get());
    // Must be set before ShowOptions, which does nothing while the list is closed.
    _isOpen = true;
    ShowOptions();
    engine::Log::Info("list box: opens with " + std::to_string(_nrOfOptions) + " options");
}

void ListBox::Reset()
{
    SetOptions(optionInts, optionStrings, optionSprites);
    if (engine::RectTransform* area = RectOf(scrollableArea.Get()))
        _openedSize = area->Size();
    engine::RectTransform* row = RectOf(optionTemplate.Get());
    if (row)
        _optionSize = row->Size();
    // The pitch is the distance between the two top edges: tops at 0 and -50 give 50. It relies on
    // the highlighted row still standing where the layout put it, because ShowOptions moves that
    // object to the chosen row.
    if (engine::RectTransform* highlighted = RectOf(highlightedOption.Get()); row && highlighted)
        _optionDistance = std::fabs(row->OffsetMax().y - highlighted->OffsetMax().y);
    _yScroll = 0;
    SetActive(highlightedOption, false);
    SetActive(optionTemplate, false);
    SetSelectedIndex(-1);
}

void ListBox::ShowOptions()
{
    if (!_isOpen)
        return;
    // Both are hidden first because the hovered or chosen option may have scrolled out of view;
    // the loop shows them again only where a row stands for that option.
    SetActive(hoverOption, false);
    SetActive(highlightedOption, false);
    const int chosen = GetSelectedIndex();
    // Without a pitch every row stands at the top.
    _scrollIndexOffset = _optionDistance > 0 ? static_cast<int>(std::floor(std::max(_yScroll / _optionDistance, 0.0f))) : 0;
    // Top edge of the first row. With a pitch of 50 and _yScroll 120 the index offset is 2 and y
    // is 20, so row 2 reaches 20 above the area and the next starts at -30. A negative _yScroll of
    // -10 keeps offset 0 and moves all rows 10 down.
    float y = _yScroll - static_cast<float>(_scrollIndexOffset) * _optionDistance;
    for (std::size_t i = 0; i < _options.size(); ++i, y -= _optionDistance) {
        engine::GameObject* row = _options[i].Get();
        if (!row)
            continue;
        const int option = static_cast<int>(i) + _scrollIndexOffset;
        engine::GameObject* drawn = row;
        // Tested before the chosen option, so the highlight wins when an option is both hovered
        // and chosen.
        if (option == _hoverIndex && hoverOption)
            drawn = hoverOption.Get();
        if (option == chosen && highlightedOption)
            drawn = highlightedOption.Get();
        // A row that another object is drawn for only turns invisible: it stays in its place on
        // top and goes on catching the pointer, so a drag that began on it (the hover row comes
        // the frame after the press) keeps reaching the list.
        Place(*row, y);
        Fill(*row, option);
        row->SetActive(true);
        if (auto* group = row->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(drawn == row ? 1.0f : 0.0f);
        if (drawn != row) {
            drawn->SetActive(true);
            Place(*drawn, y);
            Fill(*drawn, option);
        }
    }
}

// y is the row's top edge and the bottom lies one row height lower: y = -30 with height 50 spans
// -30 to -80. The width is the scrollable area's.
void ListBox::Place(engine::GameObject& row, float y) const
{
    engine::RectTransform* rect = RectOf(&row);
    if (!rect)
        return;
    rect->SetOffsetMin({0, y - _optionSize.y});
    rect->SetOffsetMax({_openedSize.x, y});
    engine::Vector3 position = rect->LocalPosition();
    position.z = 0;
    rect->SetLocalPosition(position);
    rect->SetLocalRotation(engine::Quaternion::IDENTITY);
}

// Rows are reused for other options, so the enabled state is set both ways each time. A row past
// the last option stays active but shows neither text nor picture.
void ListBox::Fill(engine::GameObject& row, int option) const
{
    if (auto* text = ChildComponent<engine::Text>(&row, "Text")) {
        const bool shown = Inside(optionStrings, option);
        if (shown)
            text->SetText(optionStrings[static_cast<std::size_t>(option)]);
        text->SetEnabled(shown);
    }
    if (auto* image = ChildComponent<engine::Image>(&row, "Image")) {
        const bool shown = Inside(optionSprites, option);
        if (shown)
            image->SetSprite(optionSprites[static_cast<std::size_t>(option)]);
        image->SetEnabled(shown);
    }
}

void ListBox::ClearAllOptions()
{
    for (auto row = _options.rbegin(); row != _options.rend(); ++row)
        engine::Object::Destroy(row->Get());
    _options.clear();
}

// The title and picture must be saved before Reset, which ends in SetSelectedIndex(-1) and writes
// the defaults into the same two components.
void ListBox::Start()
{
    if (auto* text = ChildComponent<engine::Text>(closedListBox.Get(), "Text"))
        _defaultTitle = text->GetText();
    if (auto* image = ChildComponent<engine::Image>(closedListBox.Get(), "Image"))
        _defaultSprite = image->GetSprite();
    if (engine::Scrollbar* bar = scrollbar.Get())
        _scrollbarListener = bar->OnValueChanged().AddListener([this](float value) { OnScrollbarChanged(value); });
    Reset();
}

// The listener captures this, so it must be gone from the scrollbar before the list is.
void ListBox::OnDestroy()
{
    if (engine::Scrollbar* bar = scrollbar.Get())
        bar->OnValueChanged().RemoveListener(_scrollbarListener);
}

void ListBox::Update()
{
    if (_isOpen)
        Move(static_cast<float>(engine::Runtime::Current().DeltaTime()));
    // Cleared even while closed, so that wheel steps collected then do not turn the list once it
    // opens.
    _wheel = 0;
    if (alwaysOpen && !_isOpen)
        OpenListBox();
    if (!_isOpen)
        return;
    // The largest offset within bounds: 10 rows of 50 in an area of 200 give 500 - 200 = 300. The
    // handle's size is the visible share, here 0.4.
    const float limit = _scrollAreaHeight - _openedSize.y;
    if (engine::Scrollbar* bar = scrollbar.Get()) {
        // Without notifying: the scrollbar's own handler would stop the momentum every frame.
        if (limit > 0)
            bar->SetValueWithoutNotify(_yScroll / limit);
        if (_scrollAreaHeight > 0)
            bar->SetSize(std::clamp(_openedSize.y / _scrollAreaHeight, 0.0f, 1.0f));
    }
    // Without an event system or a selection this is false too, so a list opened from code closes
    // on its next Update unless it holds the selection or is always open.
    if (!alwaysOpen && !SelectionInside()) {
        CloseListBox();
        return;
    }
    // The hit test reads rows as the last ShowOptions placed them, together with the index offset
    // of that same pass; the hover index is then ready for the redraw below.
    OnPointerMoved(engine::Input::MousePosition());
    ShowOptions();
}

void ListBox::Move(float dt)
{
    // _mouseScroll is a speed, kept apart from the drag momentum: one wheel step at
    // scrollWheelSpeed 10 adds 10 units per second, which fades out below.
    if (_hoverIndex >= 0)
        _mouseScroll += _wheel * scrollWheelSpeed;
    _yScroll += _mouseScroll * dt;
    _yScrollSpeed = std::clamp(_yScrollSpeed, -MAX_SCROLL_SPEED, MAX_SCROLL_SPEED);
    _yScroll += _yScrollSpeed * dt;

    if (_yScroll < 0) {
        // At 0.02 s a frame, an overshoot of 8 is pulled back by sqrt(8 * 50 * 0.02), about 2.8.
        // Below an overshoot of 1 the pull exceeds the distance, which brings the list just
        // inside.
        _yScroll += std::sqrt(-_yScroll * SPRING * dt);
        // Momentum still heading outwards after release is braked four times as hard: at 0.02 s it
        // keeps 92% a frame instead of 98%.
        _yScrollSpeed *= _yScrollSpeed < 0 && !_isDragging ? 1 - 4 * dt : 1 - dt;
    }
    // For a list shorter than its area the limit is below 0 and both springs pull.
    const float limit = _scrollAreaHeight - _openedSize.y;
    if (_yScroll > limit) {
        _yScroll -= std::sqrt((_yScroll - limit) * SPRING * dt);
        _yScrollSpeed *= _yScrollSpeed > 0 && !_isDragging ? 1 - 4 * dt : 1 - dt;
    }
    // Friction only ever shrinks the speed by a fraction, so the cut-off at 0.5 is what brings the
    // list to a full stop.
    _yScrollSpeed *= 1 - 0.5f * dt;
    if (std::fabs(_yScrollSpeed) < 0.5f)
        _yScrollSpeed = 0;
    _mouseScroll = engine::Mathf::Lerp(_mouseScroll, 0, 2 * dt);
    if (std::fabs(_mouseScroll) < 0.5f)
        _mouseScroll = 0;
}

bool ListBox::SelectionInside() const
{
    engine::EventSystem* events = engine::EventSystem::Current();
    const engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected)
        return false;
    const engine::Scrollbar* bar = scrollbar.Get();
    // Only these exact objects count; a selected child of one of them does not keep the list open.
    return selected == &GetGameObject() || selected == scrollableArea.Get() || (bar && selected == &bar->GetGameObject());
}

int ListBox::RowAt(engine::Vector2 position) const
{
    int found = -1;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        engine::RectTransform* rect = RectOf(_options[i].Get());
        // Rows drawn by the hover or highlighted object still count, as they stay active in their
        // place and are only transparent.
        if (rect && rect->ContainsScreenPoint(position))
            found = static_cast<int>(i) + _scrollIndexOffset;
    }
    return found;
}

void ListBox::OnPointerMoved(engine::Vector2 position)
{
    _hoverIndex = RowAt(position);
}

void ListBox::OnPointerDown(engine::PointerEventData& eventData)
{
    // Both times start here: the first OnDrag measures its speed from the press, and OnPointerUp
    // measures the length of the press.
    _lastPointerEventTime = _pointerDownTime = Now();
    _pointerDownPosition = eventData.position;
    // The list stays open while it holds the selection.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        events->SetSelectedGameObject(&GetGameObject());
}

void ListBox::OnPointerUp(engine::PointerEventData& eventData)
{
    // Both limits must hold. By default a press of 0.2 s that moved 3 units is a click; one that
    // moved 8 units, or lasted 0.5 s, is not.
    if (Now() - _pointerDownTime < minClickTime && (eventData.position - _pointerDownPosition).Magnitude() < minClickMovement)
        OnPointerClick(eventData);
}

void ListBox::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!_isOpen) {
        OpenListBox();
        return;
    }
    if (const int row = RowAt(eventData.position); row >= 0)
        SetSelectedIndex(row);
    // Shows the highlight on the new choice at once, so the player sees it during the delay before
    // the list closes. A tap that hits no row closes the list too, with the choice unchanged.
    ShowOptions();
    Invoke(CLOSE_DELAY, [this] { CloseListBox(); });
}

void ListBox::OnBeginDrag(engine::PointerEventData&)
{
    // Move brakes outward momentum less while this is set.
    _isDragging = true;
}

void ListBox::OnDrag(engine::PointerEventData& eventData)
{
    const double now = Now();
    // Events with the same time stamp are skipped to avoid dividing by 0. Averaging with the old
    // speed smooths jitter: from rest, 10 units in 0.02 s measure 500 and give 250. The drag moves
    // nothing itself; Move applies the speed.
    if (now - _lastPointerEventTime > 0)
        _yScrollSpeed = (_yScrollSpeed + eventData.delta.y / static_cast<float>(now - _lastPointerEventTime)) * 0.5f;
    _lastPointerEventTime = now;
}

void ListBox::OnEndDrag(engine::PointerEventData&)
{
    _isDragging = false;
}

void ListBox::OnScroll(engine::PointerEventData& eventData)
{
    // Added up, as several wheel events may arrive before Update uses and clears them.
    _wheel += eventData.scrollDelta.y;
}

void ListBox::OnScrollbarChanged(float value)
{
    _yScrollSpeed = 0;
    // The inverse of the value Update writes to the scrollbar: with a height of 500 in an area of
    // 200, a value of 0.5 gives offset 150. Momentum is dropped first so the list stays where the
    // handle puts it.
    _yScroll = (_scrollAreaHeight - _openedSize.y) * value;
}

double ListBox::Now()
{
    return engine::Runtime::Current().TimeSinceStart();
}

} // namespace scene::ui
