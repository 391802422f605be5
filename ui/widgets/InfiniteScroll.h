#pragma once

#include <cstddef>
#include <ranges>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace scene::ui {

class IInfiniteScrollSetup;

// A long list (rankings, chat, reports) in a vertical scroll view whose content holds a fixed
// handful of rows: as the player scrolls, the row that leaves the view at one end moves to the
// other end and is bound to the next data index. It sits on the scroll view's content; the owner,
// an IInfiniteScrollSetup on the same object, binds the rows and sizes the content. The data never
// passes through the list.
//
// The rows are the content's children when it first starts, anchored at the content's top; the
// pitch is the height of itemBase. They must cover the visible area and two rows more: the ring
// keeps two rows ahead while the list scrolls down and catches up at once when it scrolls back.
// Scrolling creates and destroys nothing.
class InfiniteScroll : public engine::Component {
public:
    // Set in the layout (the builder wires it): its height is the row pitch.
    engine::WeakRef<engine::RectTransform> itemBase;

    // Once: takes the rows and sets the scroll view up (vertical, elastic, this content); then
    // places and binds the rows from index 0 and lets the owner size the content. Runs at start.
    void Init();
    // Places row i at i pitches below the top and binds it to index i.
    void PrepareItems();
    // Binds the rows from the top again without moving the scroll view.
    void Refresh();
    // Moves the scroll view to a normalised position ((0, 1) is the top), then as Refresh.
    void Restart(engine::Vector2 targetPosition);
    // The content's height becomes numItems rows; its width stays.
    void SetSize(int numItems);
    template<std::ranges::sized_range R>
    void SetSize(const R& items)
    {
        SetSize(static_cast<int>(std::ranges::size(items)));
    }

    // Negative: rows go downwards from the top.
    float RowPitch() const { return _pitch; }
    const std::vector<engine::WeakRef<engine::RectTransform>>& Rows() const { return _rows; }
    // The data index of the first row in reading order.
    int ModelOffset() const { return _modelOffset; }

    // A scroll view of `rowCount` rows of `rowHeight` made from rowPrefab, on a content object
    // that carries the InfiniteScroll (the owner goes there too, before the first frame).
    static void Build(engine::GameObject& root, const engine::Prefab& rowPrefab, int rowCount, float rowHeight);
    static engine::Prefab Template(engine::Prefab rowPrefab, int rowCount, float rowHeight);

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* Content() const;
    engine::ScrollRect* ScrollView() const;
    void Bind(int index, std::size_t row);

    IInfiniteScrollSetup* _controller = nullptr;
    float _pitch = 0;
    std::vector<engine::WeakRef<engine::RectTransform>> _rows;
    bool _rowsTaken = false;
    bool _initialized = false;
    // The content offset the present placement belongs to.
    float _contentPos = 0;
    int _modelOffset = 0;
    std::size_t _firstRow = 0;
};

} // namespace scene::ui
