/*
 * Lays out the shared pieces of a popup in a box of 760 by 250. Box makes the frame, the other
 * builders place their parts in it, and the three Place functions give text areas that leave room
 * for a picture on the left.
 */
#include "ui/feedback/PopupLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace scene::ui::popup {

using widgets::Place;

// Returns the inner box, not the root; a caller reaches the root through Parent(), as HofBox does
// to attach its component.
engine::GameObject& Box(const char* name, engine::GameObject& parent)
{
    auto& root = widgets::Rect(name, parent, Place::Stretch());
    auto& box = widgets::Rect("Box", root, Place::Center(BOX, {0, 150}));
    widgets::AddImage(box, "window_frame");
    return box;
}

engine::Text& TextIn(engine::GameObject& box, const char* name, const Place& place, int size, engine::FontStyle style)
{
    auto& text = widgets::AddText(widgets::Rect(name, box, place), "", size, engine::TextAnchor::MiddleCenter, INK);
    text.SetSupportRichText(true);
    text.SetFontStyle(style);
    return text;
}

Place HeaderPlace(bool icon)
{
    // With an icon the text starts at 190 and is 760 - 190 - 40 = 530 wide. Its centre moves right
    // by (190 - 40) / 2 = 75, which keeps 40 free on the right.
    float left = icon ? ICON + 40 : 40;
    return {{0, 1}, {1, 1}, {-left - 40, 60}, {(left - 40) / 2, -56}};
}

Place BodyPlace(bool icon)
{
    // Same left edge as HeaderPlace, so header and body line up.
    float left = icon ? ICON + 40 : 40;
    return {{0, 0}, {1, 1}, {-left - 40, -110}, {(left - 40) / 2, -30}};
}

Place BesideIcon()
{
    return {{0, 0}, {1, 1}, {-ICON - 80, -60}, {ICON / 2, 0}};
}

engine::Image& IconIn(engine::GameObject& box, const char* name, std::string_view sprite)
{
    auto& image = widgets::AddImage(widgets::Rect(name, box, {{0, 0.5f}, {0, 0.5f}, {ICON, ICON}, {30 + ICON / 2, 0}}), sprite);
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

engine::GameObject& Badge(engine::GameObject& box, const char* name, const char* caption)
{
    auto& object = widgets::Rect(name, box, {{0, 0.5f}, {0, 0.5f}, {ICON, ICON}, {30 + ICON / 2, 0}});
    widgets::AddImage(object, "icon_medal").SetType(engine::Image::Type::Simple);
    auto& place = widgets::Label(object, caption, 34, engine::TextAnchor::MiddleCenter, INK);
    place.SetFontStyle(engine::FontStyle::Bold);
    object.SetActive(false);
    return object;
}

} // namespace scene::ui::popup
