#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui::popup {

// Dark text on the paper of the frame.
inline constexpr engine::Color INK{0.17f, 0.13f, 0.09f, 1};
inline constexpr engine::Vector2 BOX{760, 250};
inline constexpr float ICON = 150;

// The popup's root with its box; the content goes into the box.
engine::GameObject& Box(const char* name, engine::GameObject& parent);
// A rich text (centred unless aligned otherwise).
engine::Text& TextIn(engine::GameObject& box, const char* name, const widgets::Place& place, int size,
    engine::FontStyle style = engine::FontStyle::Normal);
// The top line of a box, right of an icon when there is one.
widgets::Place HeaderPlace(bool icon);
// Under the header.
widgets::Place BodyPlace(bool icon);
// The whole box right of an icon.
widgets::Place BesideIcon();
// Left of the text; "empty" until the popup sets its picture.
engine::Image& IconIn(engine::GameObject& box, const char* name, std::string_view sprite = "empty");
// A medal with its place written over it, hidden.
engine::GameObject& Badge(engine::GameObject& box, const char* name, const char* caption);

// "Message", "Amount" with its coin, and the place badges.
template<class T>
T& HofBox(const char* name, engine::GameObject& parent)
{
    auto& box = Box(name, parent);
    auto& popup = box.Parent()->AddComponent<T>();
    popup.first = &Badge(box, "First", "1");
    popup.second = &Badge(box, "Second", "2");
    popup.third = &Badge(box, "Third", "3");
    popup.topten = &Badge(box, "TopTen", "10");
    popup.message = &TextIn(box, "Message", {{0, 0}, {1, 1}, {-ICON - 80, -100}, {ICON / 2, 30}}, 26);
    auto& amount = widgets::Rect("Amount", box, {{0.5f, 0}, {0.5f, 0}, {260, 48}, {ICON / 2, 50}});
    widgets::AddImage(widgets::Rect("Coin", amount, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {22, 0}}), "coin")
        .SetType(engine::Image::Type::Simple);
    popup.amount = &TextIn(amount, "Text", {{0, 0}, {1, 1}, {-54, 0}, {27, 0}}, 30, engine::FontStyle::Bold);
    popup.amount->SetAlignment(engine::TextAnchor::MiddleLeft);
    return popup;
}

} // namespace scene::ui::popup
