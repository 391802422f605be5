/*
 * Shows a long list with a small ring of rows, moving those that leave one end to the other and
 * binding them to new data indices. Init collects the rows once, places them from index 0 and lets
 * the owner set the content size. Update then follows the content's position. Throughout,
 * _firstRow is the ring slot that shows index _modelOffset, and _contentPos equals _modelOffset
 * times the pitch. Refresh resets these three together.
 */
#include "ui/widgets/InfiniteScroll.h"

#include "base/Debug.h"
#include "core/Extensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/IInfiniteScrollSetup.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

using vorlApp::core::Debug;

engine::RectTransform* InfiniteScroll::Content() const
{
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

engine::ScrollRect* InfiniteScroll::ScrollView() const
{
    engine::GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
}

void InfiniteScroll::Init()
{
    if (_initialized)
        return;
    // This part runs once, even after Refresh, so rows added to the content later do not join the
    // ring.
    if (!_rowsTaken) {
        _rowsTaken = true;
        _controller = GetComponent<IInfiniteScrollSetup>();
        if (!_controller)
            Debug::LogError("InfiniteScroll without an IInfiniteScrollSetup on " + vorlApp::core::Extensions::GetPath(*this));
        const engine::RectTransform* base = itemBase.Get();
        // The pitch is negative because y falls towards the bottom: rows 50 high give -50, and row
        // 3 stands at -150.
        _pitch = base ? -base->Size().y : 0;
        if (!(_pitch < 0))
            Debug::LogError("InfiniteScroll without a row height on " + vorlApp::core::Extensions::GetPath(*this));
        for (engine::GameObject* child : vorlApp::core::Extensions::Children(GetGameObject()))
            if (auto* row = dynamic_cast<engine::RectTransform*>(&child->GetTransform()))
                _rows.emplace_back(row);
        if (engine::ScrollRect* view = ScrollView()) {
            view->SetHorizontal(false);
            view->SetVertical(true);
            view->SetContent(Content());
            view->SetMovementType(engine::ScrollRect::MovementType::Elastic);
        }
    }
    PrepareItems();
    if (_controller)
        _controller->OnPostSetupItems(*this);
    _initialized = true;
}

void InfiniteScroll::PrepareItems()
{
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (engine::RectTransform* row = _rows[i].Get())
            row->SetAnchoredPosition({0, static_cast<float>(i) * _pitch});
        // Binding comes before OnPostSetupItems, so the owner fills rows before it is asked for
        // the content size.
        Bind(static_cast<int>(i), i);
    }
}

void InfiniteScroll::Bind(int index, std::size_t row)
{
    // A row that is gone or a list without an owner is passed over. The index is not checked here;
    // judging its range is the owner's part.
    engine::RectTransform* rect = _rows[row].Get();
    if (rect && _controller)
        _controller->OnUpdateItem(index, *rect);
}

void InfiniteScroll::Refresh()
{
    // The content itself is not moved. Rows start again from index 0, and the next Update walks
    // them to wherever the content stands.
    _modelOffset = 0;
    _firstRow = 0;
    _contentPos = 0;
    _initialized = false;
    Init();
}

void InfiniteScroll::Restart(engine::Vector2 targetPosition)
{
    if (engine::ScrollRect* view = ScrollView())
        view->SetNormalizedPosition(targetPosition);
    Refresh();
}

void InfiniteScroll::SetSize(int numItems)
{
    engine::RectTransform* content = Content();
    if (!content)
        return;
    engine::Vector2 size = content->SizeDelta();
    // The minus turns the negative pitch into a height: 20 items at -50 give 1000. The width stays
    // as it was.
    size.y = -(static_cast<float>(numItems) * _pitch);
    content->SetSizeDelta(size);
}

void InfiniteScroll::Start()
{
    Init();
}

void InfiniteScroll::Update()
{
    const engine::RectTransform* content = Content();
    // Without a pitch the ring could never catch up with the content.
    if (!_initialized || _rows.empty() || !(_pitch < 0) || !content)
        return;
    const float h = _pitch;
    const std::size_t count = _rows.size();
    const float p = content->AnchoredPosition().y;
    // Loops because one frame can scroll past several rows. With 8 rows, pitch -50 and the content
    // at 120, 120 > 100 moves slot 0 to index 8 at y -400; _contentPos becomes -50, and 70 ends
    // the loop.
    while (p + _contentPos > -2 * h) {
        const int index = _modelOffset + static_cast<int>(count);
        if (engine::RectTransform* row = _rows[_firstRow].Get())
            row->SetAnchoredPosition({0, h * static_cast<float>(index)});
        Bind(index, _firstRow);
        _firstRow = (_firstRow + 1) % count;
        ++_modelOffset;
        _contentPos += h;
    }
    // Rows come back only below 0 but leave above two row heights, so small movements around one
    // position do not rebind the same row again and again. Pulled to -10 at the top, the last slot
    // moves to index -1 at y 50.
    while (p + _contentPos < 0) {
        // The count is added before subtracting because the type is unsigned: from slot 0 of 8
        // this gives 7 and does not wrap.
        _firstRow = (_firstRow + count - 1) % count;
        --_modelOffset;
        _contentPos -= h;
        if (engine::RectTransform* row = _rows[_firstRow].Get())
            row->SetAnchoredPosition({0, static_cast<float>(_modelOffset) * h});
        Bind(_modelOffset, _firstRow);
    }
}

// The first row may stand up to two row heights above the view's top, so rowCount has to cover the
// view and two rows more: at this height of 300 and rows of 50, that is 6 + 2 = 8.
void InfiniteScroll::Build(engine::GameObject& root, const engine::Prefab& rowPrefab, int rowCount, float rowHeight)
{
    WidgetParts::Rect(root).SetSizeDelta({400, 300});
    // Drags on the gaps between rows reach the scroll view too.
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    root.AddComponent<engine::RectMask2D>();
    auto& view = root.AddComponent<engine::ScrollRect>();
    auto& content = WidgetParts::Rect(engine::GameObject::Create("Content", &root));
    // Anchored and pivoted at the top edge, so the content's y grows as the list scrolls down,
    // which Update relies on.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    view.SetContent(&content);
    auto& scroll = content.GetGameObject().AddComponent<InfiniteScroll>();
    for (int i = 0; i < rowCount; ++i) {
        auto& row = WidgetParts::Rect(engine::Object::Instantiate(rowPrefab, &content.GetGameObject()));
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0.5f, 1});
        row.SetSizeDelta({0, rowHeight});
        row.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        // The first row gives the pitch for all rows, so they need the same height.
        if (i == 0)
            scroll.itemBase = &row;
    }
}

engine::Prefab InfiniteScroll::Template(engine::Prefab rowPrefab, int rowCount, float rowHeight)
{
    return engine::Prefab("InfiniteScroll", [rowPrefab = std::move(rowPrefab), rowCount, rowHeight](engine::GameObject& root) {
        Build(root, rowPrefab, rowCount, rowHeight);
    });
}

} // namespace scene::ui
