/*
 * Builds a widget tree in code, so that UI costs can be measured without loading any page.
 * BuildWidgetScene makes the canvas and event system first, then the header, then the lists, and
 * counts as it goes. The two small helpers create the child objects; the objects belong to the
 * scene, and only the count is handed back. A runtime has to exist before the call, as the
 * benchmarks arrange.
 */
#pragma once

// A screen of widgets as the client's pages have them: three scroll lists of 50 rows (a frame
// image, an icon, a name, an amount and a button with its label) under a header of texts and
// buttons, 300 widgets in all, on a canvas scaled from 1280x720.

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace bench_support {

// Returns the transform and not the object, so callers place the rectangle first and reach the
// object through GetGameObject to add more components.
inline engine::RectTransform& UiRect(const std::string& name, engine::GameObject& parent)
{
    return engine::GameObject::Create(name, &parent).AddComponent<engine::RectTransform>();
}

inline engine::Text& UiLabel(const std::string& name, engine::GameObject& parent, const std::string& text)
{
    auto& label = UiRect(name, parent).GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(20);
    return label;
}

// Returns the number of widgets (images, texts and buttons) made.
inline int BuildWidgetScene()
{
    int widgets = 0;
    auto& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

    auto& header = UiRect("header", canvasObject);
    // Both anchors lie on the top edge and span the full width, and the pivot is at the top, so
    // the header hangs down 60 units. The zero in the size delta means no wider or narrower than
    // the canvas.
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, 60});
    header.GetGameObject().AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.25f, 0.9f});
    header.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(8);
    ++widgets;
    for (int i = 0; i < 5; ++i) {
        UiLabel("title", header.GetGameObject(), "Resource " + std::to_string(i));
        auto& button = UiRect("button", header.GetGameObject()).GetGameObject();
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        // A title, a button image and the button component: three widgets per round.
        widgets += 3;
    }

    for (int list = 0; list < 3; ++list) {
        auto& view = UiRect("list", canvasObject);
        // Each list takes a third of the width; list 1 runs from 1/3 to 2/3. On a 1280x720 canvas
        // with a centred pivot, the deltas below leave it about 407 wide and 640 high, from 10
        // above the bottom to 70 below the top, clear of the 60-unit header.
        view.SetAnchors({list / 3.0f, 0}, {(list + 1) / 3.0f, 1});
        view.SetSizeDelta({-20, -80});
        view.SetAnchoredPosition({0, -30});
        view.GetGameObject().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.4f});
        view.GetGameObject().AddComponent<engine::RectMask2D>();
        auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.SetHorizontal(false);
        auto& content = UiRect("content", view.GetGameObject());
        // The content is pinned to the top of the view and grows downwards. Its height starts at
        // zero and comes from the fitter: 16 rows of 64 with 15 gaps of 4 make 1084, more than the
        // 640 in view, so there is something to scroll and to clip.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& column = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        column.SetSpacing(4);
        // Without this the column could stretch rows beyond their preferred height to fill spare
        // space.
        column.SetChildForceExpandHeight(false);
        content.GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);
        ++widgets;
        for (int row = 0; row < 16; ++row) {
            auto& item = UiRect("row", content.GetGameObject());
            item.GetGameObject().AddComponent<engine::Image>().SetColor({0.9f, 0.85f, 0.7f, 1});
            item.GetGameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(64);
            item.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>().SetPadding({8, 8, 8, 8});
            UiLabel("name", item.GetGameObject(), "Row " + std::to_string(row) + " of list " + std::to_string(list));
            // The amounts run from 0 to 18750, so the texts differ in length from row to row.
            UiLabel("amount", item.GetGameObject(), std::to_string(row * 1250));
            auto& button = UiRect("buy", item.GetGameObject()).GetGameObject();
            button.AddComponent<engine::Image>().SetColor({0, 0.67f, 0.24f, 1});
            button.AddComponent<engine::Button>();
            UiLabel("label", button, "Buy");
            // The row image, two labels, the button's image, the button and its caption. This has
            // to be kept in step by hand when a row changes.
            widgets += 6;
        }
    }
    // Header 1 + 5 * 3 = 16, lists 3 * (1 + 16 * 6) = 291, together 307.
    return widgets;
}

} // namespace bench_support
