/*
 * Builds the object tree of a list box in code and wires its parts into the ListBox component. The
 * root holds a closed view, which shows the current choice, and an inactive opened view with a
 * clipped area for the rows and a scrollbar beside it. BuildOption is the one recipe for a row, so
 * the plain, highlighted and hover rows differ only in name and tint. Parts are made before they
 * are wired, and the ListBox is added before the rows because each row's event catcher must point
 * back to it.
 */
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ListBoxEventCatcher.h"
#include "ui/widgets/WidgetParts.h"

// The list box as the builders lay it out: the closed view over the root, the list opening below
// it, the rows made from one prefab.
namespace scene::ui {
namespace {

constexpr float SCROLLBAR_WIDTH = 18;
const engine::Color INK = engine::Color32(0x2E, 0x2A, 0x24).ToColor();
const engine::Color CHOSEN = engine::Color32(0xF2, 0xC2, 0x30).ToColor();
const engine::Color HOVERED = engine::Color32(0xE2, 0xD5, 0xB8).ToColor();

engine::Prefab Row(std::string name, float height, engine::Color tint)
{
    // Height and tint are captured by value, as the prefab runs this builder after Row has
    // returned.
    return engine::Prefab(std::move(name), [height, tint](engine::GameObject& root) {
        ListBox::BuildOption(root, height, "panel");
        // Needs BuildOption to have run first, since the tint goes on the background image it puts
        // on the root.
        root.GetComponent<engine::Image>()->SetColor(tint);
    });
}

// A row of the layout under the area, `index` pitches below its top.
engine::GameObject& LayoutRow(const engine::Prefab& prefab, engine::GameObject& area, float width, float height, int index)
{
    engine::GameObject& row = engine::Object::Instantiate(prefab, &area);
    auto& rect = WidgetParts::Rect(row);
    // Anchors and pivot all sit in the top left corner, so the size delta is the row's real size
    // and a negative y moves it down. With a height of 40, index 2 lands at y = -80.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({0, -height * static_cast<float>(index)});
    return row;
}

} // namespace

void ListBox::BuildOption(engine::GameObject& root, float height, std::string_view background)
{
    // The width of 200 is only a start value: LayoutRow sets the real row width after
    // instantiating.
    WidgetParts::Rect(root).SetSizeDelta({200, height});
    WidgetParts::Picture(root, background);
    root.AddComponent<ListBoxEventCatcher>();
    // The list box makes a row invisible while the highlighted or the hover row is drawn for it.
    root.AddComponent<engine::CanvasGroup>();
    // Leaves 8 units of the height free around the icon, so a row of 40 gets an icon of 32. Rows
    // of 8 or less use the full height, which keeps the size from reaching zero or below.
    const float icon = height > 8 ? height - 8 : height;
    WidgetParts::Fixed("Image", root, {0, 0.5f}, {icon, icon}, {4, 0}).GetGameObject().AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& label = WidgetParts::Stretched("Text", root);
    // Keeps a square as wide as the row is high free for the icon.
    label.SetOffsetMin({height, 0});
    auto& text = WidgetParts::Label(label.GetGameObject(), static_cast<int>(height * 0.5f), engine::TextAnchor::MiddleLeft);
    text.SetColor(INK);
    // Icon and label take no raycasts, which leaves the background to receive the row's presses.
    text.SetRaycastTarget(false);
}

void ListBox::Build(engine::GameObject& root, engine::Vector2 size, float listHeight)
{
    WidgetParts::Rect(root).SetSizeDelta(size);
    // The closed view's height is also the height of every row.
    const float height = size.y;

    auto& closed = WidgetParts::Stretched("Closed", root).GetGameObject();
    WidgetParts::Picture(closed, "panel_dark");
    WidgetParts::Fixed("Image", closed, {0, 0.5f}, {height - 10, height - 10}, {6, 0})
        .GetGameObject()
        .AddComponent<engine::Image>()
        .SetRaycastTarget(false);
    auto& title = WidgetParts::Stretched("Text", closed);
    // Keeps a square free at each end, for the icon on the left and the arrow on the right: a box
    // of 200 by 40 leaves 120 for the title.
    title.SetOffsetMin({height, 0});
    title.SetOffsetMax({-height, 0});
    WidgetParts::Label(title.GetGameObject(), static_cast<int>(height * 0.5f), engine::TextAnchor::MiddleLeft).SetRaycastTarget(false);
    auto& arrow = WidgetParts::Fixed("Arrow", closed, {1, 0.5f}, {height * 0.6f, height * 0.6f}, {-8, 0});
    WidgetParts::Picture(arrow.GetGameObject(), "triangle_down").SetRaycastTarget(false);

    auto& opened = WidgetParts::Rect(engine::GameObject::Create("Opened", &root));
    // Stretched along the root's top edge and hanging down from it: the x delta of 0 means exactly
    // the root's width, and the y delta is the full list height.
    opened.SetAnchors({0, 1}, {1, 1});
    opened.SetPivot({0.5f, 1});
    opened.SetSizeDelta({0, listHeight});
    opened.SetAnchoredPosition({0, 0});
    WidgetParts::Picture(opened.GetGameObject(), "panel_dark");
    // Clips the rows that scrolling moves outside the opened view.
    opened.GetGameObject().AddComponent<engine::RectMask2D>();
    opened.GetGameObject().SetActive(false);

    auto& area = WidgetParts::Stretched("Area", opened.GetGameObject());
    area.SetOffsetMax({-SCROLLBAR_WIDTH, 0});
    // Must match the strip the area leaves for the scrollbar: a box 200 wide gives rows of 182.
    const float rowWidth = size.x - SCROLLBAR_WIDTH;
    auto& listBox = root.AddComponent<ListBox>();
    listBox.optionPrefab = Row("Option", height, engine::Color::WHITE);
    listBox.optionTemplate = &LayoutRow(listBox.optionPrefab, area.GetGameObject(), rowWidth, height, 0);
    listBox.highlightedOption = &LayoutRow(Row("Highlighted", height, CHOSEN), area.GetGameObject(), rowWidth, height, 1);
    listBox.hoverOption = &LayoutRow(Row("Hover", height, HOVERED), area.GetGameObject(), rowWidth, height, 2);
    // BuildOption leaves the catcher's listBox unset, so a row made from a prefab forwards nothing
    // until it is wired like this.
    for (const auto& row : {listBox.optionTemplate, listBox.highlightedOption, listBox.hoverOption})
        row->GetComponent<ListBoxEventCatcher>()->listBox = &listBox;
    listBox.hoverOption->SetActive(false);

    auto& track = WidgetParts::Rect(engine::GameObject::Create("Scrollbar", &opened.GetGameObject()));
    // Pinned to the right edge over the full height, in the strip the area leaves free.
    track.SetAnchors({1, 0}, {1, 1});
    track.SetPivot({1, 0.5f});
    track.SetSizeDelta({SCROLLBAR_WIDTH, 0});
    track.SetAnchoredPosition({0, 0});
    WidgetParts::Picture(track.GetGameObject(), "scrollbar");
    auto& bar = track.GetGameObject().AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::Scrollbar::Direction::TopToBottom);
    auto& handle = WidgetParts::Stretched("Handle", track.GetGameObject());
    bar.SetTargetGraphic(&WidgetParts::Picture(handle.GetGameObject(), "scrollbar_handle"));
    bar.SetHandleRect(&handle);

    listBox.closedListBox = &closed;
    listBox.openedListBox = &opened.GetGameObject();
    listBox.scrollableArea = &area.GetGameObject();
    listBox.scrollbar = &bar;
}

engine::Prefab ListBox::Template(engine::Vector2 size, float listHeight)
{
    return engine::Prefab("ListBox", [size, listHeight](engine::GameObject& root) { Build(root, size, listHeight); });
}

} // namespace scene::ui
