#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Scrollbar;
} // namespace engine

namespace scene::ui {

// A drop-down choice made for touch. Closed, it shows the chosen option's text and picture (the
// title); tapped, it opens a list of rows that the player drags with momentum, with a spring at
// both ends, turns with the wheel and taps to choose. The options are parallel lists of values,
// texts and pictures; the choice is reported through onValueChanged.
//
// While open only as many rows exist as fill the visible area plus one: they are moved and given
// new texts and pictures as the list scrolls, and destroyed when it closes. The list stays open
// while it, its scrollable area or its scrollbar holds the event system's selection (a press on it
// or on a row selects it); a press anywhere else closes it, as does a choice, 0.3 s later.
class ListBox : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IScrollHandler {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using ValueChangedMethod = std::function<void(ListBox&)>;

    static constexpr float MAX_SCROLL_SPEED = 750;
    // The springs at the ends pull by the square root of the overshoot times this, per second.
    static constexpr float SPRING = 50;
    static constexpr double CLOSE_DELAY = 0.3;
    static constexpr int ROWS_WITHOUT_PITCH = 5;

    // The options as the layout gives them; Reset takes them over.
    std::vector<int> optionInts;
    std::vector<std::string> optionStrings;
    std::vector<SpritePtr> optionSprites;
    // Set in the layout (the builder wires them). The closed view's children "Text" and "Image"
    // show the title; the template's rectangle is a row's, and rows are made from optionPrefab,
    // whose root carries a ListBoxEventCatcher, a CanvasGroup (a row turns invisible
    // while another is drawn for it) and the children "Text" and "Image". The layout
    // places the highlighted row one pitch below the template.
    engine::WeakRef<engine::GameObject> closedListBox;
    engine::WeakRef<engine::GameObject> openedListBox;
    engine::WeakRef<engine::GameObject> scrollableArea;
    engine::WeakRef<engine::Scrollbar> scrollbar;
    engine::WeakRef<engine::GameObject> optionTemplate;
    engine::Prefab optionPrefab;
    engine::WeakRef<engine::GameObject> highlightedOption;
    engine::WeakRef<engine::GameObject> hoverOption;
    bool alwaysOpen = false;
    bool changeTitleToSelectedOption = true;
    float scrollWheelSpeed = 10;
    float minClickTime = 0.5f;
    float minClickMovement = 5;

    // The choice: the chosen option's value, text and picture.
    int valueInt = 0;
    std::optional<std::string> valueString;
    SpritePtr valueSprite;
    ValueChangedMethod onValueChanged;

    // Each closes the list (unless it is always open) and takes the lists over. The number of
    // options is the length of the first list that has entries, values first; a text or picture
    // list of another length is refused with a warning and the previous lists stay. Values alone
    // also make the texts (their decimal texts); no values then does nothing.
    void SetOptions(std::vector<int> ints, std::vector<std::string> strings, std::vector<SpritePtr> sprites);
    void SetOptions(std::vector<SpritePtr> sprites);
    void SetOptions(std::vector<std::string> strings);
    void SetOptions(std::vector<int> ints);
    void SetOptions(std::vector<int> ints, std::vector<SpritePtr> sprites);
    void SetOptions(std::vector<int> ints, std::vector<std::string> strings);
    void SetOptions(std::vector<std::string> strings, std::vector<SpritePtr> sprites);

    // Chooses option idx (values outside the lists stay empty; -1 chooses nothing), shows it in
    // the title and calls onValueChanged when the chosen index changed.
    void SetSelectedIndex(int idx);
    // The first option with the chosen value (only a value above 0 counts), else with the chosen
    // text (only a non-empty one), else with the chosen picture; -1 for none.
    int GetSelectedIndex() const;
    // Chooses the last option of this value, text or picture, or the first option when none has it.
    void SetValue(int value);
    void SetValue(const std::string& value);
    void SetValue(const SpritePtr& value);
    // The title and picture when nothing (or no text or picture) is chosen; shown from the next
    // SetSelectedIndex on. No title leaves the title's text off.
    void SetTitle(std::optional<std::string> title) { _defaultTitle = std::move(title); }
    void SetSprite(SpritePtr sprite) { _defaultSprite = std::move(sprite); }

    void OpenListBox() { SetOpen(true); }
    // Nothing while the list is always open.
    void CloseListBox();
    void SetOpen(bool open);
    // Takes the layout's options and sizes over, scrolls to the top and chooses nothing.
    void Reset();
    // Places the rows for the scroll offset (only while open).
    void ShowOptions();
    // Destroys the rows, last first.
    void ClearAllOptions();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A short press that hardly moved (OnPointerUp decides): opens a closed list; on an open one
    // chooses the row under the pointer and closes the list 0.3 s later.
    void OnPointerClick(engine::PointerEventData& eventData);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The wheel: it turns the list while the pointer is over a row.
    void OnScroll(engine::PointerEventData& eventData) override;
    // The row under the screen point becomes the hover row.
    void OnPointerMoved(engine::Vector2 position);
    void OnScrollbarChanged(float value);
    void SetDragging(bool dragging) { _isDragging = dragging; }

    bool IsOpen() const { return _isOpen; }
    bool IsDragging() const { return _isDragging; }
    int NrOfOptions() const { return _nrOfOptions; }
    int NrOfVisibleOptions() const { return _nrOfVisibleOptions; }
    float OptionDistance() const { return _optionDistance; }
    // The rows while open, top first.
    const std::vector<engine::WeakRef<engine::GameObject>>& Options() const { return _options; }
    int ScrollIndexOffset() const { return _scrollIndexOffset; }
    int HoverIndex() const { return _hoverIndex; }
    // From the top of the list, growing downwards through it, in layout units.
    float YScroll() const { return _yScroll; }
    void SetYScroll(float yScroll) { _yScroll = yScroll; }
    float YScrollSpeed() const { return _yScrollSpeed; }
    void SetYScrollSpeed(float speed) { _yScrollSpeed = speed; }
    float ScrollAreaHeight() const { return _scrollAreaHeight; }
    const std::optional<std::string>& DefaultTitle() const { return _defaultTitle; }

    // A closed view of `size` with the list of `listHeight` opening below it, rows of the closed
    // view's height, and a scrollbar at the right; no options yet.
    static void Build(engine::GameObject& root, engine::Vector2 size, float listHeight);
    static engine::Prefab Template(engine::Vector2 size = {300, 50}, float listHeight = 200);
    // A row: a picture at the left, the text beside it, and the catcher of its pointer events.
    static void BuildOption(engine::GameObject& root, float height, std::string_view background);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One frame of the scroll: the wheel, the momentum, the springs at both ends. Only while open:
    // the area's height is the last opening's, and a closed list left to its springs would drift
    // and open displaced.
    void Move(float dt);
    void StoreOptions(std::vector<int> ints, std::vector<std::string> strings, std::vector<SpritePtr> sprites);
    void ChooseLastMatch(int found);
    bool SelectionInside() const;
    // The option index of the last row under the screen point, or -1.
    int RowAt(engine::Vector2 position) const;
    void Place(engine::GameObject& row, float y) const;
    void Fill(engine::GameObject& row, int option) const;
    static double Now();

    std::optional<std::string> _defaultTitle = std::string();
    SpritePtr _defaultSprite;
    bool _isOpen = false;
    bool _isDragging = false;
    engine::Vector2 _openedSize{100, 20};
    engine::Vector2 _optionSize{100, 20};
    std::vector<engine::WeakRef<engine::GameObject>> _options;
    int _nrOfOptions = 0;
    int _nrOfVisibleOptions = 0;
    float _optionDistance = 0;
    float _mouseScroll = 0;
    // Wheel steps that arrived since the last frame.
    float _wheel = 0;
    float _yScroll = 0;
    float _yScrollSpeed = 0;
    float _scrollAreaHeight = 0;
    int _scrollIndexOffset = 0;
    double _lastPointerEventTime = 0;
    double _pointerDownTime = 0;
    engine::Vector2 _pointerDownPosition;
    int _hoverIndex = -1;
    std::uint64_t _scrollbarListener = 0;
};

} // namespace scene::ui
